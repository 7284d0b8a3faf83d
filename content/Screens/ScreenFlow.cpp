/*
 * Switches panels and clock setters as the player moves between the map, a level and its end
 * panels. OpenLevel, ReplayLevel and Retry start a level; its start, win and loss come back
 * through the OnLevel handlers, and the ways out meet in toMap. The pause panel, the purchase page
 * and the start banner share the one m_Stop setter, so resumeClock reverts it only when none of
 * them is shown.
 */
#include "content/Screens/ScreenFlow.h"

#include "sdk/Scripts/Other/RequiredReference.h"

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

void ScreenFlow::OnStart()
{
    // The game opens on the map, unless a level was opened before the first frame.
    if (!RequiredReference(m_Hud, *this, "m_Hud").IsShown()) {
        RequiredReference(m_Map, *this, "m_Map").Show();
        m_OnMapRefresh.Invoke();
    }
}

void ScreenFlow::OpenLevel()
{
    LevelFlow& levels = RequiredReference(m_Levels, *this, "m_Levels");
    if (m_Hud->IsShown() && levels.IsPlaying()) {
        return; // a second tap while the level opens
    }
    m_Map->Hide();
    m_Hud->Show();
    cancelEndPanels();
    // Play is given no level, so the reached one is selected beforehand.
    levels.SelectReached();
    levels.Play();
}

void ScreenFlow::cancelEndPanels()
{
    m_WinDelay->Cancel();
    m_LoseDelay->Cancel();
}

void ScreenFlow::ReplayLevel(int i_Level)
{
    if (m_Hud->IsShown() && RequiredReference(m_Levels, *this, "m_Levels").IsPlaying()) {
        return;
    }
    m_Map->Hide();
    m_Hud->Show();
    cancelEndPanels();
    RequiredReference(m_Levels, *this, "m_Levels").Replay(i_Level);
}

void ScreenFlow::OnLevelStarted()
{
    // A retry after a loss comes here with the slowdown still applied; it is dropped before m_Stop
    // holds the clock for the banner.
    m_SlowDown->InstantRevert();
    m_Stop->Apply();
    m_Banner->Show();
    m_BannerTimer->Act(m_BannerTimer->m_Delay);
}

void ScreenFlow::EndBanner()
{
    // With the banner already gone, a late call leaves the clock alone.
    if (m_Banner->IsShown()) {
        m_Banner->Hide();
        resumeClock();
    }
}

void ScreenFlow::resumeClock()
{
    // Callers hide their own panel first, or it would still count here. Closing the purchase page
    // over a shown pause panel leaves the clock stopped.
    if (!m_Pause->IsShown() && !m_Purchase->IsShown() && !m_Banner->IsShown()) {
        m_Stop->Revert();
    }
}

void ScreenFlow::Pause()
{
    // Once a level has ended its panel is on its way; there is nothing to pause.
    if (!RequiredReference(m_Levels, *this, "m_Levels").IsPlaying()) {
        return;
    }
    m_Stop->Apply();
    m_Pause->Show();
}

void ScreenFlow::Resume()
{
    m_Pause->Hide();
    resumeClock();
}

void ScreenFlow::PauseToMap()
{
    m_Pause->Hide();
    toMap(false);
}

void ScreenFlow::OnLevelWon()
{
    m_SlowDown->Apply();
    m_WinDelay->Act(m_WinDelay->m_Delay);
}

void ScreenFlow::OnLevelLost()
{
    m_SlowDown->Apply();
    m_LoseDelay->Act(m_LoseDelay->m_Delay);
}

void ScreenFlow::Continue()
{
    m_Win->Hide();
    toMap(true);
}

void ScreenFlow::Retry()
{
    m_Lose->Hide();
    cancelEndPanels();
    RequiredReference(m_Levels, *this, "m_Levels").Play();
}

void ScreenFlow::LoseToMap()
{
    m_Lose->Hide();
    toMap(false);
}

void ScreenFlow::OpenPurchase()
{
    m_Stop->Apply();
    m_Purchase->Show();
}

void ScreenFlow::ClosePurchase()
{
    m_Purchase->Hide();
    resumeClock();
}

void ScreenFlow::toMap(bool i_AfterWin)
{
    LevelFlow& levels = RequiredReference(m_Levels, *this, "m_Levels");
    m_BannerTimer->Cancel();
    cancelEndPanels();
    m_Banner->Hide();
    // Both setters are reverted at once, whether a pause, a win or a loss led here, so neither
    // holds the clock once the map is back.
    m_Stop->InstantRevert();
    m_SlowDown->InstantRevert();
    levels.Leave();
    m_Hud->Hide();
    m_Map->Show();
    if (i_AfterWin) {
        m_OnMapAfterWin.Invoke();
    }
    levels.SelectReached();
    m_OnMapRefresh.Invoke();
}

} // namespace BrindleLink::Content
