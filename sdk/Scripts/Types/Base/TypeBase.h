#pragma once

#include "engine/core/Asset.h"

namespace QuillfenSDK {

// A kind of thing, identified by its asset: two things are of the same type
// exactly when they refer to the same type asset.
class TypeBase : public engine::Asset {
public:
    using engine::Asset::Asset;
    ~TypeBase() override = 0;
};

inline TypeBase::~TypeBase() = default;

} // namespace QuillfenSDK
