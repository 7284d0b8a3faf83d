#pragma once

#include "Project_Specific/Scripts/Spawners/LevelGoalViewSpawner.h"
#include "content/EffectTemplates.h"
#include "content/GameData.h"
#include "content/SharedAssets.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <vector>

namespace BrindleLink::Content {

// The goal bar at the top of the screen (a rounded panel, and one slot per
// goal of the goal list laid out in a row over it), and the template of the
// two spawners of collected balls that each level holds: a ball an open goal
// still needs flies to its slot (raising the landed-ball event there), any
// other breaks into fragments.
struct GoalBar {
    static GoalBar Build(engine::Engine& io_Engine, const GameData& i_Data, SharedAssets& io_Shared,
                         const EffectTemplates& i_Effects,
                         const std::vector<engine::Ref<QuillfenSDK::CollectableType>>& i_Types);

    engine::Ref<engine::RectTransform> panel;
    engine::Ref<QuillfenSDK::BrindleLink::LevelGoalViewSpawner> slots;
    engine::Ref<engine::Template> collectedBalls;
};

} // namespace BrindleLink::Content
