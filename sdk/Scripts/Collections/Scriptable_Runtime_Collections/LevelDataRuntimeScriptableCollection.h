/*
 * Keeps a runtime list of level data references; the base class refuses a reference already held
 * and announces changes.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Level_Data/Base/LevelDataBase.h"

namespace QuillfenSDK {

class LevelDataRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<LevelDataBase>> {};

} // namespace QuillfenSDK
