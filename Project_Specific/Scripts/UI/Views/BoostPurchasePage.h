#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/Variables/Runtime_Scriptable_Variables/BoostRuntimeScriptableVariable.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"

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
// and the page closes.
class BoostPurchasePage : public engine::Component {
public:
    engine::Ref<Event> m_OpenPageEvent;
    engine::Ref<engine::SceneObject> m_Page;
    engine::Ref<BoostRuntimeScriptableVariable> m_Boost;
    engine::Ref<PurchaseButton> m_PurchaseButton;
    engine::Ref<engine::SceneObject> m_NotEnoughCoins;
    engine::Ref<BoostEvent> m_OnBoostPurchaseEvent;
    engine::CallbackList<> OnOpen;
    engine::CallbackList<> OnClose;

    void Open();
    void Close();
    bool IsOpen() const { return m_Page.IsSet() && m_Page->IsActiveSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }

private:
    void onPurchased(int i_Amount);
    void onAffordableChanged(bool i_Affordable);

    engine::Subscriptions m_Listening; // while enabled
};

} // namespace QuillfenSDK::BrindleLink
