/*
 * Checks which callbacks an IntVariable makes when it is assigned, in which order, and what value
 * it keeps. Both tables work alike: a case configures a fresh variable, hooks its callbacks to one
 * CallLog, assigns the values in turn and compares the whole log, so order and repeats are tested
 * too. Limits are applied first, and milestones and the change callback see the limited value. The
 * last tests cover a callback that assigns again and construction from a value.
 */
#include "sdk/Scripts/Variables/Variables/IntVariable.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <climits>
#include <optional>

namespace QuillfenSDK {
namespace {

using Log = std::vector<std::string>;

struct LimitCase {
    const char* name;
    friend void PrintTo(const LimitCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    // An empty optional means the limit is switched off, which differs from a limit of 0.
    std::optional<int> min;
    std::optional<int> max;
    std::vector<int> assignments;
    int expected;
    Log calls;
};

class IntVariableLimits : public testsupport::EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(IntVariableLimits, ClampsAndCallsLimitCallbacksBeforeTheChange)
{
    const LimitCase& c = GetParam();
    IntVariable variable;
    variable.m_HasMinLimit = c.min.has_value();
    variable.m_MinLimit = c.min.value_or(0);
    variable.m_HasMaxLimit = c.max.has_value();
    variable.m_MaxLimit = c.max.value_or(0);
    testsupport::CallLog log;
    log.Record(variable.m_OnMinLimitReached, "min");
    log.Record(variable.m_OnMaxLimitReached, "max");
    log.Record(variable.OnValueChanged, "changed");

    for (int value : c.assignments) {
        variable.SetValue(value);
    }

    EXPECT_EQ(variable.GetValue(), c.expected);
    EXPECT_EQ(log.Entries(), c.calls);
}

// Reaching a limit counts as well as passing it, so with a minimum of 0 both 0 and -1 log min.
// With the limits inverted to 10 and 5, only one is applied: 7 is under 10 and becomes 10, 20 is
// not and is cut to 5. With both at 3, assigning 1 gives 3, which reaches the two of them.
INSTANTIATE_TEST_SUITE_P(Cases, IntVariableLimits, ::testing::Values(
    LimitCase{"NoLimitsKeepsExtremes", {}, {}, {INT_MIN, INT_MAX}, INT_MAX, {"changed:" + std::to_string(INT_MIN), "changed:" + std::to_string(INT_MAX)}},
    LimitCase{"SameValueTwiceNotifiesTwice", {}, {}, {3, 3}, 3, {"changed:3", "changed:3"}},
    LimitCase{"BelowMinimumKeepsMinimum", 0, {}, {-5}, 0, {"min:0", "changed:0"}},
    LimitCase{"AtMinimumAgainCallsAgain", 0, {}, {0, -1}, 0, {"min:0", "changed:0", "min:0", "changed:0"}},
    LimitCase{"AboveMaximumKeepsMaximum", {}, 10, {12}, 10, {"max:10", "changed:10"}},
    LimitCase{"InsideLimitsCallsNoLimit", 0, 10, {4}, 4, {"changed:4"}},
    LimitCase{"InvertedLimitsBetweenGoesToMinimum", 10, 5, {7}, 10, {"min:10", "changed:10"}},
    LimitCase{"InvertedLimitsAboveGoesToMaximum", 10, 5, {20}, 5, {"max:5", "changed:5"}},
    LimitCase{"EqualLimitsCallBoth", 3, 3, {1}, 3, {"min:3", "max:3", "changed:3"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

struct MilestoneCase {
    const char* name;
    friend void PrintTo(const MilestoneCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<int> milestoneValues;
    std::vector<int> assignments;
    std::optional<int> minLimit;
    Log calls;
};

class IntVariableMilestones : public testsupport::EngineTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(IntVariableMilestones, FireOnceOnAnExactValidatedValue)
{
    const MilestoneCase& c = GetParam();
    IntVariable variable;
    variable.m_HasMinLimit = c.minLimit.has_value();
    variable.m_MinLimit = c.minLimit.value_or(0);
    testsupport::CallLog log;
    for (int target : c.milestoneValues) {
        IntValueMilestone milestone;
        milestone.Value = target;
        variable.m_ValueMilestones.push_back(milestone);
    }
    // Hooked up only after the vector is complete, because push_back may move its elements while
    // it grows.
    for (std::size_t i = 0; i < variable.m_ValueMilestones.size(); ++i) {
        log.Record(variable.m_ValueMilestones[i].m_OnMilestoneReached, "milestone" + std::to_string(i));
    }
    log.Record(variable.OnValueChanged, "changed");

    for (int value : c.assignments) {
        variable.SetValue(value);
    }

    EXPECT_EQ(log.Entries(), c.calls);
}

// A milestone needs the exact value: going from 4 to 6 passes 5 silently, the first 5 fires it and
// the second doesn't. -3 fires the milestone at 0 since the minimum raises it to 0 first.
INSTANTIATE_TEST_SUITE_P(Cases, IntVariableMilestones, ::testing::Values(
    MilestoneCase{"JumpingOverDoesNotFire", {5}, {4, 6, 5, 5}, {}, {"changed:4", "changed:6", "milestone0", "changed:5", "changed:5"}},
    MilestoneCase{"SeveralFireInArrayOrder", {2, 2}, {2}, {}, {"milestone0", "milestone1", "changed:2"}},
    MilestoneCase{"ValidatedValueCounts", {0}, {-3}, 0, {"milestone0", "changed:0"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST(IntVariableMilestone, ReassigningFromItsCallbackDoesNotFireAgain)
{
    IntVariable variable;
    variable.m_ValueMilestones.resize(1);
    variable.m_ValueMilestones[0].Value = 1;
    int fired = 0;
    variable.m_ValueMilestones[0].m_OnMilestoneReached.BindCall(variable, [&] {
        ++fired;
        // Assigns the milestone's own value from inside its callback; unless the milestone is
        // marked as reached before the call, this would recurse without end.
        variable.SetValue(1);
    });
    variable.SetValue(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(variable.m_ValueMilestones[0].IsMilestoneReached());
}

TEST(IntVariableConstruction, ValueConstructorKeepsTheValue)
{
    IntVariable variable(42);
    EXPECT_EQ(variable.GetValue(), 42);
    EXPECT_EQ(variable.m_Value, 42);
}

} // namespace
} // namespace QuillfenSDK
