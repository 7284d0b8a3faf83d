#pragma once

#include "Project_Specific/Scripts/Builders/LevelBuilder.h"
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include <vector>

namespace BrindleLink::Content {

// Plays one level at a time through the builder, when the screens ask for
// it: Play builds the selected level (choosing its level data as the level
// map does) and announces the start; Fail and Complete announce the end
// (Complete first keeps the reached level and the reward it earned); the
// ended level stays on screen, still, under its panel until the next Play or
// Leave throws it away. Each level ends once: the goal list raises its win
// again on every later collect, and a track may still report its end after
// the level ended, so both are ignored until the next level has started. A
// new level is built once the old one is gone at the end of its frame; a new
// track would otherwise adopt the old balls from the shared lists.
//
// The reached level (m_ReachedLevel, persisted by the wiring) is the first
// level not yet won; the selection is the level being played, which is an
// earlier one when the player replays it. A first win earns the level data's
// authored reward, a replay m_ReplayReward. The reward is kept as pending
// (m_PendingReward, persisted) until its coins land on the counter
// (PayReward, one chunk at a time), so a game stopped in between still pays
// it: the next start credits whatever is pending. Each of these steps is
// one batch of the store: a kill leaves all of its changes or none.
class LevelFlow final : public engine::Component {
public:
    engine::Ref<QuillfenSDK::BrindleLink::LevelBuilder> m_Builder;
    engine::Ref<QuillfenSDK::LevelDataScriptableCollection> m_Levels;
    // Past the end of the list: seeded picks from it, or the list again.
    bool m_ShuffleAfterLast = false;
    int m_ShuffleSeed = 0;
    // The goal generator and the first-win reward of each level data, by
    // its index in m_Levels; the builder is given the selected generator
    // before it builds.
    std::vector<engine::Ref<QuillfenSDK::BrindleLink::ProceduralLevelGoalsGenerator>> m_GoalGenerators;
    std::vector<int> m_Rewards;
    int m_ReplayReward = 0;
    engine::Ref<QuillfenSDK::IntRuntimeScriptableVariable> m_SelectedLevelIndex;
    engine::Ref<QuillfenSDK::IntRuntimeScriptableVariable> m_SelectedLevelDataIndex;
    engine::Ref<QuillfenSDK::IntScriptableResource> m_Coins;
    QuillfenSDK::IntVariable m_ReachedLevel;
    QuillfenSDK::IntVariable m_PendingReward;
    QuillfenSDK::IntVariable m_CoinsEarned; // the ledger of every reward, kept with it
    engine::CallbackList<> m_OnLevelStart;
    engine::CallbackList<> m_OnLevelFail;
    engine::CallbackList<> m_OnLevelComplete;

    // Builds the selected level (after throwing away the one on screen).
    void Play();
    // Plays an earlier level again: the map's choice of a played level.
    void Replay(int i_Level);
    // Throws the level on screen away without a report (the player left it).
    void Leave();
    // The selection goes back to the reached level (what the map shows).
    void SelectReached();
    void Fail() { end(m_OnLevelFail, false); }
    void Complete() { end(m_OnLevelComplete, true); }
    // Credits i_Coins of the pending reward to the coins, both kept together.
    void PayReward(int i_Coins);

    bool IsPlaying() const { return m_Playing; }
    bool IsReplay() const;
    // The reward of the last win (0 before any).
    int GetLastReward() const { return m_LastReward; }
    // The rewards of every win so far.
    int GetCoinsEarned() const { return m_CoinsEarnedNow; }
    int GetLevelsStarted() const { return m_Started; }
    int GetLevelsWon() const { return m_Won; }
    int GetLevelsFailed() const { return m_Failed; }

protected:
    void OnStart() override;
    void OnStep() override;

private:
    void end(engine::CallbackList<>& i_Announce, bool i_Won);
    int rewardOf(int i_LevelData) const;
    void build();

    engine::Ref<engine::SceneObject> m_Leaving;
    bool m_Playing = false;
    bool m_BuildPending = false;
    int m_LastReward = 0;
    int m_CoinsEarnedNow = 0; // in this run
    int m_Started = 0;
    int m_Won = 0;
    int m_Failed = 0;
};

} // namespace BrindleLink::Content
