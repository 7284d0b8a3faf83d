/*
 * Takes a boost from button press to spent use, with the selection held in the variable behind
 * m_SelectedBoost. TrySelect picks one of three outcomes: select, deselect or open the purchase
 * page. Select, Deselect and Use are virtual, so derived boosts add their own steps around these.
 * IsEffectActive makes TrySelect ignore presses until Deselect clears it.
 */
#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"

namespace QuillfenSDK::BrindleLink {

BoostBase::~BoostBase()
{
    if (m_SelectedBoost) {
        m_SelectedBoost->ReleaseValue();
    }
}

bool BoostBase::isSelected() const
{
    return m_SelectedBoost->GetValue().Get() == this;
}

void BoostBase::TrySelect()
{
    if (IsEffectActive) {
        return;
    }
    const engine::Ref<BoostBase> selected = m_SelectedBoost->GetValue();
    if (selected && selected.Get() != this) {
        return;
    }
    // Any selection that gets this far is this boost, so a second press cancels it without
    // spending a use.
    if (selected) {
        Deselect();
        return;
    }
    if (RemainingUses.GetValue() <= 0) {
        openPurchasePage();
        return;
    }
    Select();
}

void BoostBase::Deselect()
{
    if (isSelected()) {
        // Released before the callbacks run, so OnDeselect listeners no longer find this boost
        // selected.
        m_SelectedBoost->ReleaseValue();
        OnDeselect.Invoke();
    }
    IsEffectActive = false;
}

void BoostBase::TryUse()
{
    if (RemainingUses.GetValue() > 0) {
        Use();
    }
}

void BoostBase::Select()
{
    m_SelectedBoost->SetValue(engine::Ref<BoostBase>(this));
    OnSelect.Invoke();
}

void BoostBase::Use()
{
    OnUse.Invoke();
    // OnUse has already run with the old count: with 3 uses left its listeners read 3, and only
    // then does it become 2.
    RemainingUses.SetValue(RemainingUses.GetValue() - 1);
    Deselect();
}

void BoostBase::openPurchasePage()
{
    m_PurchaseBoostName->SetValue(DisplayName);
    m_PurchaseBoostDescription->SetValue(m_BoostPurchaseDescription);
    m_PurchaseBoostPrice->SetValue(PurchasePrice);
    m_PurchaseBoostAmount->SetValue(PurchaseAmount);
    m_PurchaseBoostIcon->SetValue(Icon);
    m_PurchaseBoost->SetValue(engine::Ref<BoostBase>(this));
    // Raised last, so the page finds every purchase value already filled in.
    if (m_OpenBoostPurchasePageEvent) {
        m_OpenBoostPurchasePageEvent->Raise();
    }
}

} // namespace QuillfenSDK::BrindleLink
