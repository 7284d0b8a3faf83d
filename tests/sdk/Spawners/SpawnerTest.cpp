/*
 * Covers two spawners: one draws a template at random from a weighted list picked by the selected
 * level, the other places one template at a point or a given position under a chosen parent. Both
 * fixtures fill the spawner's fields in a callback before it is enabled, since interval mode
 * spawns at that moment. For the random spawner, the spawn event feeds a list of names that the
 * tests compare with what may be drawn. For the other, the children of the parent objects are
 * inspected.
 */
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"
#include "sdk/Scripts/Spawners/SceneObjectSpawner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

using Weighted = std::vector<std::pair<std::string, float>>; // template name ("" for unset) and weight

// The lists and the level are shared with the spawner by reference, so a test can change the level
// after the spawner exists. Lists have to be added before the spawner first draws from them.
class CollectionSpawner : public testsupport::EngineTest {
protected:
    SceneObjectFloatScriptableCollectionScriptableCollection& lists =
        Engine().GetAssets().Create<SceneObjectFloatScriptableCollectionScriptableCollection>("level templates");
    IntRuntimeScriptableVariable& level = Engine().GetAssets().Create<IntRuntimeScriptableVariable>("selected level");
    std::map<std::string, engine::Template*> templates;
    std::vector<std::string> spawned;

    CollectionSpawner()
    {
        for (const char* name : {"red", "blue"}) {
            templates[name] = &Engine().GetAssets().Create<engine::Template>(name);
        }
    }

    void AddLevelList(const Weighted& i_Entries)
    {
        // The current count gives each list its own asset name: "level 0", then "level 1".
        auto& list = Engine().GetAssets().Create<SceneObjectFloatPairScriptableCollection>("level " + std::to_string(lists.GetItemCount()));
        for (const auto& [name, weight] : i_Entries) {
            // An empty name becomes an unset reference. Other names must be among those made in
            // the constructor, because at() throws on an unknown key.
            list.Items.emplace_back(name.empty() ? engine::Ref<engine::Template>() : engine::Ref<engine::Template>(templates.at(name)), weight);
        }
        lists.Items.emplace_back(list);
    }

    SceneObjectCollectionSpawner& MakeSpawner(SceneObjectCollectionSpawner::UpdateType i_Type, float i_Interval = 0.0f)
    {
        return testsupport::Spawn<SceneObjectCollectionSpawner>(Scene(), "spawner", [&](SceneObjectCollectionSpawner& s) {
            s.m_Templates = lists;
            s.m_SelectedLevel = level;
            s.m_UpdateType = i_Type;
            s.m_SpawnInterval = i_Interval;
            // Spawned objects carry the name of their template, which lets the tests tell what was
            // drawn.
            s.m_OnSpawn.BindCall(s, [this](engine::Ref<engine::SceneObject> i_Object) { spawned.push_back(i_Object->GetName()); });
        });
    }
};

struct ChoiceCase {
    // Also used as the test's name, so it must be unique and made of letters and digits only, as
    // GoogleTest requires.
    const char* name;
    // GoogleTest finds this when it prints a parameter, and so shows the case name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const ChoiceCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<Weighted> levels;
    int selectedLevel;
    std::set<std::string> drawn; // empty: nothing is spawned
};

class CollectionSpawnerChoice : public CollectionSpawner, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CollectionSpawnerChoice, DrawsFromTheSelectedLevelsList)
{
    for (const auto& entries : GetParam().levels) {
        AddLevelList(entries);
    }
    level.SetValue(GetParam().selectedLevel);
    auto& spawner = MakeSpawner(SceneObjectCollectionSpawner::UpdateType::Manual);
    // With two equally likely templates, the chance that 40 draws miss one of them is about 2 in a
    // million million, so the exact set can be expected.
    for (int i = 0; i < 40; ++i) {
        spawner.Spawn();
    }
    EXPECT_EQ(std::set<std::string>(spawned.begin(), spawned.end()), GetParam().drawn);
    // Spawned objects become children of the spawner, one for each call that finds a template.
    EXPECT_EQ(spawner.GetTransform().GetChildCount(), GetParam().drawn.empty() ? 0u : 40u);
}

