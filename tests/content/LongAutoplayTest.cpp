#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"
#include "content/Autoplayer.h"
#include "content/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace BrindleLink::Content {
namespace {

class LongAutoplay : public testsupport::EngineTest {};

// Ten minutes of autoplayed game time (levels won and lost, combos and
// boosts going off): every rocket flying free at the scene's root still
// belongs to a running rocket effect. A rocket whose ball or level went first
// used to stay for good.
TEST_F(LongAutoplay, LeavesNoRocketBehind)
{
    GameScene game = BuildGame(Engine());
    Autoplayer player(game);
    Platform().SetTouchScript(player.AsTouchScript());
    RunFrames(10 * 60 * 60);
    Platform().SetTouchScript({});
    ASSERT_GT(game.levels->GetLevelsStarted(), 2) << "levels came and went";

    std::size_t held = 0;
    for (const auto* effect : Scene().FindObjectsOfType<QuillfenSDK::BrindleLink::RocketComboEffect>(true)) {
        held += effect->m_Rockets.size();
    }
    std::size_t free = 0;
    for (const engine::Transform* root : Scene().GetRoots()) {
        free += root->GetSceneObject().GetName() == "Rocket";
    }
    EXPECT_LE(free, held);
}

} // namespace
} // namespace BrindleLink::Content
