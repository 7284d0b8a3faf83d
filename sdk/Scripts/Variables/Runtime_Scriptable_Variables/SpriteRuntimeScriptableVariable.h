/*
 * A shared sprite reference that code swaps at run time; releasing it announces an empty one.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class SpriteRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<engine::Sprite>> {};

} // namespace QuillfenSDK