// Level 7 with two lists falls back to index 1. Having no lists, an empty list or an unset
// template leads to no spawn and no error.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionSpawnerChoice, ::testing::Values(
    ChoiceCase{"SelectedLevel", {{{"red", 1}}, {{"blue", 1}}}, 1, {"blue"}},
    ChoiceCase{"LevelPastTheEndUsesTheLastList", {{{"red", 1}}, {{"blue", 1}}}, 7, {"blue"}},
    ChoiceCase{"BothByWeight", {{{"red", 1}, {"blue", 1}}}, 0, {"red", "blue"}},
    ChoiceCase{"ZeroWeightIsNeverDrawn", {{{"red", 1}, {"blue", 0}}}, 0, {"red"}},
    ChoiceCase{"NoListsSpawnNothing", {}, 0, {}},
    ChoiceCase{"EmptyChosenListSpawnsNothing", {{{"red", 1}}, {}}, 1, {}},
    ChoiceCase{"UnsetTemplateSpawnsNothing", {{{"", 1}}}, 0, {}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(CollectionSpawner, ChooserIsBuiltFromClonesAndKeptAcrossLevelChanges)
{
    AddLevelList({{"red", 1}, {"red", 1}, {"blue", 2}});
    AddLevelList({{"blue", 1}});
    auto& spawner = MakeSpawner(SceneObjectCollectionSpawner::UpdateType::Manual);
    // The first Spawn builds the chooser, which the checks below rely on.
    spawner.Spawn();

    const auto& authored = lists.Items[0]->Items;
    // The weights in the asset must stay 1, 1 and 2 although the chooser works with other numbers.
    // Writing those into the shared entries would alter the asset for its other users.
    EXPECT_EQ((std::vector<float>{authored[0].Item2, authored[1].Item2, authored[2].Item2}), (std::vector<float>{1, 1, 2}));
    ASSERT_NE(spawner.GetRandomizationMethod(), nullptr);
    const auto& built = spawner.GetRandomizationMethod()->GetObjectsWithChances();
    EXPECT_EQ((std::vector<float>{built[0].Item2, built[1].Item2, built[2].Item2}), (std::vector<float>{0.75f, 0.75f, 1.0f}));

    // The second list holds blue alone, but the chooser built for level 0 stays in use and red
    // remains possible.
    level.SetValue(1);
    for (int i = 0; i < 40; ++i) {
        spawner.Spawn();
    }
    EXPECT_TRUE(std::set<std::string>(spawned.begin(), spawned.end()).contains("red")) << "still the first level's list";
}

TEST_F(CollectionSpawner, IntervalModeSpawnsAtOnceThenEveryIntervalOfRealTime)
{
    AddLevelList({{"red", 1}});
    Engine().GetClock().SetTimeScale(0.0f); // real time, so a paused game still spawns
    auto& spawner = MakeSpawner(SceneObjectCollectionSpawner::UpdateType::Interval, 0.5f);
    EXPECT_EQ(spawned.size(), 1u) << "the first spawn comes when enabled";

    // Eight steps of 0.25 s make 2 s, which is four intervals of 0.5 s, and with the spawn on
    // enabling that gives 5. Both numbers are exact in binary, so no rounding shifts a spawn into
    // another step.
    for (int i = 0; i < 8; ++i) {
        StepSeconds(0.25f);
    }
    EXPECT_EQ(spawned.size(), 5u);

    // Enabling again restarts the loop with an immediate spawn.
    spawner.SetEnabled(false);
    StepSeconds(0.25f);
    spawner.SetEnabled(true);
    EXPECT_EQ(spawned.size(), 6u);
    // This is 0.5 s after the last spawn before the disable, so an old loop still running would
    // show up here as a seventh object.
    StepSeconds(0.25f);
    EXPECT_EQ(spawned.size(), 6u);
    StepSeconds(0.25f);
    EXPECT_EQ(spawned.size(), 7u);
}

TEST_F(CollectionSpawner, ManualModeWaitsToBeTold)
{
    AddLevelList({{"red", 1}});
    // The interval is set on purpose: 1.25 s would hold a dozen spawns of 0.1 s if manual mode
    // took any notice of it.
    MakeSpawner(SceneObjectCollectionSpawner::UpdateType::Manual, 0.1f);
    for (int i = 0; i < 5; ++i) {
        StepSeconds(0.25f);
    }
    EXPECT_TRUE(spawned.empty());
}

class Spawner : public testsupport::EngineTest {
protected:
    engine::Template& ball = Engine().GetAssets().Create<engine::Template>("ball");
    TransformRuntimeScriptableVariable& parentVariable = Engine().GetAssets().Create<TransformRuntimeScriptableVariable>("parent");
    engine::SceneObject& point = Scene().CreateObject("point");
    engine::SceneObject& fixedParent = Scene().CreateObject("fixed parent");
    engine::SceneObject& variableParent = Scene().CreateObject("variable parent");

    SceneObjectSpawner& MakeSpawner(bool i_UseVariable)
    {
        // The point is turned and away from the origin, so its pose can't be mistaken for a
        // default one.
        point.GetTransform().SetPositionAndRotation({1.0f, 2.0f, 0.0f}, engine::math::Euler({0.0f, 0.0f, 90.0f}));
        parentVariable.SetValue(variableParent.GetTransform());
        return testsupport::Spawn<SceneObjectSpawner>(Scene(), "spawner", [&](SceneObjectSpawner& s) {
            s.m_Template = ball;
            s.m_SpawnPoint = point.GetTransform();
            s.m_UseVariable = i_UseVariable;
            // Both parents are filled in whichever one is to be used, so a wrong choice puts the
            // objects under the other parent.
            s.m_Parent = fixedParent.GetTransform();
            s.m_ParentVariable = parentVariable;
        });
    }
};

TEST_F(Spawner, SpawnsAtThePointUnderTheChosenParent)
{
    struct Case {
        bool useVariable;
        engine::SceneObject* parent;
    };
    // Each pass spawns under a different parent, so both start with no children and the count of 2
    // holds for each.
    for (const Case& c : {Case{false, &fixedParent}, Case{true, &variableParent}}) {
        SceneObjectSpawner& spawner = MakeSpawner(c.useVariable);
        spawner.Spawn();
        spawner.Spawn(engine::Vector3(5.0f, 0.0f, 0.0f));
        ASSERT_EQ(c.parent->GetTransform().GetChildCount(), 2u);
        const engine::Transform& atPoint = c.parent->GetTransform().GetChild(0);
        // Children are in the order of spawning. The second was given a position only, and so has
        // no rotation instead of the point's.
        const engine::Transform& atPosition = c.parent->GetTransform().GetChild(1);
        EXPECT_EQ(atPoint.GetPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
        EXPECT_EQ(atPoint.GetRotation(), point.GetTransform().GetRotation());
        EXPECT_EQ(atPosition.GetPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));
        EXPECT_EQ(atPosition.GetRotation(), engine::math::kIdentity);
    }
}

TEST_F(Spawner, UnsetParentSpawnsAtTheRoot)
{
    SceneObjectSpawner& spawner = MakeSpawner(false);
    spawner.m_Parent = nullptr;
    // Counted once the spawner exists, so that the difference comes from the spawned object alone.
    const std::size_t roots = Scene().GetRoots().size();
    spawner.Spawn(engine::Vector3(0.0f), engine::math::kIdentity, nullptr);
    EXPECT_EQ(Scene().GetRoots().size(), roots + 1);
}

} // namespace
} // namespace QuillfenSDK
