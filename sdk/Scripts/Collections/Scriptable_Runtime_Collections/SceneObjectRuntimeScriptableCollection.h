#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

namespace QuillfenSDK {

class SceneObjectRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<engine::SceneObject>> {};

} // namespace QuillfenSDK
