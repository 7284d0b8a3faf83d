#pragma once

#include "Project_Specific/Scripts/Variables/Runtime_Scriptable_Variables/BoostRuntimeScriptableVariable.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/render/Sprite.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SpriteRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/StringRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include <string>

namespace QuillfenSDK::BrindleLink {

// A one-shot power with a number of uses, bought in packs with coins. At most
// one boost is selected at a time, shared through m_SelectedBoost; a press on
// a boost without uses hands it to the purchase page instead of selecting it.
// Concrete boosts start their effect once selected and call Use() when it is
// over.
class BoostBase : public engine::Asset {
public:
    std::string DisplayName;
    engine::Ref<engine::Sprite> Icon;
    IntVariable RemainingUses;
    int PurchasePrice = 0;
    int PurchaseAmount = 0;
    engine::Ref<BoostRuntimeScriptableVariable> m_SelectedBoost;
    engine::Ref<TransformRuntimeScriptableVariable> LevelTransform;
    std::string m_BoostPurchaseDescription;
    engine::Ref<StringRuntimeScriptableVariable> m_PurchaseBoostDescription;
    engine::Ref<SpriteRuntimeScriptableVariable> m_PurchaseBoostIcon;
    engine::Ref<IntRuntimeScriptableVariable> m_PurchaseBoostPrice;
    engine::Ref<IntRuntimeScriptableVariable> m_PurchaseBoostAmount;
    engine::Ref<StringRuntimeScriptableVariable> m_PurchaseBoostName;
    engine::Ref<BoostRuntimeScriptableVariable> m_PurchaseBoost;
    engine::Ref<Event> m_OpenBoostPurchasePageEvent;
    // One-based level number from which the boost is offered.
    int UnlockLevel = 0;
    engine::CallbackList<> OnSelect;
    engine::CallbackList<> OnDeselect;
    engine::CallbackList<> OnUseInitiated;
    engine::CallbackList<> OnUse;
    engine::CallbackList<engine::Ref<BoostBase>> OnPurchase;

    // Unloading a boost drops the shared selection, so no freed boost stays selected.
    ~BoostBase() override;

    bool HasRemainingUses() const { return RemainingUses.GetValue() > 0; }
    bool GetIsEffectActive() const { return IsEffectActive; }

    // The player's press on the boost's button.
    void TrySelect();
    virtual void Deselect();
    void AddUses() { RemainingUses.SetValue(RemainingUses.GetValue() + PurchaseAmount); }
    // Announces a confirmed purchase; spending coins and adding uses are wired to it.
    void Purchase() { OnPurchase.Invoke(engine::Ref<BoostBase>(this)); }
    void TryUse();

protected:
    virtual void Select();
    // Spends one use once the effect has finished, then ends the selection.
    virtual void Use();

    bool IsEffectActive = false;

private:
    bool isSelected() const;
    void openPurchasePage();
};

} // namespace QuillfenSDK::BrindleLink
