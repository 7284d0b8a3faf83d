#pragma once

#include "engine/platform/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A private folder per test, removed afterwards.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// A running engine with its store in a private folder and a headless platform.
// The faults the engine contains are kept for the test; one it does not take
// fails the test, as the exception would have.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // The fault reports since the last call, oldest first.
    std::vector<std::string> TakeFaults() { return std::exchange(m_Faults, {}); }

    engine::Engine& Engine() { return *m_Engine; }
    engine::Scene& Scene() { return m_Engine->GetScene(); }
    engine::HeadlessPlatform& Platform() { return m_Platform; }

    // Runs frames through the headless platform (scripted touches apply).
    void RunFrames(std::uint64_t i_Count);
    // Steps one frame of i_Seconds without sampling input.
    void StepSeconds(float i_Seconds) { m_Engine->Step(i_Seconds); }

    // Closes the engine and starts a new one on the same store, as a restart would.
    void Restart();

    TempDirectory m_Directory;
    engine::HeadlessPlatform m_Platform;
    std::vector<std::string> m_Faults;
    std::unique_ptr<engine::Engine> m_Engine;

private:
    void start();
};

} // namespace testsupport
