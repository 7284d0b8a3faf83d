#include "content/LevelFlow.h"

#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace BrindleLink::Content {

void LevelFlow::end(engine::CallbackList<>& i_Announce, bool i_Won)
{
    if (!m_Playing) {
        return;
    }
    m_Playing = false;
    ++(i_Won ? m_Won : m_Failed);
    if (i_Won) {
        // A win is kept before anyone hears of it (the analytics report among
        // them), so a crash in between can never leave a reported win unsaved.
        m_ReachedLevel.SetValue(m_SelectedLevelIndex->GetValue() + 1);
    }
    i_Announce.Invoke();
    auto& builder = QuillfenSDK::RequiredReference(m_Builder, *this, "m_Builder");
    m_Leaving = builder.GetLevelTemplateInstance();
    builder.Clear();
    m_BuildPending = true;
}

void LevelFlow::OnEnable()
{
    m_OnSelectedLevelChanged = QuillfenSDK::RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex")
                                   .OnValueChanged.Subscribe(this, &LevelFlow::onSelectedLevelChanged);
}

void LevelFlow::OnDisable()
{
    m_OnSelectedLevelChanged.Reset();
}

void LevelFlow::OnStart()
{
    // A damaged store could hold a negative level; there is no level before the first.
    m_SelectedLevelIndex->SetValue(std::max(0, m_ReachedLevel.GetValue()));
    build();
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
    auto& levels = QuillfenSDK::RequiredReference(m_Levels, *this, "m_Levels");
    const int level = QuillfenSDK::RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue();
    const auto data = levels.GetLevelDatasRange(level, level, m_ShuffleAfterLast, m_ShuffleSeed);
    auto& builder = QuillfenSDK::RequiredReference(m_Builder, *this, "m_Builder");
    if (!data.empty()) {
        const int index = levels.GetIndexOf(data.front());
        QuillfenSDK::RequiredReference(m_SelectedLevelDataIndex, *this, "m_SelectedLevelDataIndex").SetValue(index);
        if (index >= 0 && static_cast<std::size_t>(index) < m_GoalGenerators.size()) {
            builder.m_LevelGoalsGenerator = m_GoalGenerators[static_cast<std::size_t>(index)];
        }
    }
    builder.Build();
    m_Playing = true;
    ++m_Started;
    m_OnLevelStart.Invoke();
}

} // namespace BrindleLink::Content
