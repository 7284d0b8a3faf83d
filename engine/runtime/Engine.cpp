#include "engine/runtime/Engine.h"

#include "engine/core/Threads.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
Engine* s_Current = nullptr;


// Advances one system, which runs component code (tween and delayed
// callbacks, pointer handlers, clip events): what it throws is reported, and
// the frame goes on with the next system. Rendering runs no component code;
// its failures (authored data that cannot be drawn) still end the frame.
void advance(FaultLog& io_Faults, System& io_System, Engine& io_Engine)
{
    try {
        io_System.Advance(io_Engine);
    } catch (...) {
        io_Faults.Report(0, FaultLog::TypeName(typeid(io_System)) + " Advance: " + FaultLog::CurrentMessage());
    }
}
} // namespace

Engine::Engine(EngineSettings i_Settings)
    : m_Random(i_Settings.randomSeed)
    , m_Screen(i_Settings.screenWidth, i_Settings.screenHeight)
{
    m_Screen.SetSafeAreaInsets(i_Settings.safeAreaInsets);
    if (s_Current) {
        throw std::logic_error("only one engine can run at a time");
    }
    std::filesystem::path storePath = i_Settings.storePath.empty() ? KeyValueStore::DefaultPath() : i_Settings.storePath;
    if (auto problem = KeyValueStore::CheckPath(storePath)) {
        throw StorePathError(*problem);
    }
    s_Current = this;
    // What went wrong is said as soon as the store knows.
    m_OpeningStore = StartAside([path = std::move(storePath)] {
        auto store = std::make_unique<KeyValueStore>(path);
        if (const auto& problem = store->GetOpenProblem()) {
            std::fprintf(stderr, "brindle-link: %s\n", problem->c_str());
        }
        return store;
    });
    m_Scene = std::make_unique<Scene>(m_Clock, m_Screen, m_Faults);
}

KeyValueStore& Engine::takeStore()
{
    m_Store = m_OpeningStore.get();
    return *m_Store;
}

Engine::~Engine()
{
    // Components may still talk to systems and assets while they go, so the
    // scene goes first, then the systems, then the assets, then the store.
    m_Scene->Clear();
    m_Scene.reset();
    while (!m_Systems.empty()) {
        m_Systems.pop_back();
    }
    m_Assets.Clear();
    m_Store.reset();
    m_OpeningStore = {}; // one never asked for is waited for and closed
    s_Current = nullptr;
}

Engine& Engine::Current()
{
    if (!s_Current) {
        throw std::logic_error("no engine is running");
    }
    return *s_Current;
}

bool Engine::HasCurrent()
{
    return s_Current != nullptr;
}

void Engine::Step(float i_RealSeconds)
{
    m_Clock.Advance(i_RealSeconds);
    m_Scene->StartAndStep();
    m_Scene->LateStep();
    m_Scene->ResumeRoutines();
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        advance(m_Faults, *m_Systems[i].second, *this);
    }
    m_Scene->FlushDestroys();
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        m_Systems[i].second->Render(*this);
    }
}

} // namespace engine
