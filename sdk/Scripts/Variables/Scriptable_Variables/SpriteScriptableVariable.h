/*
 * A shared sprite reference, empty until one is assigned, whose every assignment is announced.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

class SpriteScriptableVariable : public ScriptableVariableBase<engine::Ref<engine::Sprite>> {};

} // namespace QuillfenSDK
