#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/Base/RuntimeScriptableCollectionAppenderBase.h"

namespace QuillfenSDK {

class SceneObjectRuntimeScriptableCollectionAppender : public RuntimeScriptableCollectionAppenderBase<engine::Ref<engine::SceneObject>> {
public:
    // The object always goes last: the insert settings do not apply to it.
    void Append() override { Collection->Add(getItem()); }
};

} // namespace QuillfenSDK
