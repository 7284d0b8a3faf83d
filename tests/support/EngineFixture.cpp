/*
 * Gives each engine test its own folder and engine, and reports the faults left at the end as test
 * failures. Both the constructor and Restart go through start, which opens the store in that
 * folder and collects faults in m_Faults.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

namespace testsupport {

TempDirectory::TempDirectory()
{
    static std::atomic<int> s_Counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Parameterised test names contain slashes, which would create nested folders: "A/B.C/0"
    // becomes "A_B.C_0".
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // The process id separates test processes running side by side; the counter separates folders
    // within one process.
    m_Path = std::filesystem::temp_directory_path() /
             ("brindle-" + std::to_string(::getpid()) + "-" + std::to_string(s_Counter++) + "-" + name);
    std::filesystem::create_directories(m_Path);
}

TempDirectory::~TempDirectory()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

namespace {
engine::EngineSettings settingsFor(const TempDirectory& i_Directory)
{
    engine::EngineSettings settings;
    settings.storePath = i_Directory.Path() / "store.sqlite3";
    settings.randomSeed = 12345;
    return settings;
}
} // namespace

EngineTest::EngineTest()
{
    start();
}

EngineTest::~EngineTest()
{
    m_Engine.reset(); // its shutdown may report too
    for (const std::string& fault : m_Faults) {
        ADD_FAILURE() << "unexpected fault: " << fault;
    }
}

void EngineTest::start()
{
    m_Engine = std::make_unique<engine::Engine>(settingsFor(m_Directory));
    m_Engine->GetFaults().SetSink([this](const std::string& i_Report) { m_Faults.push_back(i_Report); });
}

void EngineTest::RunFrames(std::uint64_t i_Count)
{
    engine::RunOptions options;
    options.maxFrames = i_Count;
    engine::Run(*m_Engine, m_Platform, options);
}

void EngineTest::Restart()
{
    // Without this, start would construct the new engine while the old one still existed on the
    // same store.
    m_Engine.reset();
    start();
}

} // namespace testsupport
