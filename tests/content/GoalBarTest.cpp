#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace BrindleLink::Content {
namespace {

class GoalBarInPlay : public testsupport::EngineTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 1170;

    GameScene game = BuildGame(Engine());

    engine::Image captureNextFrame()
    {
        auto& renderer = Engine().GetSystem<engine::RenderSystem>();
        renderer.RequestCapture();
        RunFrames(1);
        return renderer.TakeCapture().value_or(engine::Image(1, 1));
    }
    // The captured pixel at a screen point (rows of the image run downwards).
    static engine::Color pixelAt(const engine::Image& i_Frame, engine::Vector2 i_Screen)
    {
        const int x = std::clamp(static_cast<int>(i_Screen.x), 0, i_Frame.GetWidth() - 1);
        const int y = std::clamp(i_Frame.GetHeight() - 1 - static_cast<int>(i_Screen.y), 0, i_Frame.GetHeight() - 1);
        return engine::Image::ToColor(i_Frame.GetPixel(x, y));
    }
};

// Autoplay until the first links are collected (the chain needs a while to fill): one slot per goal in goal order, each showing
// what its goal still needs, while collected balls count the goals down.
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
    RunFrames(2);
    Engine().GetSystem<engine::RenderSystem>().Attach(Engine(), engine::RenderDevice::CreateOffscreen(kWidth, kHeight),
                                                      {0, 0, kWidth, kHeight});
    const engine::Image shown = captureNextFrame();
    const auto panelRect = game.goalBar.panel->GetScreenRect();
    EXPECT_NEAR(panelRect.max.y, static_cast<float>(kHeight) - game.data.goalBar.topMargin, 0.5f) << "at the top";
    const engine::Vector2 inPanel{panelRect.min.x + 12.0f, panelRect.Center().y}; // left of the centred slots

    for (const auto& slot : game.goalBar.slots->GetViewInstances()) {
        const engine::Color icon = pixelAt(shown, slot->m_IconImage->GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
        const engine::Color bright = slot->GetLevelGoal()->GetType()->GetBrightColor();
        EXPECT_NEAR(icon.r, bright.r, 0.08f);
        EXPECT_NEAR(icon.g, bright.g, 0.08f);
        EXPECT_NEAR(icon.b, bright.b, 0.08f);
    }

    game.goalBar.panel->GetSceneObject().GetComponent<engine::UIImage>()->SetEnabled(false);
    const engine::Image bare = captureNextFrame();
    const engine::Color with = pixelAt(shown, inPanel);
    const engine::Color without = pixelAt(bare, inPanel);
    EXPECT_GT(with.r + with.g + with.b, without.r + without.g + without.b + 0.1f) << "the panel lightens what is behind it";
}

} // namespace
} // namespace BrindleLink::Content
