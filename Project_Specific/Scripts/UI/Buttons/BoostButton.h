#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/IntScriptableVariableComparer.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"

namespace QuillfenSDK::BrindleLink {

// The button of one boost: its icon, the uses left (a badge while there are
// any, a purchase sign otherwise), a cancel sign instead of both while the
// boost is selected, and a lock label with the unlock level, whose look the
// level comparer drives. A click presses the boost (TrySelect); disabling
// the button cancels a pending selection.
class BoostButton : public Button {
public:
    engine::Ref<engine::UIImage> m_IconImage;
    engine::Ref<engine::TextLabel> m_Text;
    engine::Ref<engine::SceneObject> m_RemainingUses;
    engine::Ref<engine::SceneObject> m_PurchaseIcon;
    engine::Ref<engine::SceneObject> m_CancelIcon;
    engine::Ref<engine::SceneObject> m_RemainingUsesAndPurchaseButtonContainer;
    engine::Ref<IntScriptableVariableComparer> m_LevelComparer;
    engine::Ref<engine::TextLabel> m_LockText;

    // The boost shown; none until Init.
    const engine::Ref<BoostBase>& GetBoost() const { return m_Boost; }

    // Binds the button to a boost for the rest of its life.
    void Init(engine::Ref<BoostBase> i_Boost);
    void Click() override;

protected:
    void OnDisable() override;

private:
    void updateText(int i_Value);
    void enableCancelButton() { showCancel(true); }
    void disableCancelButton() { showCancel(false); }
    void showCancel(bool i_Show);

    engine::Ref<BoostBase> m_Boost;
    engine::Subscriptions m_BoostListening; // from Init until destroyed
};

} // namespace QuillfenSDK::BrindleLink
