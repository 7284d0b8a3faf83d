#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Runtime_Scriptable_Variable_Accessors/Base/RuntimeScriptableVariableAccessorBase.h"

namespace QuillfenSDK::BrindleLink {

// Lets wiring buy or add uses to the boost a variable holds (the one on the
// purchase page) or to a boost passed along by a callback list.
class BoostRuntimeScriptableVariableAccessor : public RuntimeScriptableVariableAccessorBase<engine::Ref<BoostBase>> {
public:
    void Purchase() { Purchase(Variable->GetValue()); }
    void Purchase(engine::Ref<BoostBase> i_Value) { i_Value->Purchase(); }
    void AddUses() { AddUses(Variable->GetValue()); }
    void AddUses(engine::Ref<BoostBase> i_Value) { i_Value->AddUses(); }
};

} // namespace QuillfenSDK::BrindleLink
