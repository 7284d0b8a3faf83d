/*
 * Tests a component that picks a type from the level goals still to be met, publishes its two
 * colours to shared variables and raises an event with the type and its own position. The fixture
 * makes a red and a blue type, binds the event to a tally by type name, and lets each test add
 * goals. The tests then compare the tally and the colour variables after Randomize.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Other/TypeRandomizer.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/ColorRuntimeScriptableVariable.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace QuillfenSDK::BrindleLink {
namespace {

class TypeRandomizers : public testsupport::EngineTest {
protected:
    // Must stay ahead of the members below: initialisers run in declaration order, and these
    // create their assets through it.
    engine::AssetLibrary& assets = Engine().GetAssets();
    CollectableType& red = assets.Create<CollectableType>("red", engine::Ref<engine::Sprite>(), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, engine::Color{0.5f, 0.0f, 0.0f, 1.0f});
    CollectableType& blue = assets.Create<CollectableType>("blue", engine::Ref<engine::Sprite>(), engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, engine::Color{0.0f, 0.0f, 0.5f, 1.0f});
    ColorRuntimeScriptableVariable& bright = assets.Create<ColorRuntimeScriptableVariable>("bright");
    ColorRuntimeScriptableVariable& dark = assets.Create<ColorRuntimeScriptableVariable>("dark");
    LevelGoalRuntimeScriptableCollection& goals = assets.Create<LevelGoalRuntimeScriptableCollection>("level goals");
    TypeRandomizer& randomizer = Scene().CreateObject("randomizer").AddComponent<TypeRandomizer>();
    std::map<std::string, int> picks;

    void SetUp() override
    {
        for (CollectableType* type : {&red, &blue}) {
            // Both types write to the same two variables, so their values show which type was
            // applied last.
            type->m_BrightColorVariable = bright;
            type->m_DarkColorVariable = dark;
        }
        randomizer.m_LevelGoals = goals;
        randomizer.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
        randomizer.m_OnRandomize.BindCall(randomizer, [this](const engine::Ref<TypeBase>& i_Type, engine::Vector3 i_Position) {
            EXPECT_EQ(i_Position, (engine::Vector3{1.0f, 2.0f, 0.0f}));
            // A pick without a type is tallied as "none", so it would show up as an extra key in
            // the comparison.
            ++picks[i_Type ? i_Type->GetName() : "none"];
        });
    }
    // The bound callback uses picks, which is destroyed before the inherited m_Engine. Resetting
    // the engine here ends it while picks still exists.
    void TearDown() override { m_Engine.reset(); }

    void AddGoal(CollectableType& i_Type, int i_Amount)
    {
        goals.Add(std::make_shared<LevelGoal>(engine::Ref<CollectableType>(i_Type), IntVariable(i_Amount)));
    }
};

TEST_F(TypeRandomizers, PicksOnlyTypesStillNeededAndTakesTheirColours)
{
    // Two red goals and a blue one at 0: blue is in the list but already met, so the 50
    // repetitions must yield 50 red events.
    AddGoal(red, 3);
    AddGoal(blue, 0);
    AddGoal(red, 1);
    randomizer.Randomize(50);
    EXPECT_EQ(picks, (std::map<std::string, int>{{"red", 50}}));
    EXPECT_EQ(bright.GetValue(), red.GetBrightColor());
    EXPECT_EQ(dark.GetValue(), red.GetDarkColor());
}

TEST_F(TypeRandomizers, DoesNothingWithoutAnUnmetGoalOrRepetitions)
{
    AddGoal(blue, 0);
    // The causes are tested apart: first the only goal is met, then an open red goal exists but
    // the repetitions are 0 or negative.
    randomizer.Randomize();
    AddGoal(red, 2);
    randomizer.Randomize(0);
    randomizer.Randomize(-3);
    EXPECT_TRUE(picks.empty());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
