/*
 * Instantiates the shared runtime collection for references to transforms, with no queries or
 * state of its own.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

namespace QuillfenSDK {

class TransformRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<engine::Transform>> {};

} // namespace QuillfenSDK
