#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/Base/RuntimeScriptableCollectionAppenderBase.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"

namespace QuillfenSDK {

// Puts a level button into the map's button list (the chain only reads that list).
class LevelDataViewRuntimeScriptbleCollectionAppender : public RuntimeScriptableCollectionAppenderBase<engine::Ref<LevelDataView>> {};

} // namespace QuillfenSDK
