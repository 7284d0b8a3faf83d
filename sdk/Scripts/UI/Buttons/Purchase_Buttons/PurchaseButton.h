#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Spends m_Price of a resource (the coins) and reports m_Amount bought
// through OnPurchase. The spending and whatever OnPurchase does with the
// amount are one batch of store writes: the store keeps both or neither,
// and when a receiver fails the coins are given back before the failure
// goes on. While enabled the button is interactable exactly when the price
// can be paid, following the coins and the price.
class PurchaseButton : public Button {
public:
    engine::Ref<IntScriptableResource> m_AvailableResource;
    engine::Ref<IntRuntimeScriptableVariable> m_Price;
    engine::Ref<IntRuntimeScriptableVariable> m_Amount;
    engine::CallbackList<int> OnPurchase;

    // OnClick, then the purchase when it can be paid. Nothing is spent when
    // OnPurchase has no receiver or the price is negative (both wiring
    // faults, reported as MissingReferenceError and DataError).
    void Click() override;
    bool HasEnoughResource() const;
    // How much of the resource the price lacks (0 when it can be paid).
    int GetMissingAmount() const;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }

private:
    void refresh(int i_Ignored) { (void)i_Ignored; SetInteractable(HasEnoughResource()); }

    engine::Subscriptions m_Listening; // the coins and the price, while enabled
};

} // namespace QuillfenSDK
