/*
 * Fills the level column once at start and renumbers it on later refreshes. Both passes take the
 * list of level data from getLevelDatas and pair entry i with button i, which stands for level
 * current + i. The pair that holds the current level also sets the selected data index. Each pass
 * ends by raising its own event, if one is assigned.
 */
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataViewChain.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <string>

namespace QuillfenSDK {

std::vector<engine::Ref<LevelDataBase>> LevelDataViewChain::getLevelDatas() const
{
    const auto& levels = RequiredReference(m_LevelDataContainer, *this, "m_LevelDataContainer");
    if (!m_LoopLevels) {
        // Returns before the checks below, so without looping an empty list is no error and simply
        // gives no buttons.
        return levels.CopyItems(false);
    }
    // A looping map must show the current level: without data or buttons it could not.
    const std::string owner = "level map '" + OwnerName(*this) + "'";
    if (levels.GetItemCount() == 0) {
        throw engine::DataError(owner, "m_LevelDataContainer", "the level list '" + levels.GetName() + "' is empty");
    }
    if (m_MaxVisibleViews < 1) {
        throw engine::DataError(owner, "m_MaxVisibleViews", std::to_string(m_MaxVisibleViews) + " buttons; at least 1 is needed");
    }
    const int current = RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue();
    // The range includes its last level: with current 7 and 3 buttons it runs from 7 to 9.
    return levels.GetLevelDatasRange(current, current + m_MaxVisibleViews - 1, m_ShuffleAfterExceedingLevels, m_ShuffleSeed);
}

void LevelDataViewChain::selectLevelDataOf(const LevelDataView& i_View, const engine::Ref<LevelDataBase>& i_LevelData)
{
    // Numbering starts at the current level, so with current 4 the buttons 4, 5 and 6 pass through
    // here and only the first one writes.
    if (i_View.GetLevelIndex() == RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue()) {
        // The index is the position in the whole container, not in the column, and setting it
        // notifies observers while the caller's loop is still running.
        RequiredReference(m_SelectedLevelDataIndex, *this, "m_SelectedLevelDataIndex")
            .SetValue(m_LevelDataContainer->GetIndexOf(i_LevelData));
    }
}

void LevelDataViewChain::OnStart()
{
    auto& layout = RequiredReference(m_VerticalLayoutGroup, *this, "m_VerticalLayoutGroup");
    // The result is dropped on purpose: the collection is only demanded before any button is made,
    // since the buttons enter it by themselves.
    RequiredReference(m_LevelDataViews, *this, "m_LevelDataViews");
    const std::vector<engine::Ref<LevelDataBase>> levelDatas = getLevelDatas();
    const int current = m_SelectedLevelIndex->GetValue();
    for (std::size_t i = 0; i < levelDatas.size(); ++i) {
        LevelDataView& view = GetScene().Instantiate(m_LevelDataViewTemplate, &layout.GetSceneObject());
        view.GetSceneObject().SetName("Level_Data_View_" + std::to_string(i));
        view.Init(current + static_cast<int>(i));
        // Right behind the layout's fixed first child: the current level ends up last.
        view.GetTransform().SetSiblingIndex(1);
        selectLevelDataOf(view, levelDatas[i]);
    }
    // Positions are read in this very frame (the progress line, the scroll).
    layout.Rebuild();
    if (auto* event = m_OnLevelViewChainBuildEvent.Get()) {
        event->Raise();
    }
}

void LevelDataViewChain::RefreshChain()
{
    const std::vector<engine::Ref<LevelDataBase>> levelDatas = getLevelDatas();
    // Works on a copied list, so a change to the collection during the loop does not disturb the
    // pairing.
    const std::vector<engine::Ref<LevelDataView>> views =
        RequiredReference(m_LevelDataViews, *this, "m_LevelDataViews").CopyItems(false);
    if (!views.empty() && views.size() == levelDatas.size()) {
        const int current = m_SelectedLevelIndex->GetValue();
        for (std::size_t i = 0; i < views.size(); ++i) {
            // An empty reference is skipped but still uses up its i, so the buttons after it keep
            // their levels.
            if (LevelDataView* view = views[i].Get()) {
                view->Init(current + static_cast<int>(i));
                selectLevelDataOf(*view, levelDatas[i]);
            }
        }
    }
    if (auto* event = m_OnLevelViewChainRefreshEvent.Get()) {
        event->Raise();
    }
}

} // namespace QuillfenSDK
