/*
 * Keeps the object's LinkableObject component in a runtime collection, found by the base's search
 * through all its components.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/Base/RuntimeScriptableCollectionAppenderBase.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

namespace QuillfenSDK {

class LinkableObjectRuntimeScriptableCollectionAppender : public RuntimeScriptableCollectionAppenderBase<engine::Ref<LinkableObject>> {};

} // namespace QuillfenSDK
