/*
 * Tests an effect that picks one ball type, shoots a projectile at each ball of that type, marks
 * the balls as the projectiles land and at last collects that type from the board. StartSequence()
 * chooses the type and creates the projectiles and hidden marks at once; launches, landings and
 * the explosion then follow as frames are stepped. The tests read progress from the number of
 * projectiles and marks in the scene, the names on the board and a log with clock times. Time is
 * measured on the unscaled clock, so slow motion does not delay the effect.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"

#include "engine/scene/Scene.h"
#include "game/support/BallBoard.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace QuillfenSDK::BrindleLink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DiscoBall : public testsupport::EngineTest {
protected:
    // The engine must go before log and board, which are destroyed ahead of the inherited members
    // and are used by bound callbacks.
    void TearDown() override { m_Engine.reset(); }

    // Builds the effect without starting it, so a test can still change settings such as the shoot
    // interval before it calls StartSequence().
    DiscoBallComboEffect& MakeDiscoBall()
    {
        DiscoBallComboEffect* effect = nullptr;
        Scene().Build("disco ball", [&](engine::SceneObject& i_Root) {
            effect = &i_Root.AddComponent<DiscoBallComboEffect>();
            effect->m_AllCollectables = board.Balls;
            effect->m_TrailTemplate = trail;
            effect->m_CollectableHighlightTemplate = mark;
            effect->m_HighlightTypeEvent = highlight;
            effect->m_LevelGoals = goals;
            effect->m_OnShoot.BindCall(log, [this] { log.Add("shoot " + Now()); });
            effect->m_OnExplode.BindCall(log, [this] { log.Add("explode " + Now()); });
        });
        highlight.m_OnEventRaised.BindCall(log, [this](engine::Ref<TypeBase> i_Type) { log.Add("highlight " + i_Type->GetName()); });
        return *effect;
    }

    void Goal(const std::string& i_Type, int i_Amount)
    {
        // Goals keep the order in which they are added, and that order settles a tie between two
        // types.
        goals.Add(std::make_shared<LevelGoal>(board.Type(i_Type), IntVariable(i_Amount)));
    }

    void Balls(const std::string& i_Type, int i_Count)
    {
        for (int i = 0; i < i_Count; ++i) {
            board.Ball(i_Type + std::to_string(i), {static_cast<float>(i), 3.0f, 0.0f}, i_Type);
        }
    }

    std::string Now()
    {
        // The value holds hundredths of a second, rounded: 1.05 s becomes 105 and is written as
        // "1.05". The last two digits are written one by one so that the zero is not lost.
        const long tenths = std::lround(Engine().GetClock().GetUnscaledTimeAsDouble() * 100.0);
        return std::to_string(tenths / 100) + "." + std::to_string(tenths % 100 / 10) + std::to_string(tenths % 10);
    }

    // Scene objects by name at the root (projectiles and marks have no parent).
    int Count(const std::string& i_Name, bool i_ActiveOnly = false)
    {
        int count = 0;
        for (engine::Transform* root : Scene().GetRoots()) {
            const engine::SceneObject& object = root->GetSceneObject();
            // The conditional covers the whole && expression: an object counts if the name matches
            // and, when asked for, it is active itself.
            count += object.GetName() == i_Name && (!i_ActiveOnly || object.IsActiveSelf()) ? 1 : 0;
        }
        return count;
    }

    void RunUntil(double i_Seconds)
    {
        // The argument is a point on the clock and not a duration. The small tolerance stops
        // rounding in the summed steps from adding a frame.
        while (Engine().GetClock().GetUnscaledTimeAsDouble() + 1e-6 < i_Seconds) {
            StepSeconds(0.05f);
        }
    }

    engine::AssetLibrary& assets = Engine().GetAssets();
    testsupport::BallBoard board{Engine()};
    LevelGoalRuntimeScriptableCollection& goals = assets.Create<LevelGoalRuntimeScriptableCollection>("goals");
    TypeEvent& highlight = assets.Create<TypeEvent>("highlight");
    engine::Template& trail = assets.Create<engine::Template>("projectile");
    engine::Template& mark = assets.Create<engine::Template>("mark");
    testsupport::CallLog log;
};

TEST_F(DiscoBall, PicksTheTypeThatHelpsTheGoalsMost)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> goals;
        std::map<std::string, int> balls;
        std::string chosen;
    };
    // A type helps by the smaller of its balls and its goal's need. First case: red min(8, 5) = 5
    // beats blue min(3, 12) = 3. Second case: red min(8, 2) = 2 loses to blue min(3, 5) = 3. If no
    // goal can be helped, the number of balls decides.
    const Case cases[] = {
        {"the larger help wins", {{"red", 5}, {"blue", 12}}, {{"red", 8}, {"blue", 3}}, "red"},
        {"help is capped by what the goal needs", {{"red", 2}, {"blue", 5}}, {{"red", 8}, {"blue", 3}}, "blue"},
        {"a tie goes to the earlier goal", {{"red", 4}, {"blue", 4}}, {{"red", 9}, {"blue", 6}}, "red"},
        {"goal types absent: the most numerous type", {{"red", 4}}, {{"blue", 2}, {"green", 3}}, "green"},
        {"all goals achieved: the most numerous type", {{"red", 0}, {"blue", -1}}, {{"red", 2}, {"blue", 3}}, "blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goals.Clear();
        // Balls of earlier cases leave the list the effect reads, so they are neither counted nor
        // shot at.
        board.Balls.Clear();
        for (const auto& [type, amount] : c.goals) {
            Goal(type, amount);
        }
        for (const auto& [type, count] : c.balls) {
            Balls(type, count);
        }
        DiscoBallComboEffect& effect = MakeDiscoBall();
        effect.StartSequence();
        ASSERT_TRUE(effect.GetTargetType().IsSet());
        EXPECT_EQ(effect.GetTargetType()->GetName(), c.chosen);
        // Counted before a frame has run: the projectiles are all created at the start and not one
        // by one at launch.
        EXPECT_EQ(Count("projectile"), c.balls.at(c.chosen)) << "one projectile per ball of the type";
        Scene().Destroy(effect.GetSceneObject());
        StepSeconds(0.05f);
        EXPECT_EQ(Count("projectile") + Count("mark"), 0) << "the effect's objects go with it";
    }
}

// Frames of 1/32 s and a shoot interval of 1/8 s keep every time exact; the
// effect's timeline runs with the clock from its start at 0 (the first
// launch shows in the first frame).
TEST_F(DiscoBall, ShootsInTurnMarksOnLandingAndCollectsHalfASecondAfterTheLast)
{
    constexpr double kFrame = 1.0 / 32.0;
    Goal("red", 10);
    // Distances from the disco ball are 10, 5, 5 and 2.5, which at 5 units a second take 2, 1, 1
    // and 0.5 s. With launches at 0, 0.125, 0.25 and 0.375 the landings come at 2, 1.125, 1.25 and
    // 0.875 s, so the last ball lands first and the first one last.
    board.Ball("far", {10.0f, 0.0f, 0.0f});
    board.Ball("up", {0.0f, 5.0f, 0.0f});
    board.Ball("left", {-5.0f, 0.0f, 0.0f});
    board.Ball("near", {0.0f, -2.5f, 0.0f});
    // A ball of another type: it gets no mark, and it must still be there after the explosion.
    board.Ball("blue", {1.0f, 1.0f, 0.0f}, "blue");
    DiscoBallComboEffect& effect = MakeDiscoBall();
    effect.m_ShootInterval = 0.125f;
    std::vector<double> shots;
    effect.m_OnShoot.BindCall(log, [&] { shots.push_back(Engine().GetClock().GetUnscaledTimeAsDouble()); });
    engine::Ref<engine::SceneObject> discoBall(effect.GetSceneObject());
    effect.StartSequence();
    EXPECT_EQ(Count("mark"), 4);
    EXPECT_EQ(Count("mark", true), 0) << "marks wait for their projectiles";

    auto runUntil = [&](double i_Seconds) {
        // No tolerance is needed, as sums of 1/32 are exact in binary.
        while (Engine().GetClock().GetUnscaledTimeAsDouble() < i_Seconds) {
            StepSeconds(static_cast<float>(kFrame));
        }
    };
    runUntil(0.875 - kFrame);
    EXPECT_EQ(shots, (std::vector<double>{kFrame, 0.125, 0.25, 0.375})) << "one launch per interval";
    EXPECT_EQ(Count("mark", true), 0);
    runUntil(0.875);
    EXPECT_EQ(Count("mark", true), 1) << "2.5 units at 5 units a second, launched fourth";
    runUntil(2.0 - kFrame);
    EXPECT_EQ(Count("mark", true), 3);
    // Added after the shooting, so no projectile flies to it. It is collected all the same,
    // because the explosion takes the balls of the type that are on the board by then.
    board.Ball("late red", {3.0f, 3.0f, 0.0f});
    runUntil(2.0);
    EXPECT_EQ(Count("mark", true), 4) << "10 units at 5 units a second: 2 s after its launch";
    // Slowed to a quarter, half a second of game time would last two real seconds. The explosion
    // is still expected half a second after the landing at 2.0, within three frames of 2.5.
    Engine().GetClock().SetTimeScale(0.25f);
    runUntil(2.5);
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    runUntil(2.5 + 3 * kFrame);
    EXPECT_THAT(board.CollectedNames(), ElementsAre("far", "up", "left", "near", "late red")) << "every red on the board, real time";
    // A result of 0 from rfind with start 0 means the entry begins with "explode"; the time after
    // it is left out of the check.
    EXPECT_EQ(log.Entries().back().rfind("explode", 0), 0u);
    StepSeconds(static_cast<float>(kFrame));
    EXPECT_FALSE(discoBall.IsSet());
    EXPECT_EQ(Count("projectile") + Count("mark"), 0);
}

TEST_F(DiscoBall, VanishedTargetsLoseTheirProjectileOrTheirMark)
{
    Goal("red", 10);
    auto& flying = board.Ball("taken in flight", {10.0f, 0.0f, 0.0f});
    auto& landed = board.Ball("taken after landing", {0.0f, 1.0f, 0.0f});
    board.Ball("stays", {-10.0f, 0.0f, 0.0f});
    DiscoBallComboEffect& effect = MakeDiscoBall();
    effect.StartSequence();
    RunUntil(0.5);
    // The ball one unit away has been reached, while the two at 10 units need two seconds of
    // flight.
    EXPECT_EQ(Count("mark", true), 1);
    flying.Collect();
    landed.Collect();
    StepSeconds(0.05f); // the balls go at the end of this frame
    EXPECT_EQ(Count("projectile"), 3);
    StepSeconds(0.05f); // the clean-up sees them gone
    // Two balls are gone but only one projectile goes with them, whereas both of their marks do.
    EXPECT_EQ(Count("projectile"), 2);
    EXPECT_EQ(Count("mark"), 1) << "both vanished balls lost their marks";
    RunUntil(2.3);
    EXPECT_EQ(Count("mark", true), 1) << "the mark of the remaining ball shows and stays";
    RunUntil(2.8);
    // The first two names come from the balls' own Collect() calls; the explosion adds just the
    // last one.
    EXPECT_THAT(board.CollectedNames(), ElementsAre("taken in flight", "taken after landing", "stays"));
}

TEST_F(DiscoBall, DisablingStopsEverythingAndCollectsNothing)
{
    Goal("red", 10);
    Balls("red", 3);
    DiscoBallComboEffect& effect = MakeDiscoBall();
    effect.StartSequence();
    RunUntil(0.2);
    effect.GetSceneObject().SetActive(false);
    StepSeconds(0.05f);
    EXPECT_EQ(Count("projectile") + Count("mark"), 0);
    // Far beyond the time at which an explosion would have come, so nothing can still be pending.
    RunUntil(5.0);
    EXPECT_THAT(board.CollectedNames(), IsEmpty());
    EXPECT_EQ(log.Entries().back().rfind("shoot", 0), 0u) << "no explosion";
}

TEST_F(DiscoBall, WithoutTargetsItRemovesItselfAtOnce)
{
    Goal("red", 3);
    // There is a goal but no ball on the board, so no type can be chosen.
    DiscoBallComboEffect& effect = MakeDiscoBall();
    engine::Ref<engine::SceneObject> discoBall(effect.GetSceneObject());
    effect.StartSequence();
    StepSeconds(0.05f);
    EXPECT_FALSE(discoBall.IsSet());
    // An empty log means no highlight, no shot and no explosion: the effect leaves without raising
    // events.
    EXPECT_THAT(log.Entries(), IsEmpty());
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
