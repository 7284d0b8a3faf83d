#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Extensions/PositionQueries.h"

namespace QuillfenSDK {

class SceneObjectRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<engine::SceneObject>> {
public:
    // The mean world position of the listed objects; (0,0,0) and false when none is set.
    bool GetCenter(engine::Vector3& o_Center) const { return PositionQueries::GetMeanPosition(Items, o_Center); }
};

} // namespace QuillfenSDK
