/*
 * Keeps the object's own transform in a runtime collection; the base takes it directly, without a
 * component search.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/Base/RuntimeScriptableCollectionAppenderBase.h"

namespace QuillfenSDK {

class TransformRuntimeScriptableCollectionAppender : public RuntimeScriptableCollectionAppenderBase<engine::Ref<engine::Transform>> {};

} // namespace QuillfenSDK
