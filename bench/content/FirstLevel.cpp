#include "bench/content/FirstLevel.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"

#include <stdexcept>

namespace BrindleLink::Bench {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

engine::EngineSettings BenchSettings(const std::filesystem::path& i_StoreName)
{
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / i_StoreName;
    return settings;
}

FirstLevel::FirstLevel(int i_Balls)
    : game(BenchSettings("brindle-bench-first-level.sqlite3")), scene(Content::BuildGame(game))
{
    // The game opens on the level map: open the level as a tap there does.
    scene.screens.flow->OpenLevel();
    scene.screens.flow->EndBanner();
    const auto filled = [&] {
        return i_Balls == 0 ? scene.shared->furthestPathPosition.GetValue() >= 0.97f
                            : scene.shared->trackObjects.GetItemCount() >= i_Balls;
    };
    // Ten minutes of game time is far more than any chain needs to come in.
    for (int frame = 0; !filled(); ++frame) {
        if (frame == 36000) {
            throw std::runtime_error("the first level's chain did not come in within ten minutes of game time");
        }
        game.Step(kFrame);
    }
    for (auto* spawner : game.GetScene().FindObjectsOfType<QuillfenSDK::SceneObjectCollectionSpawner>()) {
        spawner->m_SpawnInterval = 1e9f;
    }
    scene.shared->trackMover.GetValue()->m_ForwardSpeed->SetValue(1e-6f);
}

} // namespace BrindleLink::Bench
