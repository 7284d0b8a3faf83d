/*
 * Keeps the object's CollectableObject component in a runtime collection; without such a component
 * the item is an unset reference.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/Base/RuntimeScriptableCollectionAppenderBase.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"

namespace QuillfenSDK {

class CollectableObjectRuntimeScriptableCollectionAppender : public RuntimeScriptableCollectionAppenderBase<engine::Ref<CollectableObject>> {};

} // namespace QuillfenSDK
