/*
 * Tests the building of a level and its goals from a selected entry in a list, and the analytics
 * reports sent around playing it. The fixture fills the list with one usable entry and one of
 * another type, and sets up the goal generator and the builder. Two indices are kept apart: one
 * picks the level data, the other gives the level number that is reported. Building again replaces
 * the last level and goals, even when the new selection cannot be built. Removed objects are
 * counted after a frame has run.
 */
#include "Project_Specific/Scripts/Builders/LevelBuilder.h"
#include "Project_Specific/Scripts/Level_Data/BrindleLevelData.h"
#include "Project_Specific/Scripts/Scriptable_Collection_Listeners/LevelGoalScriptableCollectionListener.h"
#include "engine/analytics/AnalyticsService.h"
#include "sdk/Scripts/Vantor_SDK/VantorSDKMiddleman.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace QuillfenSDK::BrindleLink {
namespace {

// Marks the root of a built level.
class LevelContent : public engine::Component {};

// A valid list entry of the wrong type: the collection accepts it, but the builder makes no level
// from it.
class OtherLevelData : public LevelDataBase {};

// Start and end are equal, so the value does not depend on how far along the curve a level is.
IntCurveValue constant(int i_Value)
{
    IntCurveValue value;
    value.m_Start = i_Value;
    value.m_End = i_Value;
    return value;
}

class Levels : public testsupport::EngineTest {
protected:
    engine::AssetLibrary& assets = Engine().GetAssets();
    // The marker component is on the root and not on the child, so one built level counts as one.
    // The height of 2 lets a test see that the template's own position is kept.
    engine::Template& track = assets.Create<engine::Template>("track level", [](engine::SceneObject& i_Root) {
        i_Root.AddComponent<LevelContent>();
        i_Root.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        i_Root.GetScene().CreateObject("balls", &i_Root);
    });
    BrindleLevelData& level = assets.Create<BrindleLevelData>("level 1");
    OtherLevelData& foreign = assets.Create<OtherLevelData>("foreign");
    LevelDataScriptableCollection& levels = assets.Create<LevelDataScriptableCollection>("levels");
    CollectableType& red = assets.Create<CollectableType>("red");
    CollectableType& blue = assets.Create<CollectableType>("blue");
    ProceduralLevelGoalsGenerator& generator = assets.Create<ProceduralLevelGoalsGenerator>("generator");
    LevelGoalRuntimeScriptableCollection& goals = assets.Create<LevelGoalRuntimeScriptableCollection>("goals");
    // Zero-based, while reports count from 1: an index of 41 is reported as level 42.
    IntRuntimeScriptableVariable& selectedLevel = assets.Create<IntRuntimeScriptableVariable>("selected level");
    IntRuntimeScriptableVariable& selectedData = assets.Create<IntRuntimeScriptableVariable>("selected level data");
    IntScriptableResource& coins = assets.Create<IntScriptableResource>("coins");
    Event& win = assets.Create<Event>("win");
    VantorSDKMiddleman& middleman = assets.Create<VantorSDKMiddleman>("analytics");
    LevelBuilder* builder = nullptr;

    void SetUp() override
    {
        level.LevelTemplate = track;
        // Index 0 is the level that can be built and index 1 the foreign one; the tests rely on
        // this order.
        levels.Items = {level, foreign};
        generator.m_GoalTypes = {red, blue};
        generator.m_MinGoals = constant(2);
        // The minimum and maximum are both 2 and there are two types, so a build gives exactly two
        // goals. The amounts may still vary between 2 and 4, so tests compare them with the goals
        // themselves and not with fixed numbers.
        generator.m_MaxGoals = constant(2);
        generator.m_MinGoalRequirement = constant(2);
        generator.m_MaxGoalRequirement = constant(4);
        // Called after the fields are filled in, so that it sees the finished settings.
        generator.Validate("generator");
        goals.m_WinEvent = win;
        middleman.m_SelectedLevelIndex = selectedLevel;
        middleman.m_Coins = coins;
        Scene().Build("level builder", [&](engine::SceneObject& i_Root) {
            builder = &i_Root.AddComponent<LevelBuilder>();
            builder->m_SelectedLevelDataIndex = selectedData;
            builder->m_Levels = levels;
            builder->m_LevelGoals = goals;
            builder->m_LevelGoalsGenerator = generator;
            builder->m_SelectedLevelIndex = selectedLevel;
        });
    }

