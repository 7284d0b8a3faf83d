/*
 * Checks how level goals are generated, counted down and loaded from data. A generator turns a
 * level index into a list of goals, reading its limits from curves and drawing within them from a
 * random source seeded with the level. The goals collection then takes one ball at a time, lowers
 * the matching goal and raises the win event when none is left to achieve. Most tests use the
 * fixture's log, where achieved goals, value changes and wins land in one list, so the order
 * between them can be checked too.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Level_Goal/ProceduralLevelGoalsGenerator.h"
#include "engine/core/Errors.h"
#include "engine/data/JsonNode.h"
#include "sdk/Scripts/Other/SeededRandom.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

// With equal start and end there is nothing to interpolate, so the value is i_Value at every level
// whatever the curve holds.
IntCurveValue constant(int i_Value)
{
    IntCurveValue value;
    value.m_Start = i_Value;
    value.m_End = i_Value;
    return value;
}

// SetUp allows one to three goals out of three types, with amounts from 5 to 20; tests change only
// the limits they are about.
class LevelGoals : public testsupport::EngineTest {
protected:
    engine::AssetLibrary& assets = Engine().GetAssets();
    CollectableType& red = assets.Create<CollectableType>("red");
    CollectableType& blue = assets.Create<CollectableType>("blue");
    CollectableType& green = assets.Create<CollectableType>("green");
    ProceduralLevelGoalsGenerator& generator = assets.Create<ProceduralLevelGoalsGenerator>("goals");
    LevelGoalRuntimeScriptableCollection& goals = assets.Create<LevelGoalRuntimeScriptableCollection>("level goals");
    Event& win = assets.Create<Event>("win");
    testsupport::CallLog log;

    void SetUp() override
    {
        generator.m_GoalTypes = {red, blue, green};
        generator.m_MinGoals = constant(1);
        generator.m_MaxGoals = constant(3);
        generator.m_MinGoalRequirement = constant(5);
        generator.m_MaxGoalRequirement = constant(20);
        goals.m_WinEvent = win;
        log.Record(win.m_OnEventRaised, "win");
    }
    // The events owned by the engine's assets write into log, a member of this class, so the
    // engine is dropped while log still exists.
    void TearDown() override { m_Engine.reset(); }

    // The log is subscribed before the goal joins the collection, so an announcement caused by
    // adding it would be recorded too.
    void AddGoal(CollectableType& i_Type, int i_Amount)
    {
        auto goal = std::make_shared<LevelGoal>(engine::Ref<CollectableType>(i_Type), IntVariable(i_Amount));
        log.Record(goal->OnGoalAchieved, i_Type.GetName() + " achieved");
        goals.Add(goal);
    }
    // Turns goals into text such as "red 5", so two lists can be compared by content although
    // their goals are different objects.
    std::vector<std::string> Describe(const std::vector<std::shared_ptr<LevelGoal>>& i_Goals) const
    {
        std::vector<std::string> text;
        for (const auto& goal : i_Goals) {
            text.push_back(goal->ToString());
        }
        return text;
    }
    // Stands for one collected ball of the type.
    void Subtract(CollectableType& i_Type) { goals.SubtractLevelGoalRequiredAmount(engine::Ref<CollectableType>(i_Type)); }
};

TEST_F(LevelGoals, ALevelAlwaysGetsTheSameGoalsAsNewRecords)
{
    for (int level : {0, 1, 17, 250}) {
        SCOPED_TRACE(level);
        const auto first = generator.GetProceduralLevelGoals(level);
        const auto second = generator.GetProceduralLevelGoals(level);
        EXPECT_EQ(Describe(first), Describe(second));
        ASSERT_FALSE(first.empty());
        // Equal text but separate goals and separate amounts: counting down in one play of a level
        // must not change the goals handed out for the next.
        EXPECT_NE(first.front(), second.front());
        EXPECT_NE(&first.front()->GetRequiredAmount(), &second.front()->GetRequiredAmount());
    }
}

TEST_F(LevelGoals, DrawsComeInOrderCountThenTypeAndAmountPerGoal)
{
    generator.m_MinGoals = constant(2);
    generator.m_MaxGoals = constant(2);
    for (int level : {0, 3, 42}) {
        // The count draw consumes a raw value even though it can only give 2.
        SeededRandom random(level);
        std::vector<engine::Ref<CollectableType>> candidates = generator.m_GoalTypes;
        // The upper bound is exclusive, so a range of 2 to 3 can only give 2. The call still has
        // to be made, or every later draw would be one value off.
        EXPECT_EQ(random.Next(2, 3), 2);
        std::vector<std::string> expected;
        for (int i = 0; i < 2; ++i) {
            // Repeats the generator's own draws: first an index into the remaining types, then an
            // amount from 5 to 20. The picked type is removed, so the first goal draws from three
            // candidates and the second from two. Swapping the two draws would change the goals of
            // every level.
            const auto picked = candidates.begin() + random.Next(0, static_cast<int>(candidates.size()));
            expected.push_back((*picked)->GetName() + " " + std::to_string(random.Next(5, 21)));
            candidates.erase(picked);
        }
        EXPECT_EQ(Describe(generator.GetProceduralLevelGoals(level)), expected) << "level " << level;
    }
}

TEST_F(LevelGoals, ThreeGoalsOfThreeTypesUseEachTypeOnce)
{
    // The maximum is already 3 from SetUp, so every level must use up all the types.
    generator.m_MinGoals = constant(3);
    for (int level = 0; level < 50; ++level) {
        const auto generated = generator.GetProceduralLevelGoals(level);
        ASSERT_EQ(generated.size(), 3u);
        std::set<const CollectableType*> types;
        for (const auto& goal : generated) {
            types.insert(goal->GetType().Get());
        }
        EXPECT_EQ(types.size(), 3u) << "level " << level;
    }
}

TEST_F(LevelGoals, AmountsOfZeroOrLessStartAchieved)
{
    generator.m_MinGoalRequirement = constant(-2);
    generator.m_MaxGoalRequirement = constant(0);
    // The amounts lie between -2 and 0, and a goal counts as achieved at 0 or below. The event
    // marks the step down to 0, which these goals never take.
    for (auto& goal : generator.GetProceduralLevelGoals(5)) {
        log.Record(goal->OnGoalAchieved, "achieved");
        goals.Add(goal);
    }
    EXPECT_TRUE(goals.WasAllGoalsAchieved());
    EXPECT_TRUE(goals.GetUnachievedGoalTypes().empty());
    EXPECT_TRUE(log.Entries().empty()) << "a goal made at 0 never announces it";
}

TEST_F(LevelGoals, ABallCountsDownTheFirstGoalOfItsTypeAndTheWinRepeats)
{
    AddGoal(red, 1);
    AddGoal(blue, 2);
    AddGoal(red, 4);
    // One entry per open goal, in list order, so red is listed twice.
    EXPECT_EQ(goals.GetUnachievedGoalTypes(), (std::vector<engine::Ref<CollectableType>>{red, blue, red}));

    Subtract(green);
    EXPECT_TRUE(log.Entries().empty()) << "a type without a goal changes nothing";
    Subtract(red);
    Subtract(red);
    // The first red goal goes from 1 to 0 and on to -1. It keeps taking the red balls, so the
    // second one stays at 4 and the level cannot be won yet.
    EXPECT_EQ(Describe(goals.Items), (Calls{"red -1", "blue 2", "red 4"})) << "only the first red goal counts";
    EXPECT_EQ(log.Entries(), (Calls{"red achieved"})) << "passing 0 announces once";

    // Without the second red goal, blue is the only one left open. It goes from 2 to 1 silently,
    // then to 0 with its announcement and the first win; the green ball matches no goal but finds
    // all achieved and wins again.
    goals.Items.erase(goals.Items.begin() + 2);
    log.Clear();
    Subtract(blue);
    Subtract(blue);
    Subtract(green);
    EXPECT_EQ(log.Entries(), (Calls{"blue achieved", "win", "win"})) << "every subtraction while all are achieved wins";
}

TEST_F(LevelGoals, TheOwnHandlerRunsBeforeOtherSubscribersAndAnEmptyListWinsAtOnce)
{
    // With no goals there is none left open, so any ball wins.
    Subtract(red);
    EXPECT_EQ(log.Entries(), (Calls{"win"}));
    log.Clear();

    AddGoal(red, 1);
    IntVariable* amount = nullptr;
    ASSERT_TRUE(goals.GetLevelGoalRequiredAmount(red, amount));
    // Subscribed after the goal was built, and so after the goal's own handler. That is why the
    // achievement is logged before the new value, and the win, raised once the subtraction is
    // done, comes last.
    log.Record(amount->OnValueChanged, "view");
    Subtract(red);
    EXPECT_EQ(log.Entries(), (Calls{"red achieved", "view:0", "win"}));
    EXPECT_FALSE(goals.GetLevelGoalRequiredAmount(blue, amount));
    // A failed lookup clears the pointer, which still held the red amount from the call before.
    EXPECT_EQ(amount, nullptr);
}

TEST_F(LevelGoals, ACloneCountsOnItsOwn)
{
    LevelGoal goal(red, IntVariable(5));
    goal.GetRequiredAmount().SetValue(3);
    LevelGoal copy = goal.Clone();
    // If the clone shared its amount with the original, this would set both to 2. The type is
    // shared on purpose, as it is an asset and not part of the count.
    copy.GetRequiredAmount().SetValue(2);
    EXPECT_EQ(goal.GetRequiredAmount().GetValue(), 3);
    EXPECT_EQ(copy.GetRequiredAmount().GetValue(), 2);
    EXPECT_EQ(copy.GetType(), goal.GetType());
    EXPECT_TRUE(copy.OnGoalAchieved.IsEmpty());
}

// The level's place between curveMin and curveMax, held to 0 to 1, is looked up on the curve; the
// result is held to 0 to 1 as well and gives the way from start to end.
TEST(IntCurveValueTest, ReadsTheCurveAndTruncates)
{
    struct Case {
        const char* name;
        int start, end, curveMin, curveMax;
        engine::AnimationCurve curve;
        std::vector<std::pair<int, int>> levelToValue;
    };
    // In the first row 2 + 3 * 0.99 is 4.97 and becomes 4. In the second, level 15 is halfway from
    // 10 to 20 and gives 5, while 0 and 99 stay at the ends. Equal curve ends would divide by
    // zero, so they give the start. In the clamped row the curve yields -1 and 2, which count as 0
    // and 1.
    const std::vector<Case> cases{
        {"truncated toward zero", 2, 5, 0, 10, engine::AnimationCurve::Linear(0, 0.99f, 1, 0.99f), {{0, 4}, {5, 4}}},
        {"held outside its span", 0, 10, 10, 20, engine::AnimationCurve::Linear(0, 0, 1, 1), {{0, 0}, {10, 0}, {15, 5}, {20, 10}, {99, 10}}},
        {"falling", 10, 0, 0, 10, engine::AnimationCurve::Linear(0, 0, 1, 1), {{0, 10}, {5, 5}, {10, 0}}},
        {"equal ends give the start", 3, 9, 4, 4, engine::AnimationCurve::Linear(0, 0, 1, 1), {{0, 3}, {4, 3}, {100, 3}}},
        {"fraction clamped", 0, 10, 0, 1, engine::AnimationCurve::Linear(0, -1, 1, 2), {{0, 0}, {1, 10}}},
        {"negative truncates up", 0, -10, 0, 10, engine::AnimationCurve::Linear(0, 0, 1, 1), {{5, -5}, {10, -10}}},
    };
    for (const auto& c : cases) {
        // Filled by position: here the curve comes before its two limits, while Case lists it
        // after them.
        IntCurveValue value{c.start, c.end, c.curve, c.curveMin, c.curveMax};
        for (const auto& [level, expected] : c.levelToValue) {
            EXPECT_EQ(value.GetValue(level), expected) << c.name << ", level " << level;
        }
    }
}

// A straight line from i_Start at level 0 to i_End at level i_CurveMax, so curve(2, 4) gives 3 at
// level 5. Both keys have slope 1, which keeps the curve between them straight.
std::string curve(int i_Start, int i_End, int i_CurveMax = 10)
{
    return R"({"start": )" + std::to_string(i_Start) + R"(, "end": )" + std::to_string(i_End) +
           R"(, "curve": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}], "curveMin": 0, "curveMax": )" +
           std::to_string(i_CurveMax) + "}";
}

// The pieces are inserted as raw JSON without checks, so a case can pass a damaged curve or an odd
// type list for a single field.
std::string generatorJson(const std::string& i_Types, const std::string& i_MinGoals, const std::string& i_MaxGoals,
                          const std::string& i_MinAmount, const std::string& i_MaxAmount)
{
    return R"({"goalTypes": )" + i_Types + R"(, "minGoals": )" + i_MinGoals + R"(, "maxGoals": )" + i_MaxGoals +
           R"(, "minGoalRequirement": )" + i_MinAmount + R"(, "maxGoalRequirement": )" + i_MaxAmount + "}";
}

TEST_F(LevelGoals, GeneratorDataIsCheckedWhenLoaded)
{
    const std::string types = R"(["red", "blue", "green"])";
    // One good set first, so the rejections below come from the changed field and not from the
    // shape of the data.
    ASSERT_NO_THROW(generator.LoadFromJson(
        engine::JsonNode::Parse(generatorJson(types, curve(1, 2), curve(2, 3), curve(5, 10), curve(10, 30)), "goals.json"), assets));
    EXPECT_GE(generator.GetProceduralLevelGoals(10).size(), 2u) << "at the curves' end 2 to 3 goals";

    struct Case {
        const char* name;
        std::string json;
        std::string field;
        std::string problem;
    };
    // Values are truncated, so a limit may be broken only at the very end: a maximum rising from 2
    // to 4 is 3.8 at level 9 and counts as 3, and reaches 4 at level 10. In the late case the
    // minimum amount starts below the maximum, 5 against 10, and ends above it, 40 against 30, so
    // checking level 0 alone would miss it.
    const std::vector<Case> cases{
        {"more goals than types", generatorJson(types, curve(1, 2), curve(2, 4), curve(5, 10), curve(10, 30)), "maxGoals",
         "at level index 10: is 4, more than the 3 goal types"},
        {"minimum goals above the maximum", generatorJson(types, curve(1, 3), curve(2, 2), curve(5, 10), curve(10, 30)), "minGoals",
         "at level index 10: is 3, above maxGoals 2"},
        {"minimum amount above the maximum late in the curve", generatorJson(types, curve(1, 1), curve(2, 2), curve(5, 40, 100), curve(10, 30, 100)),
         "minGoalRequirement", "above maxGoalRequirement"},
        {"negative goal count", generatorJson(types, curve(-1, 0), curve(2, 2), curve(5, 5), curve(5, 5)), "minGoals", "below 0"},
        {"unknown type", generatorJson(R"(["red", "pink"])", curve(1, 1), curve(1, 1), curve(5, 5), curve(5, 5)), "goalTypes[1]",
         "no ball type named 'pink'"},
        {"repeated type", generatorJson(R"(["red", "red"])", curve(1, 1), curve(1, 1), curve(5, 5), curve(5, 5)), "goalTypes[1]", "repeats 'red'"},
        {"bad curve key", generatorJson(types, curve(1, 1), curve(1, 1), curve(5, 5),
                                        R"({"start": 1, "end": 2, "curve": [{"time": 0, "value": 0, "inTangent": 0}], "curveMin": 0, "curveMax": 1})"),
         "maxGoalRequirement.curve[0].outTangent", "missing"},
        {"missing curve field", generatorJson(types, curve(1, 1), R"({"start": 1})", curve(5, 5), curve(5, 5)), "maxGoals", "end"},
        {"curve beyond the checked levels", generatorJson(types, curve(1, 1), curve(1, 1, 2000000), curve(5, 5), curve(5, 5)),
         "maxGoals.curveMax", "beyond the highest supported level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand instead of with EXPECT_THROW, because the error's source, field and text
        // are examined too.
        try {
            generator.LoadFromJson(engine::JsonNode::Parse(c.json, "goals.json"), assets);
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "goals.json");
            // The field must match in full, down to the index of the bad entry or curve key, while
            // the message only has to contain the expected words.
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
