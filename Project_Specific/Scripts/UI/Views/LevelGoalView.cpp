/*
 * Shows one level goal and reports its changes through callbacks. OnEnable registers the view in
 * its collection and listens to the selected type; Init binds a goal, draws its current amount and
 * then listens to that amount. OnDisable drops both subscriptions, and OnEnable restores just the
 * one for the selected type, so the amount is followed again only after another Init.
 */
#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <string>

namespace QuillfenSDK::BrindleLink {

void LevelGoalView::OnEnable()
{
    RequiredReference(m_Collection, *this, "m_Collection").Add(this);
    m_OnSelectedTypeChanged =
        RequiredReference(m_SelectedType, *this, "m_SelectedType").OnValueChanged.Subscribe(this, &LevelGoalView::onSelectedTypeChanged);
}

void LevelGoalView::OnDisable()
{
    // A missing collection is skipped here rather than reported, so the two resets below still
    // run.
    if (auto* collection = m_Collection.Get()) {
        collection->Remove(this);
    }
    m_OnSelectedTypeChanged.Reset();
    m_OnRequiredAmountChanged.Reset();
}

void LevelGoalView::Init(std::shared_ptr<LevelGoal> i_LevelGoal)
{
    auto& icon = RequiredReference(m_IconImage, *this, "m_IconImage");
    auto& tick = RequiredReference(m_Tick, *this, "m_Tick");
    RequiredReference(m_RequiredAmountText, *this, "m_RequiredAmountText");
    if (!i_LevelGoal) {
        throw engine::MissingReferenceError("'" + GetSceneObject().GetName() + "': Init without a goal");
    }
    // A slot bound again follows only its new goal.
    m_OnRequiredAmountChanged.Reset();
    // Must come before onRequiredAmountChanged below, which turns the tick on again at once if the
    // new goal's amount is already 0.
    tick.SetActive(false);
    m_LevelGoal = std::move(i_LevelGoal);
    m_GoalAchieved = false;
    const CollectableType* type = m_LevelGoal->GetType().Get();
    icon.SetSprite(type ? type->GetIcon() : engine::Ref<engine::Sprite>());
    IntVariable& amount = m_LevelGoal->GetRequiredAmount();
    onRequiredAmountChanged(amount.GetValue());
    m_OnRequiredAmountChanged = amount.OnValueChanged.Subscribe(this, &LevelGoalView::onRequiredAmountChanged);
}

void LevelGoalView::onRequiredAmountChanged(int i_Value)
{
    // m_GoalAchieved makes this happen once per Init: for the amounts 2, 0, 1, 0 OnGoalAchieved
    // fires at the first 0, and the tick stays on when the number returns to 1.
    if (i_Value == 0 && !m_GoalAchieved) {
        if (auto* tick = m_Tick.Get()) {
            tick->SetActive(true);
        }
        m_GoalAchieved = true;
        OnGoalAchieved.Invoke();
    }
    if (auto* text = m_RequiredAmountText.Get()) {
        text->GetSceneObject().SetActive(i_Value > 0);
        text->SetText(std::to_string(i_Value));
    }
    OnTextChanged.Invoke();
}

void LevelGoalView::onSelectedTypeChanged(engine::Ref<TypeBase> i_Type)
{
    // Testing i_Type first keeps an empty selection from lighting up a goal that has no type; a
    // view without a goal counts as deselected.
    if (m_LevelGoal && i_Type.IsSet() && i_Type == engine::Ref<TypeBase>(m_LevelGoal->GetType())) {
        OnTypeSelected.Invoke();
    } else {
        OnTypeDeselected.Invoke();
    }
}

engine::Vector3 LevelGoalView::GetIconPosition() const
{
    const auto& icon = RequiredReference(m_IconImage, *this, "m_IconImage");
    const auto* rect = icon.GetComponent<engine::RectTransform>();
    if (!rect) {
        throw engine::MissingReferenceError("'" + GetSceneObject().GetName() + "': m_IconImage has no RectTransform");
    }
    return rect->GetWorldCenter();
}

} // namespace QuillfenSDK::BrindleLink
