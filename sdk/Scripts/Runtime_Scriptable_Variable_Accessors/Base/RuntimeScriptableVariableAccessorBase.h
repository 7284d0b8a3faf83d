#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

// Exposes a runtime variable to wiring; concrete accessors add typed setters.
template <class T>
class RuntimeScriptableVariableAccessorBase : public engine::Component {
public:
    engine::Ref<RuntimeScriptableVariableBase<T>> Variable;
};

} // namespace QuillfenSDK
