/*
 * A shared reference to level data; releasing it announces an empty reference, which observers
 * have to handle.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Level_Data/Base/LevelDataBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Base/RuntimeScriptableVariableBase.h"

namespace QuillfenSDK {

class LevelDataRuntimeScriptableVariable : public RuntimeScriptableVariableBase<engine::Ref<LevelDataBase>> {};

} // namespace QuillfenSDK
