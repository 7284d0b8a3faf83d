#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class SplineMoverModule;

// The track's mover, for components that put balls on the track.
class SplineMoverModuleRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<SplineMoverModule>> {};

} // namespace QuillfenSDK
