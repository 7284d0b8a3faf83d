#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

namespace QuillfenSDK::BrindleLink {

// Builds the selected level: its content from the selected level data
// index, its goals from the selected level index. At most one level is
// built at a time; building again replaces it.
class LevelBuilder : public engine::Component {
public:
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelDataIndex;
    engine::Ref<LevelDataScriptableCollection> m_Levels;
    engine::Ref<LevelGoalRuntimeScriptableCollection> m_LevelGoals;
    engine::Ref<ProceduralLevelGoalsGenerator> m_LevelGoalsGenerator;
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelIndex;

    // Builds nothing (and leaves the goals empty) when the selected data
    // index is outside the list or its item is not this game's level data.
    void Build();
    // Destroys the built level at the end of the frame and empties the goals.
    void Clear();

    const engine::Ref<engine::SceneObject>& GetLevelTemplateInstance() const { return m_LevelTemplateInstance; }

protected:
    void OnDisable() override { Clear(); }

private:
    engine::Ref<engine::SceneObject> m_LevelTemplateInstance;
};

} // namespace QuillfenSDK::BrindleLink
