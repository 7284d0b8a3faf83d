#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "content/GoalSlotLook.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "content/support/Offscreen.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"

#include <gtest/gtest.h>

#include <string>

namespace BrindleLink::Content {
namespace {

class GoalBarInPlay : public testsupport::EngineTest {
protected:
    GameScene game = BuildGame(Engine());
    GoalBarInPlay() { testsupport::OpenLevel(game); }
    engine::Image captureNextFrame() { return testsupport::Offscreen::Capture(Engine(), [this] { RunFrames(1); }); }
};

// Autoplay until the first links are collected (the chain needs a while to
// fill): one slot per goal in goal order, each showing what its goal still
// needs, while collected balls count the goals down.
TEST_F(GoalBarInPlay, ShowsOneSlotPerGoalWithItsRemainingAmount)
{
    Autoplayer player(game);
    CollectTally tally(game.shared->ballCollected);
    Platform().SetTouchScript(player.AsTouchScript());
    RunFrames(20 * 60);

    ASSERT_GT(tally.GetTotal(), 0) << "the numbers were never counted down";
    const auto& goals = game.shared->goals.Items;
    const auto& slots = game.goalBar.slots->GetViewInstances();
    ASSERT_FALSE(goals.empty());
    ASSERT_EQ(slots.size(), goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->GetLevelGoal(), goals[i]);
        EXPECT_EQ(slots[i]->m_RequiredAmountText->GetText(), std::to_string(goals[i]->GetRequiredAmount().GetValue()));
        EXPECT_EQ(slots[i]->IsGoalAchieved(), goals[i]->GetRequiredAmount().GetValue() == 0);
    }
}

// Drawn offscreen, the panel lightens the backdrop inside its rectangle, and
// each slot's icon shows its goal type's bright colour at the icon's centre.
TEST_F(GoalBarInPlay, ThePanelAndTheIconsAreDrawnAtTheirRects)
{
    RunFrames(30); // the play screen has faded in
    testsupport::Offscreen::Attach(Engine());
    const engine::Image shown = captureNextFrame();
    const auto panelRect = game.goalBar.panel->GetScreenRect();
    // The bar is laid out on the screens' canvas, in units of the reference screen's height.
    const float scale = static_cast<float>(testsupport::Offscreen::kHeight) / static_cast<float>(game.data.playArea.referenceHeight);
    EXPECT_NEAR(panelRect.max.y, static_cast<float>(testsupport::Offscreen::kHeight) - game.data.goalBar.topMargin * scale, 0.5f)
        << "at the top";
    const engine::Vector2 inPanel{panelRect.min.x + 12.0f, panelRect.Center().y}; // left of the centred slots

    ASSERT_FALSE(game.goalBar.slots->GetViewInstances().empty());
    for (const auto& slot : game.goalBar.slots->GetViewInstances()) {
        const auto& iconRect = *slot->m_IconImage->GetSceneObject().GetComponent<engine::RectTransform>();
        const engine::Color icon = testsupport::Offscreen::PixelAt(shown, iconRect.GetScreenRect().Center());
        const engine::Color bright = slot->GetLevelGoal()->GetType()->GetBrightColor();
        EXPECT_NEAR(icon.r, bright.r, 0.08f);
        EXPECT_NEAR(icon.g, bright.g, 0.08f);
        EXPECT_NEAR(icon.b, bright.b, 0.08f);
    }

    game.goalBar.panel->GetSceneObject().GetComponent<engine::UIImage>()->SetEnabled(false);
    const engine::Image bare = captureNextFrame();
    const engine::Color with = testsupport::Offscreen::PixelAt(shown, inPanel);
    const engine::Color without = testsupport::Offscreen::PixelAt(bare, inPanel);
    EXPECT_GT(with.r + with.g + with.b, without.r + without.g + without.b + 0.1f) << "the panel lightens what is behind it";
}

GoalSlotLook& lookOf(const QuillfenSDK::BrindleLink::LevelGoalView& i_Slot)
{
    return *i_Slot.GetComponent<GoalSlotLook>();
}

// While a link of a goal's type is drawn (the balls' link appenders fill the
// linked list), that goal's slot swells with its glow shown and the others
// stay as they are; the link's end puts it out.
TEST_F(GoalBarInPlay, TheSlotOfTheLinkedTypeLightsUpWhileTheLinkLasts)
{
    const auto& slots = game.goalBar.slots->GetViewInstances();
    ASSERT_FALSE(slots.empty());
    const auto* type = slots[0]->GetLevelGoal()->GetType().Get();
    engine::Ref<QuillfenSDK::LinkableObject> ball;
    for (int frames = 0; frames < 30 * 60 && !ball; ++frames) {
        RunFrames(1);
        for (const auto& linkable : game.shared->linkables.Items) {
            if (linkable && linkable->GetType().Get() == type) {
                ball = linkable;
                break;
            }
        }
    }
    ASSERT_TRUE(ball) << "no ball of the first goal's type came onto the track";

    game.shared->linked.Add(ball);
    RunFrames(30);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        const bool ofType = slots[i]->GetLevelGoal()->GetType().Get() == type;
        EXPECT_EQ(lookOf(*slots[i]).IsLit(), ofType);
        EXPECT_EQ(lookOf(*slots[i]).m_Glow->GetSceneObject().IsActiveSelf(), ofType);
        EXPECT_NEAR(slots[i]->GetTransform().GetLocalScale().x, ofType ? game.data.goalBar.litScale : 1.0f, 0.01f);
    }
    game.shared->linked.Remove(ball);
    RunFrames(30);
    for (const auto& slot : slots) {
        EXPECT_FALSE(lookOf(*slot).IsLit());
        EXPECT_FALSE(lookOf(*slot).m_Glow->GetSceneObject().IsActiveSelf());
        EXPECT_NEAR(slot->GetTransform().GetLocalScale().x, 1.0f, 0.01f);
    }
}

