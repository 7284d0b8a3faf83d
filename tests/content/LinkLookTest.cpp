/*
 * Drives the built game with one simulated finger and checks where a press begins a link and how
 * that link looks while it is held and after it is dropped. The fixture opens a level and waits
 * until eight balls can be linked before a test presses. Tests pick a screen point, press or lift
 * there, and let a frame run so that the game has reacted before they read the shared link list,
 * the ring sprites and the label. Drops are counted through an event bound during setup.
 */
#include "content/Game.h"
#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace BrindleLink::Content {
namespace {

using QuillfenSDK::CollectableType;

class LinkInPlay : public testsupport::EngineTest {
protected:
    // Down and Up must name the same finger, or the lift would not end the press.
    static constexpr int kFinger = 3;
    // Built as a member initializer, which works because the base fixture that supplies Engine()
    // is constructed first.
    GameScene game = BuildGame(Engine());
    int dropped = 0;

    void SetUp() override
    {
        testsupport::OpenLevel(game);
        RunFrames(1);
        // Balls arrive over time, so this waits in steps of 30 frames and stops as soon as eight
        // are there. The cap is 40 steps, or 1200 frames; a level that stays short of balls then
        // fails at the assertion instead of looping for good.
        for (int i = 0; i < 40 && game.shared->linkables.GetItemCount() < 8; ++i) {
            RunFrames(30);
        }
        ASSERT_GE(game.shared->linkables.GetItemCount(), 8);
        game.linkLook->OnDropped.BindCall(*game.linkLook, [this] { ++dropped; });
    }

