/*
 * Replaces the built level with the one now selected. Build clears first, then looks up the level
 * data, instantiates its template and fills the shared goal list from the generator.
 */
#include "Project_Specific/Scripts/Builders/LevelBuilder.h"

#include "Project_Specific/Scripts/Level_Data/BrindleLevelData.h"
#include "engine/scene/Scene.h"

namespace QuillfenSDK::BrindleLink {

void LevelBuilder::Build()
{
    // Runs before the lookups, so an early return leaves no old level or goals behind.
    Clear();
    engine::Ref<LevelDataBase> item;
    if (!m_Levels->GetItemByIndex(m_SelectedLevelDataIndex->GetValue(), item)) {
        return;
    }
    const engine::Ref<BrindleLevelData> level = engine::RefCast<BrindleLevelData>(item);
    if (!level) {
        return;
    }
    m_LevelTemplateInstance = &GetScene().Instantiate(*level->LevelTemplate);
    for (auto& goal : m_LevelGoalsGenerator->GetProceduralLevelGoals(m_SelectedLevelIndex->GetValue())) {
        m_LevelGoals->Add(std::move(goal));
    }
}

void LevelBuilder::Clear()
{
    if (m_LevelTemplateInstance) {
        GetScene().Destroy(*m_LevelTemplateInstance);
    }
    // Dropped at once, as destruction waits for the end of the frame; a second Clear then does not
    // destroy the object again.
    m_LevelTemplateInstance.Reset();
    if (m_LevelGoals) {
        m_LevelGoals->Clear();
    }
}

} // namespace QuillfenSDK::BrindleLink
