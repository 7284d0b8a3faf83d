#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"
#include "content/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/UI/Feedbacks/CollectableTypeCollectFeedback.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace BrindleLink::Content {
namespace {

using QuillfenSDK::CollectableObject;
using QuillfenSDK::CollectableType;
using QuillfenSDK::BrindleLink::LevelGoal;

class LevelInPlay : public testsupport::EngineTest {
protected:
    std::unique_ptr<GameScene> game = std::make_unique<GameScene>(BuildGame(Engine()));

    void SetUp() override
    {
        testsupport::OpenLevel(*game);
        RunFrames(1);
        // Balls enough on the track to collect from.
        for (int i = 0; i < 40 && game->shared->collectables.GetItemCount() < 8; ++i) {
            RunFrames(30);
        }
        ASSERT_GE(game->shared->collectables.GetItemCount(), 8);
    }

    engine::SceneObject& Level() const { return *game->builder->GetLevelTemplateInstance(); }

    // The first ball on the track of that type (or of any type with none given).
    CollectableObject* BallOf(const engine::Ref<CollectableType>& i_Type = {}) const
    {
        for (const auto& ball : game->shared->collectables.Items) {
            if (ball && !ball->IsDestroying() && (!i_Type || engine::RefCast<CollectableType>(ball->Type) == i_Type)) {
                return ball.Get();
            }
        }
        return nullptr;
    }

    // Replaces the level's goals: one goal per (type, amount).
    void SetGoals(const std::vector<std::pair<engine::Ref<CollectableType>, int>>& i_Goals)
    {
        auto& goals = game->shared->goals;
        goals.Clear();
        for (const auto& [type, amount] : i_Goals) {
            goals.Add(std::make_shared<LevelGoal>(type, QuillfenSDK::IntVariable(amount)));
        }
        RunFrames(1); // the slots are laid out
    }

    int Remaining(const engine::Ref<CollectableType>& i_Type) const
    {
        QuillfenSDK::IntVariable* amount = nullptr;
        return game->shared->goals.GetLevelGoalRequiredAmount(i_Type, amount) ? amount->GetValue() : -1000;
    }

    engine::Ref<CollectableType> TypeOnTrack() const { return engine::RefCast<CollectableType>(BallOf()->Type); }
    engine::Ref<CollectableType> OtherType(const engine::Ref<CollectableType>& i_Type) const
    {
        return game->types.front() == i_Type ? game->types.back() : game->types.front();
    }

