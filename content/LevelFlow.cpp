/*
 * Takes the player from level to level and keeps progress and rewards in the store. Play clears
 * the old level and builds the selected one, at once or in a later OnStep; end closes it and
 * records a win's reward as pending, and PayReward turns pending coins into owned ones.
 */
#include "content/LevelFlow.h"

#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

bool LevelFlow::IsReplay() const
{
    return RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue() < m_ReachedLevel.GetValue();
}

// An index outside the list, such as -1, earns 0.
int LevelFlow::rewardOf(int i_LevelData) const
{
    return i_LevelData >= 0 && static_cast<std::size_t>(i_LevelData) < m_Rewards.size() ? m_Rewards[static_cast<std::size_t>(i_LevelData)]
                                                                                          : 0;
}

void LevelFlow::end(engine::CallbackList<>& i_Announce, bool i_Won)
{
    // Only the first end of a level counts, so a win and a fail cannot both be announced for it.
    if (!m_Playing) {
        return;
    }
    m_Playing = false;
    ++(i_Won ? m_Won : m_Failed);
    if (i_Won) {
        // A win and its reward are kept before anyone hears of it (the
        // analytics report among them), so a crash in between can never
        // leave a reported win unsaved.
        m_LastReward = IsReplay() ? m_ReplayReward : rewardOf(m_SelectedLevelDataIndex->GetValue());
        m_CoinsEarnedNow += m_LastReward;
        engine::KeyValueStore::Batch kept(engine::Engine::Current().GetStore());
        // Replaying level 2 with 5 reached keeps 5, while winning level 5 itself raises it to 6.
        // The reward has to be worked out before this, as IsReplay would then be true for a first
        // win too.
        m_ReachedLevel.SetValue(std::max(m_ReachedLevel.GetValue(), m_SelectedLevelIndex->GetValue() + 1));
        m_PendingReward.SetValue(m_PendingReward.GetValue() + m_LastReward);
        m_CoinsEarned.SetValue(m_CoinsEarned.GetValue() + m_LastReward);
        kept.Commit();
    }
    i_Announce.Invoke();
}

void LevelFlow::PayReward(int i_Coins)
{
    // Never pays more than is owed: asking for 50 with 30 pending pays 30, and a negative request
    // pays 0. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int paid = std::clamp(i_Coins, 0, std::max(0, m_PendingReward.GetValue()));
    engine::KeyValueStore::Batch kept(engine::Engine::Current().GetStore());
    RequiredReference(m_Coins, *this, "m_Coins").Add(paid);
    m_PendingReward.SetValue(m_PendingReward.GetValue() - paid);
    kept.Commit();
}

void LevelFlow::Leave()
{
    m_Playing = false;
    auto& builder = RequiredReference(m_Builder, *this, "m_Builder");
    if (builder.GetLevelTemplateInstance()) {
        // Remembered before Clear, so that Play can tell whether the old level is still going
        // away.
        m_Leaving = builder.GetLevelTemplateInstance();
        builder.Clear();
    }
    // Also cancels a build that an earlier Play left waiting, which is why Play sets the flag only
    // after calling this.
    m_BuildPending = false;
}

void LevelFlow::SelectReached()
{
    RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").SetValue(std::max(0, m_ReachedLevel.GetValue()));
}

void LevelFlow::Replay(int i_Level)
{
    RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").SetValue(std::clamp(i_Level, 0, m_ReachedLevel.GetValue()));
    Play();
}

void LevelFlow::Play()
{
    Leave();
    if (m_Leaving) {
        m_BuildPending = true;
    } else {
        build();
    }
}

void LevelFlow::OnStart()
{
    // A level started before this point keeps its selection.
    if (!m_Playing) {
        SelectReached();
    }
    // A reward whose coins had not all landed when the game stopped.
    if (m_PendingReward.GetValue() > 0) {
        PayReward(m_PendingReward.GetValue());
    } else if (m_PendingReward.GetValue() < 0) {
        m_PendingReward.SetValue(0); // a damaged store: nothing is owed
    }
}

void LevelFlow::OnStep()
{
    if (m_BuildPending && !m_Leaving) {
        build();
    }
}

void LevelFlow::build()
{
    m_BuildPending = false;
    auto& levels = RequiredReference(m_Levels, *this, "m_Levels");
    const int level = RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue();
    const auto data = levels.GetLevelDatasRange(level, level, m_ShuffleAfterLast, m_ShuffleSeed);
    auto& builder = RequiredReference(m_Builder, *this, "m_Builder");
    if (!data.empty()) {
        const int index = levels.GetIndexOf(data.front());
        // This is the level's place in the authored list, not its number in play, which may run
        // past the end of the list. Rewards and goal generators are looked up by it.
        RequiredReference(m_SelectedLevelDataIndex, *this, "m_SelectedLevelDataIndex").SetValue(index);
        if (index >= 0 && static_cast<std::size_t>(index) < m_GoalGenerators.size()) {
            builder.m_LevelGoalsGenerator = m_GoalGenerators[static_cast<std::size_t>(index)];
        }
    }
    builder.Build();
    // Set before the announcement, so listeners already find the level running.
    m_Playing = true;
    ++m_Started;
    m_OnLevelStart.Invoke();
}

} // namespace BrindleLink::Content
