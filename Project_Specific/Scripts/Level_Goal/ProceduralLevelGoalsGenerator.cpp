/*
 * Draws a level's goals from curves evaluated at its index, and checks those curves when data is
 * loaded. GetProceduralLevelGoals uses one seeded generator for everything, so its results depend
 * on the order of the draws as well as on the data. LoadFromJson fills the fields and then calls
 * Validate, which establishes the ranges the draws rely on. Code that sets the public fields
 * directly has to call Validate itself to get the same guarantee.
 */
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"

#include "engine/core/Errors.h"
#include "engine/data/JsonNode.h"
#include "sdk/Scripts/Other/SeededRandom.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace QuillfenSDK::BrindleLink {

std::vector<std::shared_ptr<LevelGoal>> ProceduralLevelGoalsGenerator::GetProceduralLevelGoals(int i_LevelIndex) const
{
    // The draw order is count, then type and amount for each goal. Adding, removing or swapping a
    // draw changes the goals of existing levels.
    SeededRandom random(i_LevelIndex);
    // A copy, because picked types are erased from it while the asset's own list must stay whole.
    std::vector<engine::Ref<CollectableType>> candidates = m_GoalTypes;
    // The upper bound of Next is exclusive, hence the + 1: limits of 2 and 4 call Next(2, 5) and
    // yield 2, 3 or 4.
    const int count = random.Next(m_MinGoals.GetValue(i_LevelIndex), m_MaxGoals.GetValue(i_LevelIndex) + 1);
    const int minAmount = m_MinGoalRequirement.GetValue(i_LevelIndex);
    const int maxAmount = m_MaxGoalRequirement.GetValue(i_LevelIndex);

    std::vector<std::shared_ptr<LevelGoal>> goals;
    // Validated data never asks for more goals than types; unvalidated data
    // gets one goal per type rather than a draw from an empty list.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto picked = candidates.begin() + random.Next(0, static_cast<int>(candidates.size()));
        // The + 1 cannot overflow, since GetValue never returns more than 2147483520.
        const int amount = random.Next(minAmount, maxAmount + 1);
        goals.push_back(std::make_shared<LevelGoal>(*picked, IntVariable(amount)));
        // Erasing keeps types unique within a level. It comes last because it invalidates picked,
        // which is still read above.
        candidates.erase(picked);
    }
    return goals;
}

void ProceduralLevelGoalsGenerator::LoadFromJson(const engine::JsonNode& i_Data, const engine::AssetLibrary& i_Assets)
{
    m_GoalTypes.clear();
    for (const engine::JsonNode& name : i_Data["goalTypes"].Elements()) {
        auto* type = i_Assets.Find<CollectableType>(name.AsString());
        if (type == nullptr) {
            name.Fail("no ball type named '" + name.AsString() + "' is loaded");
        }
        m_GoalTypes.emplace_back(type);
    }
    m_MinGoals = IntCurveValue::FromJson(i_Data["minGoals"]);
    m_MaxGoals = IntCurveValue::FromJson(i_Data["maxGoals"]);
    m_MinGoalRequirement = IntCurveValue::FromJson(i_Data["minGoalRequirement"]);
    m_MaxGoalRequirement = IntCurveValue::FromJson(i_Data["maxGoalRequirement"]);
    // The fields are already overwritten here, so a failed validation leaves the new data in
    // place, not the old.
    Validate(i_Data.GetSource());
}

void ProceduralLevelGoalsGenerator::Validate(const std::string& i_Source) const
{
    for (std::size_t i = 0; i < m_GoalTypes.size(); ++i) {
        const std::string field = "goalTypes[" + std::to_string(i) + "]";
        if (!m_GoalTypes[i]) {
            throw engine::DataError(i_Source, field, "is not set");
        }
        // A second goal of one type would never count down: balls go to the first.
        if (std::find(m_GoalTypes.begin(), m_GoalTypes.begin() + static_cast<std::ptrdiff_t>(i), m_GoalTypes[i]) !=
            m_GoalTypes.begin() + static_cast<std::ptrdiff_t>(i)) {
            throw engine::DataError(i_Source, field, "repeats '" + m_GoalTypes[i]->GetName() + "'");
        }
    }

    const struct {
        const char* name;
        const IntCurveValue& curve;
    } curves[] = {{"minGoals", m_MinGoals},
                  {"maxGoals", m_MaxGoals},
                  {"minGoalRequirement", m_MinGoalRequirement},
                  {"maxGoalRequirement", m_MaxGoalRequirement}};
    // Every curve is constant before its first and after its last curve
    // level, so checking the levels up to the latest of those covers them all.
    int lastLevel = 0;
    for (const auto& entry : curves) {
        for (const auto& [limit, value] : {std::pair{"curveMin", entry.curve.m_CurveMin}, std::pair{"curveMax", entry.curve.m_CurveMax}}) {
            // Rejecting large levels before the sweep below bounds it to at most 1,000,001 passes.
            if (value > kHighestCheckedLevel) {
                throw engine::DataError(i_Source, std::string(entry.name) + "." + limit,
                                        "level " + std::to_string(value) + " is beyond the highest supported level " +
                                            std::to_string(kHighestCheckedLevel));
            }
            // Starting from 0 means negative curve levels still leave level 0 to be checked.
            lastLevel = std::max(lastLevel, value);
        }
    }

    const auto fail = [&](const char* i_Field, int i_Level, const std::string& i_Problem) {
        throw engine::DataError(i_Source, i_Field, "at level index " + std::to_string(i_Level) + ": " + i_Problem);
    };
    const int typeCount = static_cast<int>(m_GoalTypes.size());
    for (int level = 0; level <= lastLevel; ++level) {
        const int minGoals = m_MinGoals.GetValue(level);
        const int maxGoals = m_MaxGoals.GetValue(level);
        const int minAmount = m_MinGoalRequirement.GetValue(level);
        const int maxAmount = m_MaxGoalRequirement.GetValue(level);
        // Together the three goal count checks give 0 <= minGoals <= maxGoals <= typeCount. With
        // an empty type list only counts of 0 pass, and such a level has no goals.
        if (minGoals < 0) {
            fail("minGoals", level, "is " + std::to_string(minGoals) + ", below 0");
        }
        if (maxGoals > typeCount) {
            fail("maxGoals", level, "is " + std::to_string(maxGoals) + ", more than the " + std::to_string(typeCount) + " goal types");
        }
        if (minGoals > maxGoals) {
            fail("minGoals", level, "is " + std::to_string(minGoals) + ", above maxGoals " + std::to_string(maxGoals));
        }
        if (minAmount > maxAmount) {
            fail("minGoalRequirement", level,
                 "is " + std::to_string(minAmount) + ", above maxGoalRequirement " + std::to_string(maxAmount));
        }
        // Counted in 64 bits because the span itself can exceed int: from -1000 to 2147483520
        // there are 2147484521 amounts, more than the limit of 2147483647, so that range is
        // refused.
        if (std::int64_t{maxAmount} - minAmount + 1 > std::numeric_limits<std::int32_t>::max()) {
            fail("maxGoalRequirement", level, "spans more amounts than a draw can take");
        }
    }
}

} // namespace QuillfenSDK::BrindleLink
