/*
 * Sells an amount for a price and keeps the interactable flag in step with what can be paid. While
 * enabled, a change of coins or price runs refresh. Click tests the balance and the wiring before
 * any coin moves, then spends and invokes OnPurchase inside one store batch; a failure there
 * restores the coins and is rethrown.
 */
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"

#include "engine/core/Errors.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>
#include <limits>
#include <string>

namespace QuillfenSDK {

void PurchaseButton::OnEnable()
{
    auto& coins = RequiredReference(m_AvailableResource, *this, "m_AvailableResource").RemainingAmount;
    m_Listening += coins.OnValueChanged.Subscribe(this, &PurchaseButton::refresh);
    m_Listening += RequiredReference(m_Price, *this, "m_Price").OnValueChanged.Subscribe(this, &PurchaseButton::refresh);
    // Covers changes made while disabled, when nothing was subscribed.
    SetInteractable(HasEnoughResource());
}

bool PurchaseButton::HasEnoughResource() const
{
    return RequiredReference(m_AvailableResource, *this, "m_AvailableResource").RemainingAmount.GetValue() >=
           RequiredReference(m_Price, *this, "m_Price").GetValue();
}

int PurchaseButton::GetMissingAmount() const
{
    // Widened before subtracting, since a large price minus a negative balance can exceed int;
    // price 100 with 30 coins gives 70.
    const long long missing = static_cast<long long>(RequiredReference(m_Price, *this, "m_Price").GetValue()) -
                              RequiredReference(m_AvailableResource, *this, "m_AvailableResource").RemainingAmount.GetValue();
    return missing > 0 ? static_cast<int>(std::min<long long>(missing, std::numeric_limits<int>::max())) : 0;
}

void PurchaseButton::Click()
{
    Button::Click();
    // Tested here because Click can be called directly on a non-interactable button, and an
    // OnClick receiver may have changed the coins.
    if (!HasEnoughResource()) {
        return;
    }
    const int price = m_Price->GetValue();
    const int amount = RequiredReference(m_Amount, *this, "m_Amount").GetValue();
    // A negative price would add coins: 10 minus -5 is 15.
    if (price < 0) {
        throw engine::DataError("purchase button '" + OwnerName(*this) + "'", "m_Price",
                                std::to_string(price) + " is negative; nothing was bought");
    }
    if (OnPurchase.IsEmpty()) {
        throw engine::MissingReferenceError("'" + OwnerName(*this) + "': OnPurchase has no receiver, the " +
                                            std::to_string(amount) + " bought would go nowhere; nothing was spent");
    }
    IntVariable& coins = m_AvailableResource->RemainingAmount;
    const int before = coins.GetValue();
    try {
        // Declared inside the try block so that it is destroyed, and its writes undone, before the
        // catch body restores the coins.
        engine::KeyValueStore::Batch batch(engine::Engine::Current().GetStore());
        coins.SetValue(before - price);
        OnPurchase.Invoke(amount);
        batch.Commit();
    } catch (...) {
        // The store has undone the batch; coins kept in memory only, and the
        // views of both, follow it.
        if (coins.GetValue() != before) {
            coins.SetValue(before);
        } else {
            coins.TriggerOnValueChanged();
        }
        throw;
    }
}

} // namespace QuillfenSDK
