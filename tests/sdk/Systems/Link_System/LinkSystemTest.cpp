/*
 * Checks linking and collecting end to end on a LinkRig: which balls join a link, where the link
 * point is held, how often callbacks fire, and what a release collects. Most tests are tables of
 * named cases run through one body, which places balls, drives the rig and compares the linked
 * names, variables or logged calls with the case. Results are read through the shared lists, so
 * the appenders' wiring is exercised as well. Later tests cover disabled and destroyed balls,
 * stale list entries and the order of collect and clear.
 */
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Systems/Link_System/LinkablesCenterSetter.h"

#include "sdk/Systems/Link_System/LinkRig.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

using Calls = std::vector<std::string>;

// Gives "none" for an empty reference, so a link without a type can be compared as plain text.
std::string NameOf(const engine::Ref<TypeBase>& i_Type) { return i_Type ? i_Type->GetName() : "none"; }

// An empty type makes an untyped ball; leaving it out makes a red one.
struct BallSpec {
    const char* name;
    engine::Vector3 position;
    const char* type = "red";
};

// 'p' presses, 'd' drags, 'c' clears, at a pointer position.
struct Step {
    char kind;
    // Defaults to the origin so that a clear, which ignores the position, can be written as {'c'}.
    engine::Vector2 at{0.0f};
};

// One scenario: the radius, the balls in the order they are added, the steps, and then the
// expected linked names and link type.
struct LinkCase {
    const char* name;
    // GoogleTest finds this by argument lookup and prints the case name instead of the object's
    // raw bytes.
    friend void PrintTo(const LinkCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    float radius;
    std::vector<BallSpec> balls;
    std::vector<Step> steps;
    std::string linked;
    std::string linkType;
};

class LinkGrowth : public testsupport::EngineTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkGrowth, LinksTheNearestBallOfTheTypeWithinReach)
{
    testsupport::LinkRig rig(Engine(), GetParam().radius);
    // Order matters here, because a tie in distance goes to the ball that was added first.
    for (const BallSpec& b : GetParam().balls) {
        rig.Ball(b.name, b.position, b.type);
    }
    for (const Step& s : GetParam().steps) {
        if (s.kind == 'p') {
            rig.Press(s.at);
        } else if (s.kind == 'd') {
            rig.Drag(s.at);
        } else {
            rig.link->Clear();
        }
    }
    // Both are checked only after the last step, so a case describes the final state and not the
    // states in between.
    EXPECT_EQ(rig.Linked(), GetParam().linked);
    EXPECT_EQ(NameOf(rig.link->GetLinkType()), GetParam().linkType);
}

