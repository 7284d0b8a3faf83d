#pragma once

#include "engine/core/Asset.h"

namespace QuillfenSDK {

// The data of one level; the game layer defines what a level holds.
class LevelDataBase : public engine::Asset {
public:
    using engine::Asset::Asset;
    ~LevelDataBase() override = 0;
};

inline LevelDataBase::~LevelDataBase() = default;

} // namespace QuillfenSDK
