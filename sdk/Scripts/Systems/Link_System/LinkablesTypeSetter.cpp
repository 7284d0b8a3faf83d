/*
 * Searches the list afresh on every add, remove and clear notification instead of tracking single
 * changes, so removing the ball that set the type lets the next typed one take over.
 */
#include "sdk/Scripts/Systems/Link_System/LinkablesTypeSetter.h"

#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void LinkablesTypeSetter::OnEnable()
{
    auto& linked = RequiredReference(m_Collection, *this, "m_Collection");
    RequiredReference(m_TypeVariable, *this, "m_TypeVariable");
    m_Listening += linked.OnItemAdded.Subscribe(this, &LinkablesTypeSetter::onChanged);
    m_Listening += linked.OnItemRemoved.Subscribe(this, &LinkablesTypeSetter::onChanged);
    m_Listening += linked.OnCleared.Subscribe(this, &LinkablesTypeSetter::refresh);
    // Balls listed before the subscriptions were made sent no notification here, so the variable
    // is brought up to date once by hand.
    refresh();
}

void LinkablesTypeSetter::OnDisable()
{
    m_Listening.Reset();
    if (auto* variable = m_TypeVariable.Get(); variable && variable->GetValue().IsSet()) {
        variable->ReleaseValue();
    }
}

void LinkablesTypeSetter::refresh()
{
    // Stays unset when no ball has a type, and comparing it below then clears a type left from
    // before.
    engine::Ref<TypeBase> type;
    for (const engine::Ref<LinkableObject>& ball : m_Collection->Items) {
        if (ball.IsSet() && ball->GetType().IsSet()) {
            type = ball->GetType();
            break;
        }
    }
    auto& variable = RequiredReference(m_TypeVariable, *this, "m_TypeVariable");
    if (variable.GetValue() != type) {
        variable.SetValue(type);
    }
}

} // namespace QuillfenSDK
