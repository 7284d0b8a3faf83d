#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FaultLog.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/runtime/System.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EngineSettings {
    // Where the key-value store lives; empty means KeyValueStore::DefaultPath().
    std::filesystem::path storePath;
    std::uint32_t randomSeed = 0;
    // The portrait reference resolution until a platform reports its own.
    int screenWidth = 1080;
    int screenHeight = 2340;
    // What the device hides of the screen (none: the whole screen is safe).
    SafeAreaInsets safeAreaInsets;
};

// The running engine: one per process at a time. Components reach the clock
// and screen through their scene and systems are given the engine; the
// global Engine::Current() is for the game-facing helpers that have no
// context to start from (the tween makers, the toolkit's services).
class Engine {
public:
    explicit Engine(EngineSettings i_Settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Clock& GetClock() { return m_Clock; }
    Random& GetRandom() { return m_Random; }
    Input& GetInput() { return m_Input; }
    Screen& GetScreen() { return m_Screen; }
    // The store opens on another thread from the engine's start (a new one
    // waits for the disk, which can take long when the disk is busy), while
    // the game is built; the first call waits for it.
    KeyValueStore& GetStore() { return m_Store ? *m_Store : takeStore(); }
    AssetLibrary& GetAssets() { return m_Assets; }
    Scene& GetScene() { return *m_Scene; }
    // Where the frame loop reports the component and system failures it contains.
    FaultLog& GetFaults() { return m_Faults; }

    // The engine's system of type S, created on first use (given the engine
    // when it takes one, so that it needs no global access to it).
    template <class S>
    S& GetSystem()
    {
        for (auto& [type, system] : m_Systems) {
            if (type == std::type_index(typeid(S))) {
                return static_cast<S&>(*system);
            }
        }
        std::unique_ptr<S> created;
        if constexpr (std::is_constructible_v<S, Engine&>) {
            created = std::make_unique<S>(*this);
        } else {
            created = std::make_unique<S>();
        }
        S& result = *created;
        m_Systems.emplace_back(std::type_index(typeid(S)), std::move(created));
        return result;
    }

    // One frame that took i_RealSeconds of real time: step the components,
    // resume routines, advance the systems, run deferred destroys, render.
    // A component, or a system as it advances, that throws is reported to
    // GetFaults() and the frame goes on with the others.
    void Step(float i_RealSeconds);

    // The frame rate a windowed frame loop holds itself to (the headless
    // one runs its fixed step as fast as it can); 0 or less: no target, the
    // display's vertical sync or the machine sets the pace.
    int GetTargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int i_FramesPerSecond) { m_TargetFrameRate = i_FramesPerSecond; }

    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

private:
    KeyValueStore& takeStore();

    Clock m_Clock;
    Random m_Random;
    Input m_Input;
    Screen m_Screen;
    FaultLog m_Faults;
    std::future<std::unique_ptr<KeyValueStore>> m_OpeningStore; // until the first GetStore
    std::unique_ptr<KeyValueStore> m_Store;
    AssetLibrary m_Assets;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> m_Systems;
    std::unique_ptr<Scene> m_Scene;
    int m_TargetFrameRate = 0;
    bool m_QuitRequested = false;
};

} // namespace engine
