/*
 * Runs a boost's purchase page through events: m_OpenPageEvent leads to Open, the button's
 * OnPurchase to onPurchased, and its OnInteractionChanged to the not-enough-coins hint. All three
 * subscriptions sit in m_Listening and last while the component is enabled. A purchase adds the
 * uses, verifies them, announces the boost and ends in Close.
 */
#include "Project_Specific/Scripts/UI/Views/BoostPurchasePage.h"

#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Other/TextOverride.h"

#include <stdexcept>
#include <string>

namespace QuillfenSDK::BrindleLink {

void BoostPurchasePage::OnEnable()
{
    auto& button = RequiredReference(m_PurchaseButton, *this, "m_PurchaseButton");
    // The results are not used: these two checks make a missing reference fail on enabling rather
    // than at the first opening or purchase.
    RequiredReference(m_Page, *this, "m_Page");
    RequiredReference(m_Boost, *this, "m_Boost");
    m_Listening += RequiredReference(m_OpenPageEvent, *this, "m_OpenPageEvent").Subscribe(this, &BoostPurchasePage::Open);
    m_Listening += button.OnPurchase.Subscribe(this, &BoostPurchasePage::onPurchased);
    m_Listening += button.OnInteractionChanged.Subscribe(this, &BoostPurchasePage::onAffordableChanged);
}

void BoostPurchasePage::Open()
{
    auto& page = RequiredReference(m_Page, *this, "m_Page");
    // Showing the page enables its button, which greys itself by the coins.
    m_Open = true;
    page.SetActive(true);
    // Sets the hint by hand, so it is right on opening even if the button's state does not change
    // and no event comes.
    onAffordableChanged(RequiredReference(m_PurchaseButton, *this, "m_PurchaseButton").HasEnoughResource());
    OnOpen.Invoke();
}

void BoostPurchasePage::Close()
{
    auto& page = RequiredReference(m_Page, *this, "m_Page");
    m_Open = false;
    if (m_HidePageOnClose) {
        page.SetActive(false);
    }
    OnClose.Invoke();
}

void BoostPurchasePage::onAffordableChanged(bool i_Affordable)
{
    if (auto* reason = m_NotEnoughCoins.Get()) {
        reason->SetActive(!i_Affordable);
    }
    if (auto* text = m_NotEnoughCoinsText.Get(); text && !i_Affordable) {
        TextOverride::Show(*text, RequiredReference(m_PurchaseButton, *this, "m_PurchaseButton").GetMissingAmount(), {},
                           m_NotEnoughCoinsFormat);
    }
}

void BoostPurchasePage::onPurchased(int i_Amount)
{
    BoostBase* boost = RequiredReference(m_Boost, *this, "m_Boost").GetValue().Get();
    if (!boost) {
        throw engine::MissingReferenceError("'" + OwnerName(*this) + "': a purchase without a boost on the page; nothing was spent");
    }
    const int before = boost->RemainingUses.GetValue();
    boost->AddUses();
    const int after = boost->RemainingUses.GetValue();
    // A throw here stops the method before Purchase, the event and Close. With 1 use left and 3
    // bought, after must be 4; a boost that stopped at 2 took 1 of the 3 and ends here.
    if (after != before + i_Amount) {
        throw std::runtime_error("'" + boost->GetName() + "' took " + std::to_string(after - before) + " of the " +
                                 std::to_string(i_Amount) + " uses bought; nothing was spent");
    }
    boost->Purchase();
    if (auto* event = m_OnBoostPurchaseEvent.Get()) {
        event->Raise(boost);
    }
    Close();
}

} // namespace QuillfenSDK::BrindleLink