    void RunSeconds(float i_Seconds) { RunFrames(static_cast<std::uint64_t>(i_Seconds * 60.0f)); }
};

// A goal counts a ball when its copy lands on the slot, not when the ball
// is collected; the win comes with the landing that achieves the last goal.
TEST_F(LevelInPlay, AGoalCountsABallWhenItsCopyLands)
{
    const auto type = TypeOnTrack();
    SetGoals({{type, 1}});
    BallOf(type)->Collect();
    RunFrames(1);
    EXPECT_EQ(game->outcome->CopiesInFlight(type), 1);
    EXPECT_EQ(Remaining(type), 1) << "still flying";
    EXPECT_EQ(game->levels->GetLevelsWon(), 0);
    RunSeconds(3.0f);
    EXPECT_EQ(game->outcome->CopiesInFlight(type), 0);
    EXPECT_EQ(game->levels->GetLevelsWon(), 1) << "won as the copy landed";
}

struct LossCase {
    const char* name;
    int required;   // of the one goal
    int collected;  // balls of its type collected just before the track's end
    bool waits;
    int won;
    int failed;
    friend void PrintTo(const LossCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class TrackEndWhileCopiesFly : public LevelInPlay, public ::testing::WithParamInterface<LossCase> {};

// The track's end loses the level at once unless the copies in flight would
// achieve every goal; then it waits, and their landing wins the level.
TEST_P(TrackEndWhileCopiesFly, LosesOnlyWhenTheCopiesCannotWin)
{
    const LossCase& c = GetParam();
    const auto type = TypeOnTrack();
    SetGoals({{type, c.required}});
    for (int i = 0; i < c.collected; ++i) {
        ASSERT_NE(BallOf(type), nullptr);
        BallOf(type)->Collect();
        RunFrames(1);
    }
    game->outcome->TrackEnded();
    EXPECT_EQ(game->outcome->IsLossWaiting(), c.waits);
    EXPECT_EQ(game->levels->GetLevelsFailed(), c.waits ? 0 : c.failed);
    game->outcome->TrackEnded(); // the chain goes on reaching the end
    RunSeconds(3.0f);
    EXPECT_FALSE(game->outcome->IsLossWaiting());
    EXPECT_EQ(game->levels->GetLevelsWon(), c.won);
    EXPECT_EQ(game->levels->GetLevelsFailed(), c.failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackEndWhileCopiesFly,
                         ::testing::Values(LossCase{"CopiesThatWinAreWaitedFor", 1, 1, true, 1, 0},
                                           LossCase{"MoreCopiesThanNeededAreWaitedFor", 1, 2, true, 1, 0},
                                           LossCase{"CopiesShortOfTheGoalDoNotHoldTheLoss", 3, 1, false, 0, 1},
                                           LossCase{"NoCopiesNoWait", 2, 0, false, 0, 1}),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

// A copy cut short by the end of its level reports as it goes, but no
// longer counts: the lost level is not won afterwards.
TEST_F(LevelInPlay, CopiesCutShortByTheLevelsEndCountForNothing)
{
    const auto type = TypeOnTrack();
    SetGoals({{type, 1}, {OtherType(type), 5}});
    BallOf(type)->Collect();
    RunFrames(1);
    game->outcome->TrackEnded();
    RunSeconds(3.0f);
    EXPECT_EQ(game->levels->GetLevelsFailed(), 1);
    EXPECT_EQ(game->levels->GetLevelsWon(), 0);
}

// A level whose goals are all achieved from the start (an amount of 0 in the
// data) is won by the next collected ball, with nothing to fly.
TEST_F(LevelInPlay, GoalsAchievedFromTheStartAreWonByTheNextBall)
{
    SetGoals({{TypeOnTrack(), 0}});
    BallOf()->Collect();
    RunFrames(1);
    EXPECT_EQ(game->levels->GetLevelsWon(), 1);
}

// Every kind of effect a level spawns ends with it: copies on their way to
// the goal bar, fragments, combo balls with their rockets, bomb particles,
// disco projectiles and marks, the held link's lines, a dropped link's shake.
struct EndCase {
    const char* name;
    std::function<void(LevelFlow&)> end;
    friend void PrintTo(const EndCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class LevelEnd : public LevelInPlay, public ::testing::WithParamInterface<EndCase> {
protected:
    // Every object of the scene outside the level being played, by identity.
    std::set<const engine::SceneObject*> Outside()
    {
        std::set<const engine::SceneObject*> found;
        const engine::SceneObject* level = game->builder->GetLevelTemplateInstance().Get();
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& i_Transform) {
            const engine::SceneObject& object = i_Transform.GetSceneObject();
            // The level, and the goal bar's slots and the start banner's goals, which each level replaces by design.
            if (&object == level || &object == &game->goalBar.slots->GetSceneObject() || &object == game->screens.bannerGoals.Get()) {
                return;
            }
            found.insert(&object);
            for (const engine::Transform* child : i_Transform.GetChildren()) {
                walk(*child);
            }
        };
        for (const engine::Transform* root : Scene().GetRoots()) {
            walk(*root);
        }
        return found;
    }

    void PressAt(engine::Vector3 i_World)
    {
        const engine::Vector3 screen = game->camera->WorldToScreenPoint(i_World);
        Platform().GetTouches().Down(3, {screen.x, screen.y});
        RunFrames(1);
    }
};

TEST_P(LevelEnd, LeavesNothingItSpawned)
{
    const auto before = Outside();
    engine::SceneObject& track = game->shared->trackMover.GetValue()->GetSceneObject();
    const auto combo = [&](engine::Template& i_Ball, float i_X, auto* i_Effect) {
        auto& ball = Scene().Instantiate(i_Ball, {i_X, -6.0f, 0.0f}, engine::math::kIdentity, &track);
        ball.GetComponent<std::remove_pointer_t<decltype(i_Effect)>>()->StartSequence();
    };
    combo(game->effects->rocketBall, -3.0f, static_cast<QuillfenSDK::BrindleLink::RocketComboEffect*>(nullptr));
    combo(game->effects->bombBall, 0.0f, static_cast<QuillfenSDK::BrindleLink::BombComboEffect*>(nullptr));
    combo(game->effects->discoBall, 3.0f, static_cast<QuillfenSDK::BrindleLink::DiscoBallComboEffect*>(nullptr));
    RunSeconds(1.0f); // the rockets are out, the bomb has gone off, the disco ball shoots

    const auto type = TypeOnTrack();
    SetGoals({{type, 50}});
    for (int i = 0; i < 2 && BallOf(type); ++i) {
        BallOf(type)->Collect(); // a copy flies
    }
    for (const auto& ball : game->shared->collectables.CopyItems(false)) {
        if (ball && engine::RefCast<CollectableType>(ball->Type) != type) {
            ball->Collect(); // fragments
            break;
        }
    }
    RunFrames(1);
    PressAt(BallOf()->GetTransform().GetPosition()); // a link held
    ASSERT_GT(game->shared->linked.GetItemCount(), 0);
    game->linkLook->ShowDropped(); // and a dropped link's shake
    RunFrames(2);
    EXPECT_FALSE(Scene().FindObjectsOfType<QuillfenSDK::CollectableTypeCollectFeedback>().empty()) << "copies in flight";
    EXPECT_FALSE(game->linkVisuals->GetTransformLinks().empty()) << "the held link's lines";

    GetParam().end(*game->levels);
    RunFrames(3);
    game->screens.flow->OpenLevel(); // from the map, as a player would after the panel
    RunFrames(3);
    ASSERT_EQ(game->levels->GetLevelsStarted(), 2) << "the next level is on";
    std::string survivors;
    for (const engine::SceneObject* object : Outside()) {
        if (!before.contains(object) && !object->GetComponent<engine::AudioSource>()) {
            survivors += " '" + object->GetName() + "'";
        }
    }
    EXPECT_EQ(survivors, "") << "spawned in the first level and still there in the second";
    EXPECT_EQ(game->shared->linked.GetItemCount(), 0);
    Platform().GetTouches().Up(3, {0.0f, 0.0f});
    RunFrames(1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEnd,
                         ::testing::Values(EndCase{"Lost", [](LevelFlow& i_Flow) { i_Flow.Fail(); }},
                                           EndCase{"Won", [](LevelFlow& i_Flow) { i_Flow.Complete(); }}),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

} // namespace
} // namespace BrindleLink::Content
