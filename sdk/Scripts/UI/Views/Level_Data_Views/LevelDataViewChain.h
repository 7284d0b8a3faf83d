#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LevelDataViewRuntimeScriptbleCollection.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

#include <vector>

namespace QuillfenSDK {

// The level map's column: one button per level from the current level s
// upwards (entry i stands for level s + i), built once when the chain starts
// and renumbered by RefreshChain. It decides which level data the current
// level uses and writes its list position into m_SelectedLevelDataIndex.
// Without looping the column is the whole level list; with looping it is
// m_MaxVisibleViews levels, past the end of the list wrapped around or
// drawn with m_ShuffleSeed.
//
// The buttons are made under the layout group right behind its first child
// (which stays in front), so the layout runs from the highest level down
// to the current one; they must enter m_LevelDataViews by themselves (an
// appender on the template), in creation order.
class LevelDataViewChain : public engine::Component {
public:
    engine::Ref<LevelDataScriptableCollection> m_LevelDataContainer;
    engine::Ref<engine::VerticalLayoutGroup> m_VerticalLayoutGroup;
    engine::ComponentTemplate<LevelDataView> m_LevelDataViewTemplate;
    engine::Ref<LevelDataViewRuntimeScriptbleCollection> m_LevelDataViews;
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelIndex;
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelDataIndex;
    bool m_LoopLevels = false;
    int m_MaxVisibleViews = 0;
    bool m_ShuffleAfterExceedingLevels = false;
    int m_ShuffleSeed = 0;
    engine::Ref<Event> m_OnLevelViewChainBuildEvent;
    engine::Ref<Event> m_OnLevelViewChainRefreshEvent;

    // Renumbers the buttons for the current selection (nothing when their
    // count no longer matches the column), then raises the refresh event.
    void RefreshChain();

protected:
    void OnStart() override;

private:
    std::vector<engine::Ref<LevelDataBase>> getLevelDatas() const;
    // After a button was numbered: the current level's button picks the level data.
    void selectLevelDataOf(const LevelDataView& i_View, const engine::Ref<LevelDataBase>& i_LevelData);
};

} // namespace QuillfenSDK
