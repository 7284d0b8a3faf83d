/*
 * Init binds the button to a boost and fills in its signs; from then on the boost's own events
 * keep the uses and the cancel sign current. Clicks and disabling go the other way, from the
 * button to the boost. The listening is not tied to enabling, so a disabled button still follows
 * its boost.
 */
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"

#include "sdk/Scripts/Other/RequiredReference.h"

#include <string>

namespace QuillfenSDK::BrindleLink {

void BoostButton::Init(engine::Ref<BoostBase> i_Boost)
{
    // Every reference is checked before anything changes, since the handlers below use these
    // fields unchecked.
    BoostBase& boost = RequiredReference(i_Boost, *this, "the boost to show");
    auto& comparer = RequiredReference(m_LevelComparer, *this, "m_LevelComparer");
    auto& lock = RequiredReference(m_LockText, *this, "m_LockText");
    auto& icon = RequiredReference(m_IconImage, *this, "m_IconImage");
    for (const auto* field : {&m_RemainingUses, &m_PurchaseIcon, &m_CancelIcon, &m_RemainingUsesAndPurchaseButtonContainer}) {
        RequiredReference(*field, *this, "a sign of the button");
    }
    RequiredReference(m_Text, *this, "m_Text");
    m_BoostListening.Reset();
    m_Boost = i_Boost;
    // The compare value is one below the unlock level: unlock level 5 sets 4, so a strictly
    // greater test passes from level 5 on.
    comparer.SetCompareValue(boost.UnlockLevel - 1);
    lock.SetText("<size=150%>" + std::to_string(boost.UnlockLevel) + "</size><br>LVL");
    m_BoostListening += boost.RemainingUses.OnValueChanged.Subscribe(this, &BoostButton::updateText);
    m_BoostListening += boost.OnSelect.Subscribe(this, &BoostButton::enableCancelButton);
    m_BoostListening += boost.OnDeselect.Subscribe(this, &BoostButton::disableCancelButton);
    icon.SetSprite(boost.Icon);
    // Subscribing only brings later changes, so the current count is shown by hand.
    updateText(boost.RemainingUses.GetValue());
}

void BoostButton::Click()
{
    Button::Click();
    if (BoostBase* boost = m_Boost.Get()) {
        boost->TrySelect();
    }
}

void BoostButton::OnDisable()
{
    // No boost is bound before Init, so a button disabled earlier has nothing to deselect.
    if (BoostBase* boost = m_Boost.Get()) {
        boost->Deselect();
    }
}

void BoostButton::updateText(int i_Value)
{
    // Zero or less shows the purchase sign, so exactly one of the two is active.
    m_RemainingUses->SetActive(i_Value > 0);
    m_PurchaseIcon->SetActive(i_Value <= 0);
    m_Text->SetText(std::to_string(i_Value));
}

void BoostButton::showCancel(bool i_Show)
{
    m_CancelIcon->SetActive(i_Show);
    m_RemainingUsesAndPurchaseButtonContainer->SetActive(!i_Show);
}

} // namespace QuillfenSDK::BrindleLink
