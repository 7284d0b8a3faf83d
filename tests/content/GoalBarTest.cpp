#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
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

} // namespace
} // namespace BrindleLink::Content
