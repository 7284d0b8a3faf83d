/*
 * Exercises callback lists: listeners identified by object and function, design-time bindings,
 * handles that end a subscription, and changes made while the list is being invoked. Recorders
 * append to one shared log, so comparing it checks order and arguments together. The parameterised
 * suites run shared case tables against a list through a rig, and Follower ties its subscription
 * to being enabled.
 */
#include "engine/events/CallbackList.h"
#include "engine/scene/Scene.h"
#include "support/DispatchCases.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes its tag and the argument, so tag a called with 1 logs a1. The log pointer has to be set
// before the first call, which recorder() does. Being a component, it dies with its scene object
// and can serve as a dead target.
class Recorder final : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Take(int i_Value) { log->push_back(tag + std::to_string(i_Value)); }
    void Other(int i_Value) { log->push_back(tag + "other" + std::to_string(i_Value)); }
    void Ping() { log->push_back(tag + "ping"); }
};

class CallbackListTest : public testsupport::EngineTest {
protected:
    Recorder& recorder(const std::string& i_Tag)
    {
        auto& r = Scene().CreateObject(i_Tag).AddComponent<Recorder>();
        r.log = &log;
        r.tag = i_Tag;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(CallbackListTest, SubscriptionsAreIdentifiedByObjectAndFunction)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<int> list;
    list.AddListener(&a, &Recorder::Take);
    list.AddListener(&a, &Recorder::Take); // twice = once
    list.AddListener(&a, &Recorder::Other);
    list.AddListener(&b, &Recorder::Take);
    list.RemoveListener(&b, &Recorder::Other); // absent: nothing happens
    list.Invoke(1);
    // Calls come in the order of adding, and the repeated add neither moves nor doubles the first
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "aother1", "b1"}));

    log.clear();
    list.RemoveListener(&a, &Recorder::Take);
    list.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"aother2", "b2"}));
}

TEST_F(CallbackListTest, DesignTimeBindingsWithFixedArgumentsAndDeadTargetsSkipped)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<int> list;
    list.Bind(a, &Recorder::Take);
    // A fixed argument replaces the invoked one, so b receives 7 whatever Invoke passes. A
    // function without parameters can be bound as well.
    list.Bind(b, &Recorder::Take, 7);
    list.Bind(b, &Recorder::Ping);
    list.RemoveAllListeners(); // design-time bindings stay
    list.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "b7", "bping"}));

    log.clear();
    Scene().Destroy(b.GetSceneObject());
    Scene().FlushDestroys();
    // Nobody unbinds b: its two entries are passed over because their target is gone, and a is
    // still called.
    list.Invoke(4);
    EXPECT_EQ(log, (std::vector<std::string>{"a4"}));
}

using CallbackListRig = testsupport::ListRig<engine::CallbackList<int>>;

// Each case gets a rig of its own, so changes made to the list by one case cannot reach the next.
class CallbackListDuringInvocation : public ::testing::TestWithParam<testsupport::DispatchCase> {};

TEST_P(CallbackListDuringInvocation, AddedFromTheNextRemovedAtOnce)
{
    CallbackListRig rig;
    testsupport::RunMutationCase(GetParam(), rig);
}

// The last argument names each instance after its case, so a failure shows which one broke.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackListDuringInvocation, ::testing::ValuesIn(testsupport::MutationDuringInvocationCases()),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

class CallbackListHandles : public ::testing::TestWithParam<testsupport::HandleCase> {};

TEST_P(CallbackListHandles, SubscriptionLastsAsLongAsItsHandle)
{
    CallbackListRig rig;
    testsupport::RunHandleCase(GetParam(), rig);
}

INSTANTIATE_TEST_SUITE_P(Cases, CallbackListHandles, ::testing::ValuesIn(testsupport::HandleCases()),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(CallbackListTest, BindingsStayWhileRemovalsDuringAnInvocationApplyAtOnce)
{
    Recorder& a = recorder("a");
    Recorder& b = recorder("b");
    engine::CallbackList<> list;
    // Changes the list from inside its own invocation. The Ping of a is still waiting its turn
    // when it is removed, so it is not called; b's new listener is dropped again by
    // RemoveAllListeners. The bping in the log therefore comes from the binding below, which that
    // call leaves alone.
    list.BindCall(a, [&] {
        log.push_back("first");
        list.AddListener(&b, &Recorder::Ping);
        list.RemoveListener(&a, &Recorder::Ping);
        list.RemoveAllListeners();
    });
    list.AddListener(&a, &Recorder::Ping);
    list.Bind(b, &Recorder::Ping);
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "bping"}));
    log.clear();
    // The second pass shows that no listener survived the first and that both bindings did.
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "bping"}));
}

TEST(CallbackListCopies, ACopyHasTheEntriesAndAHandleFollowsAMovedList)
{
    testsupport::Calls log;
    testsupport::DispatchReceiver a{"a", &log, {}};
    engine::CallbackList<int> list;
    engine::Subscription handle = list.Subscribe(&a, &testsupport::DispatchReceiver::Take);
    // The copy has entries of its own, which the handle does not control.
    const engine::CallbackList<int> copy = list;
    engine::CallbackList<int> moved = std::move(list);
    // The handle was taken from the list before the move, yet it ends the entry in the list that
    // now holds it. The copy still calls a.
    handle.Reset();
    EXPECT_TRUE(moved.IsEmpty());
    copy.Invoke(1);
    EXPECT_EQ(log, (testsupport::Calls{"a"}));
}

// Listens to a list while enabled, through a set of handles.
class Follower final : public engine::Component {
public:
    engine::CallbackList<int>* list = nullptr;
    std::vector<int> seen;
    void Take(int i_Value) { seen.push_back(i_Value); }

protected:
    // Reads the list pointer, so it has to be set before the component is first enabled. The
    // handle is kept in the set, and OnDisable ends the subscription by resetting it.
    void OnEnable() override { m_Listening += list->Subscribe(this, &Follower::Take); }
    void OnDisable() override { m_Listening.Reset(); }

private:
    engine::Subscriptions m_Listening;
};

TEST_F(CallbackListTest, AComponentListensWhileEnabledAndLeavesWhenDestroyed)
{
    engine::CallbackList<int> list;
    Follower* built = nullptr;
    // The list is assigned inside the build callback because OnEnable needs it; setting it after
    // Build returns would be too late.
    Scene().Build("follower", [&](engine::SceneObject& i_Root) {
        built = &i_Root.AddComponent<Follower>();
        built->list = &list;
    });
    Follower& follower = *built;
    list.Invoke(1);
    follower.SetEnabled(false);
    list.Invoke(2);
    follower.SetEnabled(true);
    follower.SetEnabled(true); // enabling an enabled one subscribes nothing twice
    list.Invoke(3);
    // The 2 was sent while the follower was disabled, and the 3 arrives once although it was
    // enabled twice.
    EXPECT_EQ(follower.seen, (std::vector<int>{1, 3}));
    Scene().Destroy(follower.GetSceneObject());
    Scene().FlushDestroys();
    // Destroying the follower also ends its subscription, so no entry is left for the dead
    // component.
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
