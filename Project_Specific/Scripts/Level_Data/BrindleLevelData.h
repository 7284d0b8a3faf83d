#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Level_Data/Base/LevelDataBase.h"

namespace QuillfenSDK::BrindleLink {

// A level of this game is its scene content; its goals come from the level number.
class BrindleLevelData : public LevelDataBase {
public:
    engine::Ref<engine::Template> LevelTemplate;
};

} // namespace QuillfenSDK::BrindleLink
