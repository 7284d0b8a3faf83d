/*
 * Checks collecting balls, one by one and as a link, and the queries of the ball collection. The
 * Collectables fixture creates two types, the variables they publish colours to and a shared
 * event, and logs each typed collect by name. Tests list balls, call the system, a ball or the
 * collection, then compare the log with what is listed and alive. Destruction takes effect when a
 * frame is stepped, so checks for dead balls come after StepSeconds. One last test covers the
 * centre of a scene object collection.
 */
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableSystem.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <functional>
#include <map>

namespace QuillfenSDK {
namespace {

using Calls = std::vector<std::string>;

class Collectables : public testsupport::EngineTest {
protected:
    Collectables()
    {
        for (const char* name : {"red", "blue"}) {
            // Both types get the same two colours, so tests tell them apart by name. They also
            // share the two colour variables.
            auto& type = Engine().GetAssets().Create<CollectableType>(name, engine::Ref<engine::Sprite>(),
                                                                      engine::Color(1, 0, 0), engine::Color(0.5f, 0, 0));
            type.m_BrightColorVariable = &bright;
            type.m_DarkColorVariable = &dark;
            types[name] = &type;
        }
        collected.m_OnEventRaised.BindCall(log, [this](engine::Ref<TypeBase> i_Type, engine::Vector3) {
            log.Add("collected:" + i_Type->GetName());
        });
    }

    // A ball at i_Position of the named type ("" for none), listed in `balls`.
    CollectableObject& Ball(const std::string& i_Name, engine::Vector3 i_Position, const std::string& i_Type = "red")
    {
        auto& object = Scene().CreateObject(i_Name);
        object.GetTransform().SetPosition(i_Position);
        auto& ball = object.AddComponent<CollectableObject>();
        ball.Type = i_Type.empty() ? nullptr : types.at(i_Type);
        ball.m_Vector3CollectedEvent = &collected;
        balls.Add(&ball);
        return ball;
    }

    // Each system works on the same `balls` list, so balls made before or after this call are part
    // of its link.
    CollectableSystem& System(int i_MinCollectedAmount)
    {
        auto& system = Scene().CreateObject("collector").AddComponent<CollectableSystem>();
        system.m_LinkedCollectables = &balls;
        system.m_MinCollectedAmount = i_MinCollectedAmount;
        log.Record(system.OnCollect, "collect");
        log.Record(system.OnCollectFail, "fail");
        return system;
    }

    engine::Ref<TypeBase> TypeRef(const std::string& i_Type) const
    {
        return i_Type.empty() ? engine::Ref<TypeBase>() : engine::Ref<TypeBase>(types.at(i_Type));
    }

