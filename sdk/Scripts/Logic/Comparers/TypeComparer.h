#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Logic/Comparers/Base/ComparerBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

// Two types are the same exactly when they are the same asset; two unset ones count as the same.
class TypeComparer : public ComparerBase<engine::Ref<TypeBase>, engine::Ref<TypeBase>> {
public:
    std::span<const eComparisonMethod> GetLimitedEnumValues() const override { return kEqualityMethods; }

protected:
    bool Equals(const engine::Ref<TypeBase>& i_Original, const engine::Ref<TypeBase>& i_Compare) const override
    {
        return i_Original == i_Compare;
    }
};

} // namespace QuillfenSDK
