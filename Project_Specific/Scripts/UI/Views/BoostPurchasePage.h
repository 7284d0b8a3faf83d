#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/Variables/Runtime_Scriptable_Variables/BoostRuntimeScriptableVariable.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"

#include <string>

namespace QuillfenSDK::BrindleLink {

// The purchase page of a boost without uses. It sits on an object that
// stays active and shows m_Page while open: opened by the boosts' page
// event (after they filled the page's variables, which views on the page
// show), closed by Close or by a purchase. Its PurchaseButton's price and
// amount are the page's variables; m_NotEnoughCoins (the reason, shown
// beside the greyed button) is active exactly while the price cannot be
// paid.
//
// A purchase adds the bought uses to the page's boost inside the button's
// store batch, so the coins and the uses are kept together: when the boost
// cannot take all the uses bought (no boost on the page, a limit of its
// uses) the purchase fails and nothing is spent. Then the boost announces
// it (OnPurchase), m_OnBoostPurchaseEvent carries it to the flying icon,
// and the page closes; whatever OnPurchase and the event lead to is still
// part of the purchase's batch.
//
// m_NotEnoughCoinsText (optional) says how many coins are missing:
// m_NotEnoughCoinsFormat with "{0}" replaced by that number. A page that
// leaves by itself (a fade wired to OnClose that ends by deactivating it)
// sets m_HidePageOnClose to false; it counts as closed from Close on.
class BoostPurchasePage : public engine::Component {
public:
    engine::Ref<Event> m_OpenPageEvent;
    engine::Ref<engine::SceneObject> m_Page;
    engine::Ref<BoostRuntimeScriptableVariable> m_Boost;
    engine::Ref<PurchaseButton> m_PurchaseButton;
    engine::Ref<engine::SceneObject> m_NotEnoughCoins;
    engine::Ref<engine::TextLabel> m_NotEnoughCoinsText;
    std::string m_NotEnoughCoinsFormat = "{0}";
    bool m_HidePageOnClose = true;
    engine::Ref<BoostEvent> m_OnBoostPurchaseEvent;
    engine::CallbackList<> OnOpen;
    engine::CallbackList<> OnClose;

    void Open();
    void Close();
    bool IsOpen() const { return m_Open && m_Page.IsSet() && m_Page->IsActiveSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }

private:
    void onPurchased(int i_Amount);
    void onAffordableChanged(bool i_Affordable);

    engine::Subscriptions m_Listening; // while enabled
    bool m_Open = false;
};

} // namespace QuillfenSDK::BrindleLink
