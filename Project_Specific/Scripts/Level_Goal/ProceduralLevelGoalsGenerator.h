#pragma once

#include "Project_Specific/Scripts/Level_Goal/IntCurveValue.h"
#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Types/CollectableType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class JsonNode;
}

namespace QuillfenSDK::BrindleLink {

// Derives a level's goals from its index alone, so a level always has the
// same goals while the data is unchanged: a goal count, then for each goal a
// type not yet used and an amount, all drawn from a generator seeded with
// the level index.
class ProceduralLevelGoalsGenerator : public engine::Asset {
public:
    std::vector<engine::Ref<CollectableType>> m_GoalTypes;
    IntCurveValue m_MinGoals;
    IntCurveValue m_MaxGoals;
    IntCurveValue m_MinGoalRequirement;
    IntCurveValue m_MaxGoalRequirement;

    // New goals with new counters on every call.
    std::vector<std::shared_ptr<LevelGoal>> GetProceduralLevelGoals(int i_LevelIndex) const;

    // Reads {goalTypes, minGoals, maxGoals, minGoalRequirement,
    // maxGoalRequirement}; goalTypes names CollectableType assets of
    // i_Assets. Validates what it read (see Validate).
    void LoadFromJson(const engine::JsonNode& i_Data, const engine::AssetLibrary& i_Assets);

    // Throws engine::DataError, naming i_Source and the field, unless every
    // level index has a goal count within [0, number of goal types], a
    // minimum at most its maximum and requirement ranges that a draw can
    // take; the goal types must be set and different from each other.
    void Validate(const std::string& i_Source) const;

    // Curves are checked level by level up to their last curve level, which
    // may not lie beyond this.
    static constexpr int kHighestCheckedLevel = 1'000'000;
};

} // namespace QuillfenSDK::BrindleLink