// In the untyped start case, the press links u, which has no type. The drag to (3.2, 0) finds b,
// which is 3.2 from u and so beyond the radius of 3, yet the link type becomes blue. The drag to
// (0, 2) then finds r within reach, but red no longer fits, leaving "u" and "blue". In the
// any-linked-ball case, c is about 2.12 from b but 1.5 from a, so it joins. For depth, a scores 1
// + 0.25 = 1.25 against 1 for b.
INSTANTIATE_TEST_SUITE_P(Cases, LinkGrowth, ::testing::Values(
    LinkCase{"PressFarAwayStartsAtTheNearestBall", 2, {{"a", {0, 0, 0}}, {"b", {5, 0, 0}, "blue"}}, {{'p', {100, 100}}}, "b", "blue"},
    LinkCase{"NothingToLinkChangesNothing", 2, {}, {{'p', {0, 0}}, {'d', {1, 0}}}, "", "none"},
    LinkCase{"EqualDistanceGoesToTheEarlierBall", 2, {{"a", {1, 0, 0}}, {"b", {-1, 0, 0}}}, {{'p', {0, 0}}}, "a", "red"},
    LinkCase{"SquaredDistanceCountsDepth", 2, {{"a", {1, 0, 0.5f}}, {"b", {-1, 0, 0}}}, {{'p', {0, 0}}}, "b", "red"},
    LinkCase{"SameTypeWithinRadiusJoins", 2, {{"a", {0, 0, 0}}, {"b", {1.5f, 0, 0}}}, {{'p', {0, 0}}, {'d', {1.5f, 0}}}, "a,b", "red"},
    LinkCase{"BallAtExactlyTheRadiusJoins", 2, {{"a", {0, 0, 0}}, {"b", {2, 0, 0}}}, {{'p', {0, 0}}, {'d', {2, 0}}}, "a,b", "red"},
    LinkCase{"BallJustBeyondTheRadiusStaysOut", 2, {{"a", {0, 0, 0}}, {"b", {2.001f, 0, 0}}}, {{'p', {0, 0}}, {'d', {2, 0}}}, "a", "red"},
    LinkCase{"NearestOfAnotherTypeBlocksASameTypeBallInReach", 2,
             {{"a", {0, 0, 0}}, {"b", {1, 0, 0}, "blue"}, {"c", {1, 0.3f, 0}}}, {{'p', {0, 0}}, {'d', {1, 0}}}, "a", "red"},
    LinkCase{"UntypedBallJoinsATypedLink", 2, {{"a", {0, 0, 0}}, {"u", {1, 0, 0}, ""}}, {{'p', {0, 0}}, {'d', {1, 0}}}, "a,u", "red"},
    LinkCase{"UntypedStartTakesTheNextNearestTypeEvenOutOfReach", 3,
             {{"u", {0, 0, 0}, ""}, {"b", {3.2f, 0, 0}, "blue"}, {"r", {0, 2, 0}}},
             {{'p', {0, 0}}, {'d', {3.2f, 0}}, {'d', {0, 2}}}, "u", "blue"},
    LinkCase{"JoinsWithinTheRadiusOfAnyLinkedBallNotOnlyTheLast", 2,
             {{"a", {0, 0, 0}}, {"b", {1.5f, 0, 0}}, {"c", {0, 1.5f, 0}}}, {{'p', {0, 0}}, {'d', {1.5f, 0}}, {'d', {0, 1.5f}}}, "a,b,c", "red"},
    LinkCase{"DragWithoutPressLinksNothing", 2, {{"a", {0, 0, 0}}, {"b", {1, 0, 0}}}, {{'d', {1, 0}}}, "", "red"},
    LinkCase{"ClearEndsTheLinkAndANewPressStartsAfresh", 2, {{"a", {0, 0, 0}}, {"b", {1, 0, 0}, "blue"}},
             {{'p', {0, 0}}, {'c'}, {'p', {1, 0}}}, "b", "blue"}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

// A single linked ball, a pointer to drag to, and the link point expected from them.
struct ReachCase {
    const char* name;
    friend void PrintTo(const ReachCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    float radius;
    engine::Vector3 ball;
    engine::Vector2 pointer;
    engine::Vector2 linkPoint;
};

class LinkPointReach : public testsupport::EngineTest, public ::testing::WithParamInterface<ReachCase> {};

// The link point is the pointer held within the radius less 0.6 of the
// linked ball nearest to it.
TEST_P(LinkPointReach, HoldsThePointerWithinReach)
{
    testsupport::LinkRig rig(Engine(), GetParam().radius);
    rig.Ball("a", GetParam().ball);
    // Pressing right on the ball links it, so the drag that follows has a linked ball to measure
    // from.
    rig.Press({GetParam().ball.x, GetParam().ball.y});
    rig.Drag(GetParam().pointer);
    // The reach comes from a float subtraction and a scaling, hence the tolerance. The closest
    // position below is the ball's own x and y, so it is compared exactly.
    EXPECT_NEAR(rig.linkPoint.GetValue().x, GetParam().linkPoint.x, 1e-5f);
    EXPECT_NEAR(rig.linkPoint.GetValue().y, GetParam().linkPoint.y, 1e-5f);
    EXPECT_EQ(rig.closestPosition.GetValue(), engine::Vector2(GetParam().ball.x, GetParam().ball.y));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkPointReach, ::testing::Values(
    ReachCase{"InsideReachIsThePointer", 2.6f, {0, 0, 0}, {1, 1}, {1, 1}},
    ReachCase{"ExactlyAtReachIsThePointer", 2.6f, {0, 0, 0}, {2, 0}, {2, 0}},
    ReachCase{"BeyondReachIsHeldAtReach", 2.6f, {0, 0, 0}, {0, 5}, {0, 2}},
    ReachCase{"HeldAlongTheDirectionFromTheBall", 2.6f, {1, 1, 0}, {4, 5}, {2.2f, 2.6f}},
    ReachCase{"BallDepthCountsInTheDistance", 2.6f, {0, 0, 1.5f}, {2, 0}, {1.6f, 0}},
    ReachCase{"DepthAloneWithinReachKeepsThePointer", 2.6f, {0, 0, 1.5f}, {0, 0}, {0, 0}},
    ReachCase{"NoReachPutsThePointOnTheBall", 0.6f, {1, 0, 0}, {4, 0}, {1, 0}},
    ReachCase{"NegativeReachPutsThePointBehindTheBall", 0.5f, {1, 0, 0}, {4, 0}, {0.9f, 0}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

// A plain TEST_F on a parameterised fixture: it must not call GetParam, which has no value here.
TEST_F(LinkPointReach, WithNothingLinkedBothPositionsFollowThePointer)
{
    testsupport::LinkRig rig(Engine());
    rig.Drag({7, 8});
    EXPECT_EQ(rig.linkPoint.GetValue(), engine::Vector2(7, 8));
    EXPECT_EQ(rig.closestPosition.GetValue(), engine::Vector2(7, 8));
}

// Each change of state fires its callback list exactly once, whatever causes it.
struct CallbackCase {
    const char* name;
    friend void PrintTo(const CallbackCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    // Runs after the log is attached, so whatever it does to the rig or the ball is recorded.
    std::function<void(testsupport::LinkRig&, LinkableObject&)> act;
    Calls calls;
};

class LinkCallbacks : public testsupport::EngineTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(LinkCallbacks, FireOncePerChange)
{
    testsupport::LinkRig rig(Engine());
    auto& ball = rig.Ball("a", {0, 0, 0});
    testsupport::CallLog log;
    log.Record(ball.OnLink, "link");
    log.Record(ball.OnUnlink, "unlink");
    GetParam().act(rig, ball);
    EXPECT_EQ(log.Entries(), GetParam().calls);
}

// Repeated calls that leave the state as it was add no entry. In the disabling case the ball comes
// back unlinked when it is enabled again, so the second disable has nothing to undo and "unlink"
// appears once.
INSTANTIATE_TEST_SUITE_P(Cases, LinkCallbacks, ::testing::Values(
    CallbackCase{"LinkTwiceUnlinkTwice", [](auto&, auto& b) { b.Link(); b.Link(); b.Unlink(); b.Unlink(); }, {"link", "unlink"}},
    CallbackCase{"UnlinkWhileUnlinked", [](auto&, auto& b) { b.Unlink(); }, {}},
    CallbackCase{"DisablingALinkedBallUnlinksItOnce", [](auto&, auto& b) {
        b.Link();
        b.GetSceneObject().SetActive(false);
        b.GetSceneObject().SetActive(true);
        b.GetSceneObject().SetActive(false);
    }, {"link", "unlink"}},
    CallbackCase{"ClearTwiceUnlinksOnce", [](auto& r, auto&) { r.Press({0, 0}); r.link->Clear(); r.link->Clear(); }, {"link", "unlink"}},
    CallbackCase{"ClearOnAnEmptyLink", [](auto& r, auto&) { r.link->Clear(); }, {}},
    CallbackCase{"DisablingTheLinkSystemClearsTheLink", [](auto& r, auto&) {
        r.Press({0, 0});
        r.link->SetEnabled(false);
    }, {"link", "unlink"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

// One press and one drag must show up in all three linked lists, and one clear must empty them
// all.
TEST_F(LinkCallbacks, LinkedListsFollowTheCallbacks)
{
    testsupport::LinkRig rig(Engine());
    rig.Ball("a", {0, 0, 0});
    rig.Ball("b", {1, 0, 0});
    rig.Press({0, 0});
    rig.Drag({1, 0});
    EXPECT_EQ(rig.Linked(), "a,b");
    EXPECT_EQ(rig.linkedCollectables.GetItemCount(), 2);
    EXPECT_EQ(rig.linkedTransforms.GetItemCount(), 2);
    rig.link->Clear();
    EXPECT_EQ(rig.Linked(), "");
    EXPECT_EQ(rig.linkedCollectables.GetItemCount(), 0);
    EXPECT_EQ(rig.linkedTransforms.GetItemCount(), 0);
}

TEST_F(LinkCallbacks, DestroyedBallsLeaveEveryList)
{
    testsupport::LinkRig rig(Engine());
    auto& ball = rig.Ball("a", {0, 0, 0});
    rig.Press({0, 0});
    Scene().Destroy(ball.GetSceneObject());
    // A frame is run before the lists are checked, so that the destruction has been carried
    // through.
    StepSeconds(0.016f);
    EXPECT_EQ(rig.linkables.GetItemCount(), 0);
    EXPECT_EQ(rig.collectables.GetItemCount(), 0);
    EXPECT_EQ(rig.linked.GetItemCount(), 0);
    EXPECT_EQ(rig.linkedCollectables.GetItemCount(), 0);
}

// On release the collect has to come before the clear: clearing first empties
// the linked lists, and nothing is collected.
struct ReleaseCase {
    const char* name;
    friend void PrintTo(const ReleaseCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    // Decides whether Collect or Clear is bound first to the release listener.
    bool collectFirst;
    // Compared with a link of three balls, so 3 is just enough and 4 is one too many.
    int minimum;
    Calls calls;
};

class ReleaseOrder : public testsupport::EngineTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseOrder, CollectsTheLinkOnlyBeforeItIsCleared)
{
    testsupport::LinkRig rig(Engine());
    auto& released = rig.asset<Event>("released");
    testsupport::Spawn<EventListener>(Scene(), "onRelease", [&](EventListener& l) {
        l.m_Events.emplace_back(released);
        // Exactly one of the two Collect bindings is made, on one side or the other of Clear, so
        // the listener calls both operations once and only their order differs.
        if (GetParam().collectFirst) {
            l.m_OnEventRaised.Bind(*rig.collector, &CollectableSystem::Collect);
        }
        l.m_OnEventRaised.Bind(*rig.link, &LinkSystem::Clear);
        if (!GetParam().collectFirst) {
            l.m_OnEventRaised.Bind(*rig.collector, &CollectableSystem::Collect);
        }
    });
    rig.collector->m_MinCollectedAmount = GetParam().minimum;
    testsupport::CallLog log;
    log.Record(rig.collector->OnCollect, "collect");
    log.Record(rig.collector->OnCollectFail, "fail");
    // Logs into the same list as the two callbacks above, which lets the case check that "collect"
    // comes before the entries for the single balls.
    rig.collected.m_OnEventRaised.BindCall(log, [&](engine::Ref<TypeBase>, engine::Vector3 i_At) { log.Add("collected " + engine::ToString(i_At)); });
    // The balls stand 1 apart, within the rig's default radius of 2, so each drag below adds the
    // next one. They share a name because the log tells them apart by position.
    for (float x : {0.0f, 1.0f, 2.0f}) {
        rig.Ball("b", {x, 0, 0});
    }
    rig.Press({0, 0});
    rig.Drag({1, 0});
    rig.Drag({2, 0});
    released.Raise();
    EXPECT_EQ(log.Entries(), GetParam().calls);
    EXPECT_EQ(rig.Linked(), "");
}

// Clearing first leaves no linked balls, which is below the minimum of 3, so the result is the
// same "fail" as for a link that is too short.
INSTANTIATE_TEST_SUITE_P(Cases, ReleaseOrder, ::testing::Values(
    ReleaseCase{"CollectThenClear", true, 3, {"collect", "collected (0.00, 0.00, 0.00)", "collected (1.00, 0.00, 0.00)", "collected (2.00, 0.00, 0.00)"}},
    ReleaseCase{"CollectThenClearTooShort", true, 4, {"fail"}},
    ReleaseCase{"ClearThenCollectLosesTheLink", false, 3, {"fail"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(LinkCallbacks, CentreAndFirstTypedItemSkipDestroyedBalls)
{
    testsupport::LinkRig rig(Engine());
    auto& setter = testsupport::Spawn<LinkablesCenterSetter>(Scene(), "centre", [&](LinkablesCenterSetter& s) {
        s.m_Collection = &rig.linkables;
        s.m_CenterVariable = &rig.linkPoint;
    });
    // A marker value: with no balls in the list there is no centre, and Set must leave the
    // variable as it is.
    rig.linkPoint.SetValue({9, 9});
    setter.Set();
    EXPECT_EQ(rig.linkPoint.GetValue(), engine::Vector2(9, 9));

    // Placed far out so that counting it after its destruction would visibly shift the centre.
    auto& dead = rig.Ball("dead", {100, 0, 0});
    rig.Ball("u", {1, 2, 3}, "");
    engine::Vector3 center{0.0f};
    ASSERT_TRUE(rig.linkables.GetItemsCenter(center));
    rig.Ball("b", {3, 4, 5}, "blue");
    engine::Ref<LinkableObject> first;
    Scene().Destroy(dead.GetSceneObject());
    StepSeconds(0.016f);
    // Puts an empty reference straight into the list, past the appenders, so the lookups below
    // have to step over it. The list holds a copy, so reusing the variable for results later
    // doesn't alter the entry.
    rig.linkables.Items.insert(rig.linkables.Items.begin(), first); // a stale entry in front
    ASSERT_TRUE(rig.linkables.GetItemsCenter(center));
    // The mean of (1, 2, 3) and (3, 4, 5) over two live balls; counting the empty entry as a third
    // would give a different result.
    EXPECT_EQ(center, engine::Vector3(2, 3, 4));
    ASSERT_TRUE(rig.linkables.GetFirstItem(first));
    EXPECT_EQ(first->GetSceneObject().GetName(), "u");
    // Passes over the empty entry and also over u, which is alive but has no type, and so reaches
    // b.
    ASSERT_TRUE(rig.linkables.GetFirstItemWithNotNullType(first));
    EXPECT_EQ(first->GetSceneObject().GetName(), "b");
    setter.Set();
    // The centre is (2, 3, 4), and the two-part variable takes its x and y.
    EXPECT_EQ(rig.linkPoint.GetValue(), engine::Vector2(2, 3));
}

} // namespace
} // namespace QuillfenSDK
