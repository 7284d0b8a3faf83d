#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Logic/Comparers/Base/ComparerBase.h"

namespace QuillfenSDK {

// Whether an object is active in the scene (itself and all its parents); a
// destroyed or unset object counts as inactive.
class SceneObjectActiveStateComparer : public ComparerBase<engine::Ref<engine::SceneObject>, bool> {
public:
    std::span<const eComparisonMethod> GetLimitedEnumValues() const override { return kEqualityMethods; }

protected:
    bool Equals(const engine::Ref<engine::SceneObject>& i_Object, const bool& i_Active) const override
    {
        return (i_Object && i_Object->IsActiveInHierarchy()) == i_Active;
    }
};

} // namespace QuillfenSDK
