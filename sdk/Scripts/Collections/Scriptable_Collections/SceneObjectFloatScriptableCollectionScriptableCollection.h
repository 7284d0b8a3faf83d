/*
 * Gives a list asset whose items refer to weighted template lists, so one asset can hold several
 * of them in order.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatPairScriptableCollection.h"

namespace QuillfenSDK {

class SceneObjectFloatScriptableCollectionScriptableCollection : public ScriptableCollectionBase<engine::Ref<SceneObjectFloatPairScriptableCollection>> {};

} // namespace QuillfenSDK