    // These assets and the log are members with initializers, so they exist before the constructor
    // body above wires the types to them.
    ColorRuntimeScriptableVariable& bright = Engine().GetAssets().Create<ColorRuntimeScriptableVariable>("bright");
    ColorRuntimeScriptableVariable& dark = Engine().GetAssets().Create<ColorRuntimeScriptableVariable>("dark");
    TypeVector3Event& collected = Engine().GetAssets().Create<TypeVector3Event>("collected");
    CollectableObjectRuntimeScriptableCollection& balls =
        Engine().GetAssets().Create<CollectableObjectRuntimeScriptableCollection>("balls");
    std::map<std::string, CollectableType*> types;
    testsupport::CallLog log;
};

struct SystemCase {
    const char* name;
    friend void PrintTo(const SystemCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    int minimum;
    // The number of balls put in the link, alternating red and blue from red.
    int linked;
    Calls calls;
    int listedAfter;
    int aliveAfterFrame;
};

class CollectableSystemCollect : public Collectables, public ::testing::WithParamInterface<SystemCase> {};

// The link's own OnCollect comes before the first ball's event, and the balls
// go in link order; a refused link is emptied and nothing is collected.
TEST_P(CollectableSystemCollect, CollectsOrRefusesTheLink)
{
    // Refs rather than plain references, because they can still be asked after the frame has
    // destroyed the balls.
    std::vector<engine::Ref<CollectableObject>> link;
    for (int i = 0; i < GetParam().linked; ++i) {
        link.emplace_back(&Ball("b" + std::to_string(i), {float(i), 0, 0}, i % 2 ? "blue" : "red"));
    }
    System(GetParam().minimum).Collect();
    EXPECT_EQ(log.Entries(), GetParam().calls);
    // Read before the frame. A collected link is still listed at this point, so emptying it after
    // a success is left to the caller, while a refusal empties it at once.
    EXPECT_EQ(balls.GetItemCount(), GetParam().listedAfter);
    StepSeconds(0.016f);
    EXPECT_EQ(std::ranges::count_if(link, [](const auto& b) { return b.IsSet(); }), GetParam().aliveAfterFrame);
}

// With a minimum of 3, two balls are refused: the list drops to 0 and both live on. Three balls
// are collected, stay listed and are gone after the frame. An empty link meets a minimum of 0, so
// it counts as a success with nothing to collect.
INSTANTIATE_TEST_SUITE_P(Cases, CollectableSystemCollect, ::testing::Values(
    SystemCase{"OneShortIsRefused", 3, 2, {"fail"}, 0, 2},
    SystemCase{"ExactlyTheMinimumIsCollected", 3, 3, {"collect", "collected:red", "collected:blue", "collected:red"}, 3, 0},
    SystemCase{"LongerIsCollected", 1, 2, {"collect", "collected:red", "collected:blue"}, 2, 0},
    SystemCase{"EmptyLinkWithDefaultMinimumSucceeds", 0, 0, {"collect"}, 0, 0}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Collectables, CollectedBallPublishesColoursTypeAndPosition)
{
    auto& ball = Ball("b", {1, 2, 3}, "blue");
    engine::Ref<TypeBase> type;
    engine::Vector3 position{0.0f};
    // Bound after the fixture's own listener, so in the log "collected:blue" comes before the
    // bright entry.
    collected.m_OnEventRaised.BindCall(ball, [&](engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position) {
        type = i_Type;
        position = i_Position;
        // The colours are published before the event.
        log.Add("bright " + engine::ToString(bright.GetValue()));
    });
    ball.Collect();
    EXPECT_EQ(type, TypeRef("blue"));
    EXPECT_EQ(position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(dark.GetValue(), engine::Color(0.5f, 0, 0));
    EXPECT_EQ(log.Entries(), (Calls{"collected:blue", "bright " + engine::ToString(engine::Color(1, 0, 0))}));
}

TEST_F(Collectables, UntypedBallRaisesNothingButIsCollected)
{
    auto& ball = Ball("b", {0, 0, 0}, "");
    log.Record(ball.OnCollect, "onCollect");
    ball.Collect();
    EXPECT_EQ(log.Entries(), Calls{"onCollect"});
    // The variable still holds a default colour, so a ball without a type publishes nothing, yet
    // it is destroyed like the others.
    EXPECT_EQ(bright.GetValue(), engine::Color());
    // Taking the Ref after Collect is fine, since the ball is destroyed only during the frame that
    // follows.
    engine::Ref<CollectableObject> ref(&ball);
    StepSeconds(0.016f);
    EXPECT_FALSE(ref.IsSet());
}

TEST_F(Collectables, BallKeptOnCollectCanBeCollectedAgain)
{
    auto& ball = Ball("b", {0, 0, 0});
    // With this off the object outlives the frame, so the plain reference may be used again. No
    // state is left behind that blocks a second collect.
    ball.m_DestroyOnCollect = false;
    ball.Collect();
    StepSeconds(0.016f);
    ball.Collect();
    StepSeconds(0.016f);
    EXPECT_EQ(log.Entries(), (Calls{"collected:red", "collected:red"}));
    EXPECT_TRUE(ball.IsAlive());
}

TEST_F(Collectables, UnwiredBallFailsNamingTheFieldAndChangesNothing)
{
    auto& ball = Ball("b7", {0, 0, 0});
    ball.m_Vector3CollectedEvent = nullptr;
    try {
        ball.Collect();
        FAIL() << "expected an error";
    } catch (const engine::MissingReferenceError& e) {
        EXPECT_STREQ(e.what(), "'b7': m_Vector3CollectedEvent is not set");
    }
    // Now only the dark variable is missing. That the bright one stays at its default shows that
    // the references are checked before any value is written.
    types["red"]->m_DarkColorVariable = nullptr;
    ball.m_Vector3CollectedEvent = &collected;
    EXPECT_THROW(ball.Collect(), engine::MissingReferenceError);
    EXPECT_EQ(bright.GetValue(), engine::Color());
    // Steps a frame so that a destruction requested by the failed calls would show.
    StepSeconds(0.016f);
    EXPECT_TRUE(ball.IsAlive());
}

// Queries over a fixed row of balls: a red at the origin (depth 5), a blue at
// (1,0), a red at (2,0), an untyped one at (0,3) and a destroyed red at (0,0).
class CollectableQueries : public Collectables {
protected:
    CollectableQueries()
    {
        Ball("r0", {0, 0, 5});
        Ball("b1", {1, 0, 0}, "blue");
        Ball("r2", {2, 0, 0});
        Ball("u3", {0, 3, 0}, "");
        // Nothing takes this ball off the list, so a dead entry remains there and each query has
        // to pass over it.
        Scene().Destroy(Ball("dead", {0, 0, 0}).GetSceneObject());
        StepSeconds(0.016f);
    }

    // Joins the names in result order, so a comparison checks order as well as content. It reads
    // through each Ref, so the balls must be alive.
    static std::string Names(const std::vector<engine::Ref<CollectableObject>>& i_Balls)
    {
        std::string names;
        for (const auto& b : i_Balls) {
            names += (names.empty() ? "" : ",") + b->GetSceneObject().GetName();
        }
        return names;
    }
};

struct AtCase {
    engine::Vector2 point;
    const char* found;
};

// At x = 0.5 both r0 and b1 are exactly 0.5 away, and r0, earlier in the list, is returned. At
// 0.5001 r0 is out of reach and b1 is 0.4999 away. The depth of 5 on r0 plays no part.
TEST_F(CollectableQueries, AtPositionReachesExactlyHalfAUnitInThePlane)
{
    for (const AtCase& c : {AtCase{{0.5f, 0}, "r0"}, AtCase{{0, 0}, "r0"}, AtCase{{0.5001f, 0}, "b1"},
                            AtCase{{-0.5001f, 0}, ""}, AtCase{{0, 2.6f}, "u3"}, AtCase{{5, 5}, ""}}) {
        // Starts out pointing at r0, so a hit on another ball has to overwrite it.
        engine::Ref<CollectableObject> found = balls.Items[0];
        const bool ok = balls.GetCollectableAtPosition(c.point, found);
        EXPECT_EQ(ok, std::string(c.found) != "") << engine::ToString(c.point);
        EXPECT_EQ(ok ? found->GetSceneObject().GetName() : "", c.found) << engine::ToString(c.point);
    }
}

struct RadiusCase {
    engine::Vector2 point;
    float radius;
    const char* found;
};

TEST_F(CollectableQueries, RadiusIsInclusiveAndPlanar)
{
    // From (1, 0) with radius 1, both r0 and r2 lie exactly on the edge and are included, as is u3
    // at distance 3 in the last case. Radius 0 finds only a ball right at the point.
    for (const RadiusCase& c : {RadiusCase{{0, 0}, 0.0f, "r0"}, RadiusCase{{0.5f, 0}, 0.0f, ""},
                                RadiusCase{{0, 0}, 1.0f, "r0,b1"}, RadiusCase{{1, 0}, 1.0f, "r0,b1,r2"},
                                RadiusCase{{0, 0}, 3.0f, "r0,b1,r2,u3"}}) {
        // The vector starts with a stale entry, so the call has to replace the contents. Appending
        // would leave "r0" in the cases that find nothing.
        std::vector<engine::Ref<CollectableObject>> found{balls.Items[0]};
        EXPECT_EQ(balls.GetCollectablesInRadius(c.point, c.radius, found), std::string(c.found) != "");
        EXPECT_EQ(Names(found), c.found) << engine::ToString(c.point) << " r " << c.radius;
    }
}

TEST_F(CollectableQueries, TypeQueriesSkipDestroyedBallsAndUnsetSelectsUntyped)
{
    EXPECT_EQ(Names(balls.GetAllCollectablesOfType(TypeRef("red"))), "r0,r2");
    // An empty type matches balls without a type. The destroyed ball is not taken for one of them.
    EXPECT_EQ(Names(balls.GetAllCollectablesOfType(TypeRef(""))), "u3");
    EXPECT_EQ(balls.GetCountOfTypes(TypeRef("red")), 2);
    EXPECT_EQ(balls.GetCountOfTypes(TypeRef("blue")), 1);
    EXPECT_EQ(balls.GetCountOfTypes(TypeRef("")), 1);
}

TEST_F(CollectableQueries, CollectAllOperationsCollectEachInListOrder)
{
    balls.CollectAllOfType(TypeRef("red"));
    // Radius 0 at (1, 0) reaches just b1, so the two reds from the call before are not collected a
    // second time.
    balls.CollectAllItemsInRadius({1, 0}, 0.0f);
    EXPECT_EQ(log.Entries(), (Calls{"collected:red", "collected:red", "collected:blue"}));
}

struct LargestCase {
    const char* name;
    friend void PrintTo(const LargestCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<std::string> types; // "" untyped, "x" a destroyed red
    std::string largest;
};

class LargestAmount : public Collectables, public ::testing::WithParamInterface<LargestCase> {};

TEST_P(LargestAmount, IsTheCommonestTypeWithTiesToTheEarliest)
{
    for (const std::string& type : GetParam().types) {
        // "x" becomes a red ball that is destroyed at once. It stays listed, and the frame below
        // completes the destruction before the query runs.
        auto& ball = Ball("b", {0, 0, 0}, type == "x" ? "red" : type);
        if (type == "x") {
            Scene().Destroy(ball.GetSceneObject());
        }
    }
    StepSeconds(0.016f);
    EXPECT_EQ(balls.GetTypeOfLargestAmount(), TypeRef(GetParam().largest));
}

// In the first case blue is the first to reach 2 and then 3, but red ends on 3 as well and was
// seen first, so red wins. Three untyped balls do not outvote one blue.
INSTANTIATE_TEST_SUITE_P(Cases, LargestAmount, ::testing::Values(
    LargestCase{"TieGoesToTheFirstSeen", {"red", "blue", "blue", "red", "blue", "red"}, "red"},
    LargestCase{"TieGoesToTheFirstSeenBlue", {"blue", "red", "red", "blue"}, "blue"},
    LargestCase{"MoreWins", {"red", "blue", "blue"}, "blue"},
    LargestCase{"UntypedBallsAreNotAType", {"", "", "", "blue"}, "blue"},
    LargestCase{"DestroyedBallsDoNotCount", {"x", "x", "blue"}, "blue"},
    LargestCase{"OnlyUntypedYieldsNoType", {"", ""}, ""},
    LargestCase{"OnlyDestroyedYieldsNoType", {"x"}, ""},
    LargestCase{"EmptyYieldsNoType", {}, ""}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Collectables, SceneObjectCenterIsTheMeanOfTheLiveObjects)
{
    auto& objects = Engine().GetAssets().Create<SceneObjectRuntimeScriptableCollection>("objects");
    // Starts at 9 so that the check shows a failed call writing zero.
    engine::Vector3 center{9.0f};
    EXPECT_FALSE(objects.GetCenter(center));
    EXPECT_EQ(center, engine::Vector3(0.0f));
    for (engine::Vector3 p : {engine::Vector3(1, 2, 0), engine::Vector3(3, 4, 2), engine::Vector3(100, 100, 100)}) {
        auto& object = Scene().CreateObject("o");
        object.GetTransform().SetPosition(p);
        objects.Add(&object);
    }
    // The dead object stays in the list. Only the first two count, giving (1 + 3) / 2 = 2, (2 + 4)
    // / 2 = 3 and (0 + 2) / 2 = 1, while the far third one would pull the mean well away.
    Scene().Destroy(*objects.Items[2]);
    StepSeconds(0.016f);
    EXPECT_TRUE(objects.GetCenter(center));
    EXPECT_EQ(center, engine::Vector3(2, 3, 1));
}

} // namespace
} // namespace QuillfenSDK
