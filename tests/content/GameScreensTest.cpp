#include "content/Autoplayer.h"
#include "content/Game.h"
#include "content/Screens/EndPanelLooks.h"
#include "content/Screens/LevelStartBanner.h"
#include "content/Screens/MapColumn.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace BrindleLink::Content {
namespace {

// The whole game on a fresh store, played through its screens by touches.
class GameScreensInPlay : public testsupport::EngineTest {
protected:
    static constexpr int kFinger = 4;
    static constexpr std::uint64_t kMaxFrames = 5 * 60 * 60;

    std::unique_ptr<GameScene> game = std::make_unique<GameScene>(BuildGame(Engine()));

    // A finger's tap on a button: down one frame, up the next.
    void Tap(const QuillfenSDK::Button& i_Button)
    {
        const engine::Vector2 at = i_Button.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        Platform().GetTouches().Down(kFinger, at);
        RunFrames(1);
        Platform().GetTouches().Up(kFinger, at);
        RunFrames(1);
    }
    // Runs frame by frame until i_Done holds (or gives up after five minutes of frames).
    template <class F>
    bool RunUntil(F i_Done)
    {
        for (std::uint64_t frames = 0; frames < kMaxFrames && !i_Done(); ++frames) {
            RunFrames(1);
        }
        return i_Done();
    }
    int Stored(const std::string& i_Key, int i_Default) { return Engine().GetStore().GetInt(i_Key, i_Default); }
    // Opens level 1 from the map and wins it at once; true once its win panel is up.
    bool WinLevelOne()
    {
        const GameScreens& screens = game->screens;
        RunFrames(30);
        Tap(*screens.mapButton(0));
        if (!RunUntil([&] { return screens.hud->IsReady() && !screens.banner->IsShown(); })) {
            return false;
        }
        game->levels->Complete();
        return RunUntil([&] { return screens.win->IsReady(); });
    }
};

// The autoplayer starts on the map, opens level 1 by a tap, wins it,
// continues to the map, where level 2 is the current one; the coins rose by
// the authored reward of level 1 (less what it spent on boosts).
TEST_F(GameScreensInPlay, TheAutoplayerWinsTheFirstLevelAndComesBackToTheMap)
{
    const GameScreens& screens = game->screens;
    RunFrames(30);
    ASSERT_TRUE(screens.map->IsReady()) << "the game opens on the map";
    EXPECT_FALSE(screens.hud->IsShown());
    ASSERT_TRUE(screens.mapButton(0));
    EXPECT_TRUE(screens.mapButton(0)->IsSelected()) << "level 1 is the current level";
    ASSERT_TRUE(screens.mapButton(1));
    EXPECT_TRUE(screens.mapButton(1)->IsLocked()) << "level 2 is locked";

    const int coins = game->shared->coins.RemainingAmount.GetValue();
    EXPECT_EQ(coins, game->data.coins.start);
    Autoplayer player(*game);
    Platform().SetTouchScript(player.AsTouchScript());
    ASSERT_TRUE(RunUntil([&] { return game->levels->GetLevelsWon() == 1; })) << "level 1 is won within five minutes";
    EXPECT_EQ(game->levels->GetLevelsFailed(), 0);
    ASSERT_TRUE(RunUntil([&] { return screens.map->IsReady(); })) << "continue leads back to the map";
    Platform().SetTouchScript({});
    RunFrames(2);

    EXPECT_EQ(game->shared->selectedLevel.GetValue(), 1) << "the map shows level 2 as current";
    EXPECT_TRUE(screens.mapButton(1)->IsSelected());
    EXPECT_TRUE(screens.mapButton(2)->IsLocked());
    ASSERT_TRUE(screens.mapButton(0));
    EXPECT_FALSE(screens.mapButton(0)->IsLocked() || screens.mapButton(0)->IsSelected()) << "level 1 is played: a tap replays it";
    const int reward = game->screenData.rewards.at(0);
    EXPECT_EQ(game->shared->coins.RemainingAmount.GetValue(), coins + reward - player.GetCoinsSpent());
    EXPECT_EQ(Stored(game->data.coins.saveKey, -1), coins + reward - player.GetCoinsSpent()) << "kept in the store";
    EXPECT_EQ(Stored(game->screenData.pendingRewardSaveKey, -1), 0) << "every coin of the reward landed";
    EXPECT_EQ(Stored(game->data.levelSaveKey, -1), 1);
}

// A boost button without uses opens the purchase page; the buy button
// spends the price and adds the pack, both kept in the store; with too few
// coins the button is greyed and says why.
TEST_F(GameScreensInPlay, APurchaseChangesCoinsAndUsesTogether)
{
    const GameScreens& screens = game->screens;
    QuillfenSDK::BrindleLink::HammerBoost& hammer = game->powers->hammer;
    hammer.RemainingUses.SetValue(0);
    RunFrames(30);
    Tap(*screens.mapButton(0));
    ASSERT_TRUE(RunUntil([&] { return screens.hud->IsReady() && !screens.banner->IsShown(); })) << "level 1 is on";
    const QuillfenSDK::Button& button = *screens.BoostButtonOf(hammer);
    ASSERT_TRUE(button.GetIsInteractable()) << "the hammer is unlocked from level 1";

    const int coins = game->shared->coins.RemainingAmount.GetValue();
    Tap(button);
    ASSERT_TRUE(RunUntil([&] { return screens.purchase->IsReady(); })) << "the purchase page opened";
    EXPECT_EQ(Engine().GetClock().GetTimeScale(), 0.0f) << "the game waits while the page is open";
    EXPECT_TRUE(screens.buy->GetIsInteractable());
    EXPECT_FALSE(screens.buyReason->GetSceneObject().IsActiveSelf()) << "no reason shown";
    Tap(*screens.buy);
    EXPECT_EQ(game->shared->coins.RemainingAmount.GetValue(), coins - game->data.hammer.price);
    EXPECT_EQ(hammer.RemainingUses.GetValue(), game->data.hammer.packSize);
    EXPECT_EQ(Stored(game->data.coins.saveKey, -1), coins - game->data.hammer.price);
    EXPECT_EQ(Stored(game->data.hammer.uses.saveKey, -1), game->data.hammer.packSize);
    ASSERT_TRUE(RunUntil([&] { return !screens.purchase->IsShown() && Engine().GetClock().GetTimeScale() == 1.0f; }))
        << "the page closes and the game goes on";
    const engine::Transform& flights = screens.boostFlights->GetTransform();
    ASSERT_EQ(flights.GetChildCount(), 1u) << "the pack flies to the hammer's button";
    const engine::Vector2 landing = button.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    engine::Vector2 seen{0.0f};
    EXPECT_TRUE(RunUntil([&] {
        if (flights.GetChildCount() == 0) {
            return true;
        }
        seen = flights.GetChild(0).GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        return false;
    })) << "and is gone once it landed";
    EXPECT_LT(glm::distance(seen, landing), 60.0f) << "it was last seen at the button";

    // Too few coins: the page opens again, greyed, with the reason.
    hammer.RemainingUses.SetValue(0);
    game->shared->coins.RemainingAmount.SetValue(game->data.hammer.price - 1);
    Tap(button);
    ASSERT_TRUE(RunUntil([&] { return screens.purchase->IsReady(); }));
    EXPECT_FALSE(screens.buy->GetIsInteractable());
    EXPECT_TRUE(screens.buyReason->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(screens.buyReason->GetText(), "Not enough coins: 1 more needed");
    Tap(*screens.buy);
    EXPECT_EQ(game->shared->coins.RemainingAmount.GetValue(), game->data.hammer.price - 1) << "nothing is spent";
    EXPECT_EQ(hammer.RemainingUses.GetValue(), 0) << "nothing is added";
    Tap(*screens.closePurchase);
    EXPECT_TRUE(RunUntil([&] { return !screens.purchase->IsShown(); }));
}

// The pause panel stops the game clock; its toggles switch sound, music and
// haptics off, and they stay off after the engine restarts.
// Under either end panel the play screen's controls stand back alike, fading
// with the panel rather than jumping, and they are themselves again once the
// level is played anew.
TEST_F(GameScreensInPlay, TheControlsStandBackUnderEitherEndPanel)
{
    const GameScreens& screens = game->screens;
    const auto controlsAlpha = [&] {
        const auto* hammer = screens.BoostButtonOf(game->powers->hammer)->GetComponent<engine::Graphic>();
        return std::make_pair(screens.pause->GetComponent<engine::Graphic>()->GetGroupAlpha(), hammer->GetGroupAlpha());
    };
    const auto playing = [&] {
        return game->levels->IsPlaying() && screens.hud->IsReady() && !screens.banner->IsShown() &&
               !screens.lose->GetSceneObject().IsActiveSelf();
    };
    RunFrames(30);
    Tap(*screens.mapButton(0));
    ASSERT_TRUE(RunUntil(playing));
    EXPECT_EQ(controlsAlpha(), std::make_pair(1.0f, 1.0f)) << "in play";
    game->levels->Fail();
    ASSERT_TRUE(RunUntil([&] { return screens.lose->IsShown(); }));
    RunFrames(2);
    const auto fading = controlsAlpha();
    ASSERT_TRUE(RunUntil([&] { return screens.lose->IsReady(); }));
    const auto underLose = controlsAlpha();
    EXPECT_GT(fading.first, underLose.first) << "on its way down, not there at once";
    EXPECT_LT(fading.first, 1.0f) << "on its way down";
    EXPECT_LT(underLose.first, 0.5f);
    EXPECT_EQ(underLose.first, underLose.second) << "the pause button and the boost row alike";

    Tap(*screens.retry);
    ASSERT_TRUE(RunUntil(playing));
    EXPECT_EQ(controlsAlpha(), std::make_pair(1.0f, 1.0f)) << "after a retry";
    game->levels->Complete();
    ASSERT_TRUE(RunUntil([&] { return screens.win->IsReady(); }));
    EXPECT_EQ(controlsAlpha(), underLose) << "the win panel dims them as the lose panel does";
}

TEST_F(GameScreensInPlay, SettingsSwitchedOffStayOffAfterARestart)
{
    const GameScreens& screens = game->screens;
    RunFrames(30);
    Tap(*screens.mapButton(0));
    ASSERT_TRUE(RunUntil([&] { return screens.hud->IsReady() && !screens.banner->IsShown(); }));
    EXPECT_EQ(Engine().GetClock().GetTimeScale(), 1.0f);
    Tap(*screens.pause);
    ASSERT_TRUE(RunUntil([&] { return screens.pausePanel->IsReady(); }));
    EXPECT_EQ(Engine().GetClock().GetTimeScale(), 0.0f) << "paused";
    for (const auto& toggle : screens.toggles) {
        EXPECT_TRUE(toggle->IsOn.GetValue()) << toggle->GetSceneObject().GetName() << " starts on";
        Tap(*toggle);
        EXPECT_FALSE(toggle->IsOn.GetValue()) << toggle->GetSceneObject().GetName();
    }
    EXPECT_FALSE(game->feedback->soundOn->GetValue());
    EXPECT_FALSE(game->feedback->musicOn->GetValue());
    EXPECT_FALSE(game->feedback->hapticsOn->GetValue());
    Tap(*screens.resume);
    EXPECT_TRUE(RunUntil([&] { return !screens.pausePanel->IsShown() && Engine().GetClock().GetTimeScale() == 1.0f; }))
        << "resumed";

    game.reset();
    Restart();
    game = std::make_unique<GameScene>(BuildGame(Engine()));
    RunFrames(2);
    for (const auto& toggle : game->screens.toggles) {
        EXPECT_FALSE(toggle->IsOn.GetValue()) << toggle->GetSceneObject().GetName() << " stays off";
    }
    EXPECT_FALSE(game->feedback->soundOn->GetValue());
    EXPECT_FALSE(game->feedback->musicOn->GetValue());
    EXPECT_FALSE(game->feedback->hapticsOn->GetValue());
}

// The levels of the map's chain of buttons (the one holding i_Button), from the bottom of the screen up.
std::vector<int> chainFromBottom(const QuillfenSDK::LevelDataView& i_Button)
{
    std::vector<std::pair<float, int>> heights;
    for (const auto* view : i_Button.GetTransform().GetParent()->GetSceneObject().GetComponentsInChildren<QuillfenSDK::LevelDataView>()) {
        heights.emplace_back(view->GetComponent<engine::RectTransform>()->GetScreenRect().Center().y, view->GetLevelIndex());
    }
    std::sort(heights.begin(), heights.end());
    std::vector<int> levels;
    for (const auto& [height, level] : heights) {
        levels.push_back(level);
    }
    return levels;
}

// Whether anything of a lock's burst is left under i_Object.
bool holdsABrokenLock(const engine::Transform& i_Object)
{
    for (std::size_t i = 0; i < i_Object.GetChildCount(); ++i) {
        const engine::Transform& child = i_Object.GetChild(i);
        if (child.GetSceneObject().GetName() == "Broken Lock" || child.GetSceneObject().GetName() == "Piece" || holdsABrokenLock(child)) {
            return true;
        }
    }
    return false;
}

// A won level's panel celebrates (the card and its stars pop in, confetti
// flies) and leaves nothing when it goes; back on the map the next level's
// padlock bursts open, then the map renumbers with every locked button
// behind a whole padlock again and nothing of the burst left.
TEST_F(GameScreensInPlay, AWinCelebratesAndTheNextLockBurstsOpenLeavingNothingBehind)
{
    const GameScreens& screens = game->screens;
    ASSERT_TRUE(WinLevelOne());
    auto& celebration = *screens.win->GetComponent<WinCelebration>();
    EXPECT_GT(celebration.m_Confetti->GetLiveCount(), 0) << "confetti flies";
    RunFrames(60);
    EXPECT_NEAR(celebration.m_Card->GetTransform().GetLocalScale().x, 1.0f, 0.001f);
    ASSERT_EQ(celebration.m_Stars.size(), static_cast<std::size_t>(game->screenData.win.stars));
    for (const auto& star : celebration.m_Stars) {
        EXPECT_NEAR(star->GetLocalScale().x, 1.0f, 0.001f) << "every star has popped in";
    }

    const engine::Ref<QuillfenSDK::LevelDataView> next = screens.mapButton(1);
    ASSERT_TRUE(next && next->m_LockedBackground->IsActiveSelf()) << "level 2 shows its lock";
    Tap(*screens.continueButton);
    RunFrames(5);
    EXPECT_FALSE(next->m_LockedBackground->IsActiveSelf()) << "the lock is gone";
    EXPECT_TRUE(next->m_SelectedBackground->IsActiveSelf()) << "the level shows as open";
    EXPECT_TRUE(holdsABrokenLock(next->GetTransform())) << "its parts and sparkles fly";

    RunFrames(static_cast<int>((game->screenData.map.winPlays + 1.0f) * 60.0f));
    EXPECT_EQ(celebration.m_Confetti->GetLiveCount(), 0) << "the confetti went with the panel";
    EXPECT_TRUE(screens.mapButton(1)->IsSelected()) << "level 2 is the current one";
    // The column still runs from the current level at the bottom upwards.
    const std::vector<int> column = chainFromBottom(*next);
    ASSERT_FALSE(column.empty());
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_EQ(column[i], 1 + static_cast<int>(i)) << "bottom to top";
    }
    for (const auto& view : game->screens.map->GetSceneObject().GetComponentsInChildren<QuillfenSDK::LevelDataView>()) {
        SCOPED_TRACE(view->GetLevelIndex());
        EXPECT_FALSE(holdsABrokenLock(view->GetTransform()));
        EXPECT_EQ(view->m_LockedBackground->IsActiveSelf(), view->IsLocked());
        const engine::Transform& lock = view->m_LockedBackground->GetTransform().GetChild(0);
        EXPECT_NEAR(lock.GetLocalScale().x, 1.0f, 0.001f) << "the padlock is whole";
        EXPECT_NEAR(lock.GetSceneObject().GetComponent<engine::UIImage>()->GetColor().a, 1.0f, 0.001f);
    }
}

// A long career keeps every played level on the map, within a drag, and
// keeps the map's size: only the rows in view have buttons and scenery.
TEST_F(GameScreensInPlay, TheMapKeepsEveryPlayedLevelWithoutGrowing)
{
    const GameScreens& screens = game->screens;
    RunFrames(2);
    MapColumn& column = *screens.map->GetSceneObject().GetComponentsInChildren<MapColumn>().at(0);
    const auto reach = [&](int i_Level) {
        game->levels->m_SelectedLevelIndex->SetValue(i_Level);
        column.Refresh();
        RunFrames(2);
    };
    const auto scrollTo = [&](float i_Y) {
        column.m_Content->anchoredPosition.y = i_Y;
        RunFrames(2);
    };
    reach(19);
    ASSERT_TRUE(screens.mapButton(19) && screens.mapButton(19)->IsSelected()) << "the current level";
    ASSERT_TRUE(screens.mapButton(18)) << "the level just played, under it";
    EXPECT_FALSE(screens.mapButton(2)) << "far out of view, no button";
    const std::size_t objects = Engine().GetScene().GetObjectCount();

    reach(44);
    EXPECT_EQ(Engine().GetScene().GetObjectCount(), objects) << "twenty-five levels on, the map is no bigger";
    const float atCurrent = column.m_Content->anchoredPosition.y;
    scrollTo(column.m_Scroll->m_HighLimit); // down to the map's foot
    const std::vector<int> foot = chainFromBottom(*screens.mapButton(0));
    ASSERT_GE(foot.size(), 3u);
    for (std::size_t i = 0; i < foot.size(); ++i) {
        EXPECT_EQ(foot[i], static_cast<int>(i)) << "the first levels, bottom to top";
    }
    EXPECT_FALSE(screens.mapButton(0)->IsLocked() || screens.mapButton(0)->IsSelected()) << "shown as played";

    // A taller window shows more rows at once, without a scroll.
    const float row = column.m_Look.nodeSize + column.m_Look.spacing;
    const int beyond = static_cast<int>(std::ceil(column.m_Viewport->GetSize().y / row)) + 4;
    ASSERT_LT(beyond, 44);
    EXPECT_FALSE(screens.mapButton(beyond)) << "out of view";
    column.m_Viewport->sizeDelta.y += 6.0f * row;
    RunFrames(2);
    EXPECT_TRUE(screens.mapButton(beyond) && screens.mapButton(beyond)->GetLevelIndex() == beyond) << "in view once the view grew";
    column.m_Viewport->sizeDelta.y -= 6.0f * row;
    RunFrames(2);
    const std::size_t scrolled = Engine().GetScene().GetObjectCount();

    // Scrolled back a row at a time, every played level has its button as it comes into view.
    for (float y = column.m_Scroll->m_HighLimit; y > atCurrent; y -= column.m_Look.nodeSize * 0.5f) {
        scrollTo(y);
        const int inView = static_cast<int>(-y / (column.m_Look.nodeSize + column.m_Look.spacing)) + 1;
        if (inView < 44) {
            EXPECT_TRUE(screens.mapButton(inView) && screens.mapButton(inView)->GetLevelIndex() == inView) << inView;
        }
        EXPECT_EQ(Engine().GetScene().GetObjectCount(), scrolled) << "the buttons are reused";
    }
}

// The level's start: the banner's card pops in, then one goal after
// another (the goal bar's icon and amount, a sound each); as the banner
// leaves, its card shrinks away under the fade and the clock runs again.
TEST_F(GameScreensInPlay, TheLevelStartBannerPopsItsGoalsInAndLeavesCleanly)
{
    const GameScreens& screens = game->screens;
    LevelStartBanner& banner = *screens.bannerLook;
    int sounds = 0;
    banner.OnGoal.BindCall(*screens.banner, [&sounds] { ++sounds; });
    RunFrames(30);
    Tap(*screens.mapButton(0));
    ASSERT_TRUE(RunUntil([&] { return screens.banner->IsShown(); }));
    RunFrames(2);
    EXPECT_LT(banner.m_Card->GetTransform().GetLocalScale().x, 0.95f) << "the card is popping in";
    const auto slots = banner.GetGoalSlots();
    const auto& goals = game->shared->goals.Items;
    ASSERT_EQ(slots.size(), goals.size()) << "one slot per goal of the level";
    for (const auto& slot : slots) {
        EXPECT_LT(slot->GetLocalScale().x, 0.5f) << "the goals pop in after the card";
    }
    RunFrames(60);
    EXPECT_NEAR(banner.m_Card->GetTransform().GetLocalScale().x, 1.0f, 0.001f);
    EXPECT_EQ(sounds, static_cast<int>(goals.size())) << "a sound per goal";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i]->GetLocalScale().x, 1.0f, 0.001f) << "goal " << i << " has popped in";
        const auto* icon = slots[i]->GetChild(0).GetSceneObject().GetComponent<engine::UIImage>();
        const auto* amount = slots[i]->GetChild(1).GetSceneObject().GetComponent<engine::TextLabel>();
        ASSERT_TRUE(icon && amount);
        EXPECT_EQ(icon->GetSprite(), goals[i]->GetType()->GetIcon());
        EXPECT_EQ(amount->GetText(), std::to_string(goals[i]->GetRequiredAmount().GetValue()));
        EXPECT_EQ(amount->GetFontSize(), game->data.goalBar.fontSize) << "the goal bar's numbers";
    }
    EXPECT_EQ(Engine().GetScene().GetClock().GetTimeScale(), 0.0f) << "the clock waits under the banner";

    ASSERT_TRUE(RunUntil([&] { return !screens.banner->IsShown(); }));
    RunFrames(12); // most of the fade
    EXPECT_LT(banner.m_Card->GetTransform().GetLocalScale().x, 0.95f) << "the card shrinks away as it fades";
    ASSERT_TRUE(RunUntil([&] { return !screens.banner->GetSceneObject().IsActiveSelf(); }));
    EXPECT_EQ(Engine().GetScene().GetClock().GetTimeScale(), 1.0f) << "play goes on";
}

