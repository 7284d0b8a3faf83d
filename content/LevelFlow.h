#pragma once

#include "Project_Specific/Scripts/Builders/LevelBuilder.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"

#include <vector>
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

namespace BrindleLink::Content {

// Plays the levels one after another through the builder. It builds the
// selected level (choosing its level data, as the level map will) and
// announces the start; Fail announces the loss and builds the level again;
// Complete saves the level after the won one as reached, then announces the
// win and builds the level selected then (the completion's wiring advances
// the selection). Each level ends once: the
// goal list raises its win again on every later collect, and a track may
// still report its end in the frame its level is thrown away, so both are
// ignored until the next level has started. The next level is built once the
// old one is gone at the end of its frame; a new track would otherwise adopt
// the old balls from the shared lists. The selected level index is kept in
// m_ReachedLevel (persisted by the wiring), so a new run goes on where the
// last one stopped.
class LevelFlow final : public engine::Component {
public:
    engine::Ref<QuillfenSDK::BrindleLink::LevelBuilder> m_Builder;
    engine::Ref<QuillfenSDK::LevelDataScriptableCollection> m_Levels;
    // Past the end of the list: seeded picks from it, or the list again.
    bool m_ShuffleAfterLast = false;
    int m_ShuffleSeed = 0;
    // The goal generator of each level data, by its index in m_Levels; the
    // builder is given the selected one before it builds.
    std::vector<engine::Ref<QuillfenSDK::BrindleLink::ProceduralLevelGoalsGenerator>> m_GoalGenerators;
    engine::Ref<QuillfenSDK::IntRuntimeScriptableVariable> m_SelectedLevelIndex;
    engine::Ref<QuillfenSDK::IntRuntimeScriptableVariable> m_SelectedLevelDataIndex;
    QuillfenSDK::IntVariable m_ReachedLevel;
    engine::CallbackList<> m_OnLevelStart;
    engine::CallbackList<> m_OnLevelFail;
    engine::CallbackList<> m_OnLevelComplete;

    void Fail() { end(m_OnLevelFail, false); }
    void Complete() { end(m_OnLevelComplete, true); }

    bool IsPlaying() const { return m_Playing; }
    int GetLevelsStarted() const { return m_Started; }
    int GetLevelsWon() const { return m_Won; }
    int GetLevelsFailed() const { return m_Failed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnStep() override;

private:
    void onSelectedLevelChanged(int i_Level) { m_ReachedLevel.SetValue(i_Level); }
    void end(engine::CallbackList<>& i_Announce, bool i_Won);
    void build();

    engine::Ref<engine::SceneObject> m_Leaving;
    bool m_Playing = false;
    bool m_BuildPending = false;
    int m_Started = 0;
    int m_Won = 0;
    int m_Failed = 0;
    engine::Subscription m_OnSelectedLevelChanged; // while enabled
};

} // namespace BrindleLink::Content