    // Searches the whole scene and not just the builder's current instance, so a level left over
    // from an earlier build would be counted.
    std::size_t BuiltLevels() const { return m_Engine->GetScene().FindObjectsOfType<LevelContent>().size(); }
};

TEST_F(Levels, BuildingAgainLeavesOneLevelAndOneSetOfGoals)
{
    // The goal views follow the list through a listener: clear, then each new goal.
    std::vector<std::string> seen;
    Scene().Build("goal views", [&](engine::SceneObject& i_Root) {
        auto& listener = i_Root.AddComponent<LevelGoalScriptableCollectionListener>();
        listener.m_Collection = goals;
        listener.OnCleared.BindCall(listener, [&] { seen.push_back("cleared"); });
        listener.OnItemAdded.BindCall(listener, [&](std::shared_ptr<LevelGoal> i_Goal) { seen.push_back(i_Goal->ToString()); });
    });
    builder->Build();
    builder->Build();
    // The level of the first build may still be in the scene until a frame has passed.
    RunFrames(1);
    EXPECT_EQ(BuiltLevels(), 1u);
    EXPECT_EQ(goals.GetItemCount(), 2);
    // Each build reports one clear and two goals, so two builds give 3 + 3 = 6 entries. The last
    // three must match the goals now in the list.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ((std::vector<std::string>(seen.begin() + 3, seen.end())),
              (std::vector<std::string>{"cleared", goals.Items[0]->ToString(), goals.Items[1]->ToString()}));
    ASSERT_TRUE(builder->GetLevelTemplateInstance());
    EXPECT_EQ(builder->GetLevelTemplateInstance()->GetTransform().GetPosition().y, 2.0f) << "placed where the template puts it";
    EXPECT_EQ(builder->GetLevelTemplateInstance()->GetTransform().GetParent(), nullptr);

    builder->GetSceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(BuiltLevels(), 0u) << "disabling the builder clears the level";
    EXPECT_EQ(goals.GetItemCount(), 0);
}

TEST_F(Levels, ADataIndexOutsideTheListOrForeignDataBuildsNothing)
{
    // With two entries, 2 is just past the end, 1 is the foreign data and -1 lies before the
    // start.
    for (int index : {2, 1, -1}) {
        SCOPED_TRACE(index);
        // A good level is built first, so that the failed build also has to remove something: the
        // old level and goals must not stay.
        builder->Build();
        selectedData.SetValue(index);
        builder->Build();
        RunFrames(1);
        EXPECT_EQ(BuiltLevels(), 0u);
        EXPECT_EQ(goals.GetItemCount(), 0);
        EXPECT_FALSE(builder->GetLevelTemplateInstance());
        // Back to the usable entry, because the next round starts with a good build.
        selectedData.SetValue(0);
    }
}

TEST_F(Levels, StartFailAndCompletionAreReportedWithTheLevelNumberAndCoins)
{
    // The wiring the game scene makes: a ball at the track's end fails, the win completes.
    engine::CallbackList<> trackEnd;
    trackEnd.Bind(middleman, &VantorSDKMiddleman::SendLevelFail);
    win.m_OnEventRaised.Bind(middleman, &VantorSDKMiddleman::SendLevelComplete);
    coins.RemainingAmount.SetValue(250);

    builder->Build();
    middleman.SendLevelStart();
    RunFrames(3);
    // The first attempt ends here in a failure; the level is then built and started again for the
    // attempt that succeeds.
    trackEnd.Invoke();

    builder->Build();
    middleman.SendLevelStart();
    RunFrames(3);
    // The amounts are drawn at random within limits, so the loop runs until the goals are met
    // instead of a fixed number of times. The test does not raise win itself: the goal collection
    // does, and that sends the completion.
    while (!goals.WasAllGoalsAchieved()) {
        for (const auto& type : goals.GetUnachievedGoalTypes()) {
            goals.SubtractLevelGoalRequiredAmount(type);
        }
        RunFrames(1);
    }

    // A high index and a negative coin amount, to show that the level is reported as index plus
    // one and the coins as they are, without a lower limit.
    selectedLevel.SetValue(41);
    coins.RemainingAmount.SetValue(-5);
    middleman.SendLevelStart();

    // The path is fetched before Restart(), since the reports are read back from the log file
    // afterwards and not from the running service.
    const auto log = Engine().GetSystem<engine::AnalyticsService>().GetLogPath();
    Restart();
    std::vector<engine::AnalyticsReport> reports = engine::AnalyticsService::ReadReports(log);
    for (auto& report : reports) {
        // The recording time differs from run to run, so it is cleared to let whole reports be
        // compared.
        report.recordedAtMs = 0;
    }
    const engine::AnalyticsReport start{"level_start", {{"level", 1}, {"coins", 250}, {"purchases", ""}}};
    // Order matters: the first level_end comes from trackEnd and carries result 2, the second
    // comes from win and carries result 1.
    const std::vector<engine::AnalyticsReport> expected{
        start,
        {"level_end", {{"status", 1}, {"level", 1}, {"result", 2}, {"continue", 0}, {"coins", 250}, {"moves", 0}}},
        start,
        {"level_end", {{"status", 2}, {"level", 1}, {"result", 1}, {"continue", 1}, {"coins", 250}, {"moves", 0}}},
        {"level_start", {{"level", 42}, {"coins", -5}, {"purchases", ""}}},
    };
    EXPECT_EQ(reports, expected);
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