// A player who taps the next level before the map's win has played out
// (the map hides, its delayed renumbering with it) still finds the map
// renumbered when it shows again.
TEST_F(GameScreensInPlay, TheMapIsRenumberedWhenTheNextLevelWasOpenedDuringTheWinsAnimation)
{
    const GameScreens& screens = game->screens;
    ASSERT_TRUE(WinLevelOne());
    Tap(*screens.continueButton);
    ASSERT_TRUE(RunUntil([&] { return screens.map->IsReady(); }));
    Tap(*screens.mapButton(1)); // at once, while the lock still bursts
    ASSERT_TRUE(RunUntil([&] { return screens.hud->IsReady() && !screens.banner->IsShown(); }));
    EXPECT_EQ(game->shared->selectedLevel.GetValue(), 1) << "level 2 is played";
    Tap(*screens.pause);
    ASSERT_TRUE(RunUntil([&] { return screens.pausePanel->IsReady(); }));
    Tap(*screens.pauseToMap);
    ASSERT_TRUE(RunUntil([&] { return screens.map->IsReady(); }));
    RunFrames(2);
    ASSERT_TRUE(screens.mapButton(0) && screens.mapButton(1) && screens.mapButton(2));
    EXPECT_FALSE(screens.mapButton(0)->IsLocked() || screens.mapButton(0)->IsSelected()) << "level 1 is played";
    EXPECT_TRUE(screens.mapButton(1)->IsSelected()) << "level 2 is current";
    EXPECT_TRUE(screens.mapButton(1)->m_SelectedBackground->IsActiveSelf());
    EXPECT_TRUE(screens.mapButton(2)->IsLocked());
    EXPECT_TRUE(screens.mapButton(2)->m_LockedBackground->IsActiveSelf()) << "level 3 shows its lock";
    const std::vector<int> column = chainFromBottom(*screens.mapButton(1));
    ASSERT_FALSE(column.empty());
    EXPECT_EQ(column.front(), 1) << "the chain starts at the current level, renumbered";
}

} // namespace
} // namespace BrindleLink::Content