// Each drop of a slot's number pops its icon and its number, which come back
// to rest; a rise does not pop, and the tick pops in when the goal is achieved.
TEST_F(GoalBarInPlay, ASlotPopsWhenItsNumberDrops)
{
    RunFrames(2);
    const auto& slots = game.goalBar.slots->GetViewInstances();
    ASSERT_FALSE(slots.empty());
    GoalSlotLook& look = lookOf(*slots[0]);
    QuillfenSDK::IntVariable& amount = slots[0]->GetLevelGoal()->GetRequiredAmount();
    const auto scaleOf = [](const engine::Ref<engine::Transform>& i_Part) { return i_Part->GetLocalScale().x; };

    amount.SetValue(amount.GetValue() - 1);
    RunFrames(3);
    EXPECT_GT(scaleOf(look.m_Icon), 1.02f);
    EXPECT_GT(scaleOf(look.m_Number), 1.02f);
    RunFrames(60);
    EXPECT_NEAR(scaleOf(look.m_Icon), 1.0f, 0.001f) << "back at rest";
    EXPECT_NEAR(scaleOf(look.m_Number), 1.0f, 0.001f);

    amount.SetValue(amount.GetValue() + 3);
    RunFrames(3);
    EXPECT_NEAR(scaleOf(look.m_Icon), 1.0f, 0.001f) << "a rise does not pop";

    amount.SetValue(0);
    RunFrames(1);
    ASSERT_TRUE(slots[0]->m_Tick->IsActiveSelf());
    EXPECT_LT(slots[0]->m_Tick->GetTransform().GetLocalScale().x, 0.9f) << "the tick pops in";
    RunFrames(60);
    EXPECT_NEAR(slots[0]->m_Tick->GetTransform().GetLocalScale().x, 1.0f, 0.001f);
}

} // namespace
} // namespace BrindleLink::Content
