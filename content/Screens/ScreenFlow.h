#pragma once

#include "content/LevelFlow.h"
#include "content/Screens/ScreenPanel.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Lifecycle/DelayedAction.h"
#include "sdk/Scripts/Setters/TimeScaleSetter.h"

namespace BrindleLink::Content {

// The way between the game's screens, as the player's taps lead it: the map
// opens a level (its start banner over a still game clock, then play);
// play pauses into the settings; a win or a loss slows the game to a stop
// and, after a moment, shows its panel; the panels lead back to the map or
// into the level again; the purchase page opens over play and stops the
// clock while it is open. Every screen comes and goes through its own fade.
class ScreenFlow final : public engine::Component {
public:
    engine::Ref<LevelFlow> m_Levels;
    engine::Ref<ScreenPanel> m_Map;
    engine::Ref<ScreenPanel> m_Hud;
    engine::Ref<ScreenPanel> m_Banner;
    engine::Ref<ScreenPanel> m_Pause;
    engine::Ref<ScreenPanel> m_Win;
    engine::Ref<ScreenPanel> m_Lose;
    engine::Ref<ScreenPanel> m_Purchase;
    engine::Ref<QuillfenSDK::TimeScaleSetter> m_Stop;     // the clock at once to 0
    engine::Ref<QuillfenSDK::TimeScaleSetter> m_SlowDown; // the clock gradually to 0
    engine::Ref<QuillfenSDK::DelayedAction> m_BannerTimer;
    engine::Ref<QuillfenSDK::DelayedAction> m_WinDelay;
    engine::Ref<QuillfenSDK::DelayedAction> m_LoseDelay;
    // Invoked as the map comes back after a won level, before its selection
    // moves on to the reached level (the map's animations).
    engine::CallbackList<> m_OnMapAfterWin;
    // Invoked whenever the map is shown with the reached level selected.
    engine::CallbackList<> m_OnMapRefresh;

    void OpenLevel();
    void ReplayLevel(int i_Level);
    void EndBanner();
    void Pause();
    void Resume();
    void PauseToMap();
    void Continue();
    void Retry();
    void LoseToMap();
    void OpenPurchase();
    void ClosePurchase();

    // Wired to the level flow's announcements.
    void OnLevelStarted();
    void OnLevelWon();
    void OnLevelLost();

protected:
    void OnStart() override;

private:
    void toMap(bool i_AfterWin);
    void resumeClock();
    // A panel still to come for a level that was left meanwhile stays away.
    void cancelEndPanels();
};

} // namespace BrindleLink::Content