    engine::Vector2 ScreenOf(const engine::Vector3& i_World) const
    {
        const engine::Vector3 screen = game.camera->WorldToScreenPoint(i_World);
        return {screen.x, screen.y};
    }
    // The frame run here lets the game take in the touch, so callers can check its effect at once.
    void Press(engine::Vector2 i_Screen)
    {
        Platform().GetTouches().Down(kFinger, i_Screen);
        RunFrames(1);
    }
    // The finger is reported up at (0, 0), wherever it was pressed, so no check may rely on the
    // place of release.
    void Lift()
    {
        Platform().GetTouches().Up(kFinger, {0.0f, 0.0f});
        RunFrames(1);
    }
    // Finds the ring by its object's name and reads the sprite's own enabled flag. A ball with no
    // child of that name counts as not ringed, just like one whose ring is switched off.
    static bool Ringed(const QuillfenSDK::LinkableObject& i_Ball)
    {
        for (auto* picture : i_Ball.GetSceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            if (picture->GetSceneObject().GetName() == "Link Ring") {
                return picture->IsEnabled();
            }
        }
        return false;
    }
};

// The point is a function, not a value, because the cases are registered before any game exists;
// the test calls it once the scene is built.
struct PressCase {
    const char* name;
    std::function<engine::Vector2(const GameScene&)> where;
    bool startsALink;
    friend void PrintTo(const PressCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class PressOn : public LinkInPlay, public ::testing::WithParamInterface<PressCase> {};

// A press on the user interface starts no link (and its release drops none);
// a press anywhere on the play field starts one at the nearest ball.
TEST_P(PressOn, StartsALinkOnlyOnThePlayField)
{
    int pressedUI = 0;
    game.shared->pointerPressedUI.m_OnEventRaised.BindCall(*game.linkLook, [&pressedUI] { ++pressedUI; });
    const engine::Vector2 at = GetParam().where(game);
    // The nearest ball is worked out before the press, since the press runs a frame in which the
    // balls can move. The world point's z is replaced by 0 for the lookup.
    const engine::Vector3 world = game.camera->ScreenToWorldPoint({at.x, at.y, 10.0f});
    const auto* nearest = game.shared->linkables.GetClosestObject({world.x, world.y, 0.0f}).Get();
    Press(at);
    if (GetParam().startsALink) {
        ASSERT_EQ(game.shared->linked.GetItemCount(), 1);
        EXPECT_EQ(game.shared->linked.Items.front().Get(), nearest);
        EXPECT_EQ(pressedUI, 0);
    } else {
        EXPECT_EQ(game.shared->linked.GetItemCount(), 0);
        EXPECT_EQ(pressedUI, 1);
    }
    Lift();
    EXPECT_EQ(dropped, GetParam().startsALink ? 1 : 0) << "a one-ball link is dropped short";
}

// Most points come from the live rectangles, so they follow the layout. The last case goes down
// from the panel's centre by half its height plus 6: for a panel 200 high that is 106, which is 6
// pixels below its lower edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressOn,
    ::testing::Values(PressCase{"TheGoalBarsPanel", [](const GameScene& g) { return g.goalBar.panel->GetScreenRect().Center(); }, false},
                      PressCase{"TheGoalBarsEdge", [](const GameScene& g) { return g.goalBar.panel->GetScreenRect().min + engine::Vector2(4.0f); }, false},
                      PressCase{"TheEmptyFieldBelowTheTrack",
                                [](const GameScene& g) {
                                    // On a 1080 x 2340 screen this gives the point (216, 362.7).
                                    const auto& screen = g.camera->GetScene().GetScreen();
                                    // Over the boost row's buttons, under the track.
                                    return engine::Vector2(static_cast<float>(screen.GetWidth()) * 0.2f, static_cast<float>(screen.GetHeight()) * 0.155f);
                                },
                                true},
                      PressCase{"ABoostButton", [](const GameScene& g) { return g.screens.BoostButtonOf(*g.powers->Boosts()[0])->GetComponent<engine::RectTransform>()->GetScreenRect().Center(); }, false},
                      PressCase{"JustUnderTheGoalBar", [](const GameScene& g) { return g.goalBar.panel->GetScreenRect().Center() - engine::Vector2(0.0f, g.goalBar.panel->GetScreenRect().Size().y * 0.5f + 6.0f); }, true}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

// While a link is held its balls are ringed, its lines take its type's
// colour and its length shows just above the finger; a link dropped short
// shakes for a moment where it was, then all of it is gone.
TEST_F(LinkInPlay, ALinkReadsAtAGlanceAndADroppedOneShakes)
{
    const auto& ball = *game.shared->linkables.Items.front();
    const engine::Vector2 finger = ScreenOf(ball.GetTransform().GetPosition());
    Press(finger);
    RunFrames(1);
    ASSERT_EQ(game.shared->linked.GetItemCount(), 1);
    EXPECT_TRUE(Ringed(ball));
    const engine::Color color = engine::RefCast<CollectableType>(ball.GetType())->GetBrightColor();
    // Without this check the loop below would pass with no line to look at.
    ASSERT_FALSE(game.linkVisuals->GetTransformLinks().empty());
    for (const auto& line : game.linkVisuals->GetTransformLinks()) {
        EXPECT_EQ(line->m_Renderer->GetStartColor(), color);
    }
    const engine::RectTransform& count = *game.linkLook->m_Count;
    EXPECT_TRUE(count.GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(game.linkLook->m_CountText->GetText(), "1");
    const engine::Vector2 label = count.GetScreenRect().Center();
    // The label is centred on the finger to within a pixel sideways. Screen y grows upwards, so a
    // positive difference means higher up.
    EXPECT_NEAR(label.x, finger.x, 1.0f);
    EXPECT_GT(label.y - finger.y, 40.0f) << "above the finger, not under it";

    Lift();
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(Ringed(ball));
    EXPECT_FALSE(count.GetSceneObject().IsActiveInHierarchy());
    engine::SceneObject& level = *game.builder->GetLevelTemplateInstance();
    // Searches only the level's direct children and returns an unset Ref when none has the name,
    // which the caller can test.
    const auto shaking = [&level] {
        for (const engine::Transform* child : level.GetTransform().GetChildren()) {
            if (child->GetSceneObject().GetName() == "Dropped Link") {
                return engine::Ref<engine::SceneObject>(child->GetSceneObject());
            }
        }
        return engine::Ref<engine::SceneObject>();
    };
    // Held as a Ref and not as a plain pointer, so that it can still be asked whether the object
    // exists after it has been destroyed.
    const engine::Ref<engine::SceneObject> copy = shaking();
    ASSERT_TRUE(copy.IsSet()) << "the dropped link shakes under its level";
    // The copy is looked at twice: after six frames it must be away from its local origin, and
    // thirty frames later it must no longer exist.
    RunFrames(6);
    EXPECT_GT(glm::length(copy->GetTransform().GetLocalPosition()), 0.0f) << "it moves";
    RunFrames(30);
    EXPECT_FALSE(copy.IsSet()) << "and is gone within half a second";
}

} // namespace
} // namespace BrindleLink::Content
