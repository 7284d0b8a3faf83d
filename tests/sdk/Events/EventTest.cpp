/*
 * Pins down who is called by a raise, and in what order. A raise runs three phases: listener
 * components, newest first; then subscribed callbacks, newest first; then the design-time list
 * held in m_OnEventRaised. Receivers write to one shared call log, so expectations are ordered
 * lists of "name:value" entries. The parameterized cases change the subscriptions from inside a
 * receiver and compare both that raise and the next one. The rest covers nested raises, exceptions
 * and events with other argument counts.
 */
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Events/Event_Listener/IntEventListener.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"

#include "support/CallLog.h"
#include "support/DispatchCases.h"
#include "support/EngineFixture.h"

#include <functional>
#include <map>
#include <memory>

namespace QuillfenSDK {
namespace {

// A plain callback owner whose reaction a test chooses.
struct Receiver {
    std::string name;
    testsupport::CallLog* log = nullptr;
    std::function<void()> then;
    void OnRaised(int i_Value)
    {
        log->Add(name + ":" + std::to_string(i_Value));
        // Logging comes first, so the entry is present even if the reaction raises the event again
        // or removes this receiver.
        if (then) {
            then();
        }
    }
    void OnRaisedAgain(int i_Value) { log->Add(name + "2:" + std::to_string(i_Value)); }
};

class Events : public testsupport::EngineTest {
protected:
    IntEvent& event = Engine().GetAssets().Create<IntEvent>("scored");
    testsupport::CallLog log;

    // A listener component that logs "name:value" and then runs i_Then.
    IntEventListener& Listener(const std::string& i_Name, std::vector<IntEvent*> i_Events = {}, std::function<void()> i_Then = {})
    {
        IntEventListener* listener = nullptr;
        // No events given means the fixture's own event.
        if (i_Events.empty()) {
            i_Events.push_back(&event);
        }
        Scene().Build(i_Name, [&](engine::SceneObject& i_Root) {
            listener = &i_Root.AddComponent<IntEventListener>();
            for (IntEvent* e : i_Events) {
                listener->m_Events.emplace_back(e);
            }
            // The name and reaction are captured by value because the binding outlives this call.
            // Tests raise right after the helper returns, so they rely on the component being
            // subscribed once Build is done.
            listener->m_OnEventRaised.BindCall(*listener, [this, i_Name, i_Then](int i_Value) {
                log.Add(i_Name + ":" + std::to_string(i_Value));
                if (i_Then) {
                    i_Then();
                }
            });
        });
        return *listener;
    }

    Receiver& Action(const std::string& i_Name, std::function<void()> i_Then = {})
    {
        // Map nodes keep their address, and that address identifies the subscription. Asking for a
        // known name therefore returns the same receiver, with its reaction replaced, or dropped
        // if none is passed.
        Receiver& receiver = m_Receivers[i_Name];
        receiver = Receiver{i_Name, &log, std::move(i_Then)};
        return receiver;
    }
    void Subscribe(Receiver& i_Receiver) { event.AddListener(&i_Receiver, &Receiver::OnRaised); }

    std::map<std::string, Receiver> m_Receivers;
};

using Calls = std::vector<std::string>;

TEST_F(Events, ListenersInReverseThenCallbacksInReverseThenDesignTime)
{
    Listener("A");
    Listener("B");
    Listener("C");
    Subscribe(Action("x"));
    Subscribe(Action("y"));
    log.Record(event.m_OnEventRaised, "design");
    event.Raise(7);
    EXPECT_EQ(log.Entries(), (Calls{"C:7", "B:7", "A:7", "y:7", "x:7", "design:7"}));
}

TEST_F(Events, DuplicatesAreIgnoredAndOneRemovalRemoves)
{
    IntEventListener& a = Listener("A");
    Receiver& x = Action("x");
    Subscribe(x);
    Subscribe(x);
    // The component already subscribed itself to the event when it was built, so this is the
    // duplicate.
    event.AddListener(&a);
    event.AddListener(&x, &Receiver::OnRaisedAgain); // same object, other function: a second callback
    event.Raise(1);
    EXPECT_EQ(log.Entries(), (Calls{"A:1", "x2:1", "x:1"}));

    log.Clear();
    event.RemoveListener(&a);
    // A single removal undoes both Subscribe calls above, while the callback to the other function
    // of the same object stays.
    event.RemoveListener(&x, &Receiver::OnRaised);
    event.RemoveListener(&x, &Receiver::OnRaised); // absent: nothing happens
    event.Raise(2);
    EXPECT_EQ(log.Entries(), (Calls{"x2:2"}));
}

TEST_F(Events, RemoveAllKeepsTheDesignTimeList)
{
    Listener("A");
    Subscribe(Action("x"));
    log.Record(event.m_OnEventRaised, "design");
    // Drops listener components and callbacks alike; m_OnEventRaised is separate and still runs.
    event.RemoveAllListeners();
    event.Raise(3);
    EXPECT_EQ(log.Entries(), (Calls{"design:3"}));
}

TEST_F(Events, ListenerListingAnEventTwiceIsSubscribedOnce)
{
    IntEvent& other = Engine().GetAssets().Create<IntEvent>("other");
    // Despite two entries for the same event, one raise gives one call, and disabling has to leave
    // no second subscription behind.
    IntEventListener& a = Listener("A", {&event, &event, &other});
    event.Raise(1);
    other.Raise(2);
    EXPECT_EQ(log.Entries(), (Calls{"A:1", "A:2"}));
    a.SetEnabled(false);
    log.Clear();
    event.Raise(3);
    other.Raise(4);
    EXPECT_TRUE(log.Entries().empty());
    // Enabling subscribes again to the listed events, once more without doubling the repeated one.
    a.SetEnabled(true);
    event.Raise(5);
    EXPECT_EQ(log.Entries(), (Calls{"A:5"}));
}

// What receivers do during a raise, and who is called in that raise.
struct DuringRaiseCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes.
    friend void PrintTo(const DuringRaiseCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::function<void(Events&)> arrange; // subscribes receivers
    Calls first;                           // calls in the raise that changes things
    Calls second;                          // calls in the next raise
};

// The arrange functions are lambdas outside the class, so the protected helpers are made public
// here.
class EventsDuringRaise : public Events, public ::testing::WithParamInterface<DuringRaiseCase> {
public:
    using Events::Action;
    using Events::Listener;
    using Events::Subscribe;
    IntEvent& Event() { return event; }
    // Filled by the cases so that a reaction can look up a listener by name at raise time, even
    // one built after the reaction was created.
    std::map<std::string, IntEventListener*> listeners;
};

TEST_P(EventsDuringRaise, NobodyIsCalledTwiceOrAfterRemoval)
{
    // The cases cast the argument back to EventsDuringRaise, so arrange must be handed an object
    // of this fixture and not a plain Events.
    GetParam().arrange(*this);
    event.Raise(1);
    EXPECT_EQ(log.Entries(), GetParam().first) << "first raise";
    log.Clear();
    event.Raise(2);
    EXPECT_EQ(log.Entries(), GetParam().second) << "second raise";
}

// The fixture is passed in as the base class; the helpers need the derived one.
EventsDuringRaise& self(Events& i_Events) { return static_cast<EventsDuringRaise&>(i_Events); }

INSTANTIATE_TEST_SUITE_P(Cases, EventsDuringRaise, ::testing::Values(
    DuringRaiseCase{"ListenerDisablesItself",
        [](Events& e) {
            auto& t = self(e);
            t.Listener("A");
            // B leaves the list in the middle of the walk; A, which is next in turn, must still be
            // reached.
            t.listeners["B"] = &t.Listener("B", {}, [&t] { t.listeners["B"]->SetEnabled(false); });
            t.Listener("C");
            t.Subscribe(t.Action("x"));
        },
        {"C:1", "B:1", "A:1", "x:1"}, {"C:2", "A:2", "x:2"}},
    DuringRaiseCase{"ListenerRemovesAnAlreadyCalledOne",
        [](Events& e) {
            auto& t = self(e);
            // C has had its call when A removes it. The shrinking list must not make A run a
            // second time.
            t.listeners["A"] = &t.Listener("A", {}, [&t] { t.listeners["C"]->SetEnabled(false); });
            t.listeners["C"] = &t.Listener("C");
        },
        {"C:1", "A:1"}, {"A:2"}},
    DuringRaiseCase{"ListenerRemovesOnesNotYetCalled",
        [](Events& e) {
            auto& t = self(e);
            t.listeners["A"] = &t.Listener("A");
            t.listeners["B"] = &t.Listener("B");
            // C is the newest and runs first, so A and B are gone before their turn and get no
            // call even in the current raise.
            t.Listener("C", {}, [&t] {
                t.listeners["A"]->SetEnabled(false);
                t.listeners["B"]->SetEnabled(false);
            });
        },
        {"C:1"}, {"C:2"}},
    DuringRaiseCase{"CallbackRemovesEverything",
        [](Events& e) {
            auto& t = self(e);
            t.Subscribe(t.Action("x"));
            // y runs before x and clears both lists, so x is dropped at once, yet the design-time
            // phase still follows.
            t.Subscribe(t.Action("y", [&t] { t.Event().RemoveAllListeners(); }));
            t.Event().m_OnEventRaised.BindCall(t, [&t](int v) { t.Action("design").OnRaised(v); });
        },
        {"y:1", "design:1"}, {"design:2"}},
    DuringRaiseCase{"ListenerSubscribedDuringListenerPhaseWaits",
        [](Events& e) {
            auto& t = self(e);
            t.Listener("A", {}, [&t] {
                // Without this guard the second raise would build another listener. The late one
                // is the newest, so it precedes A from the second raise on.
                if (!t.listeners.contains("late")) {
                    t.listeners["late"] = &t.Listener("late");
                }
            });
        },
        {"A:1"}, {"late:2", "A:2"}},
    DuringRaiseCase{"CallbackSubscribedDuringListenerPhaseRunsInTheSameRaise",
        [](Events& e) {
            auto& t = self(e);
            // The callback phase starts after the listeners are done, so it already sees the new
            // entry and runs it before the older x. In the second raise the same receiver is
            // subscribed again, which is ignored as a duplicate.
            t.Listener("A", {}, [&t] { t.Subscribe(t.Action("late")); });
            t.Subscribe(t.Action("x"));
        },
        {"A:1", "late:1", "x:1"}, {"A:2", "late:2", "x:2"}},
    DuringRaiseCase{"CallbackSubscribedDuringCallbackPhaseWaits",
        [](Events& e) {
            auto& t = self(e);
            t.Subscribe(t.Action("x", [&t] {
                Receiver& late = t.Action("late");
                // Here the callback walk is already under way, so the new entry has to wait for
                // the next raise.
                t.Event().AddListener(&late, &Receiver::OnRaisedAgain);
            }));
        },
        {"x:1"}, {"late2:2", "x:2"}},
    DuringRaiseCase{"CallbackRemovedAndAddedAgainWaits",
        [](Events& e) {
            auto& t = self(e);
            t.Subscribe(t.Action("x"));
            t.Subscribe(t.Action("y", [&t] {
                // Removing and adding makes x a new subscription, so it misses this raise although
                // it was there at the start. It is now newer than y, which is why the second raise
                // gives x:2 before y:2.
                t.Event().RemoveListener(&t.Action("x"), &Receiver::OnRaised);
                t.Subscribe(t.Action("x"));
            }));
        },
        {"y:1"}, {"x:2", "y:2"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

using EventRig = testsupport::ListRig<IntEvent>;

// An event is an asset, alive while loaded: its raise reads it between the
// phases, so unloading it from one of its own receivers is not among the cases.
std::vector<testsupport::DispatchCase> eventMutationCases()
{
    auto cases = testsupport::MutationDuringInvocationCases();
    // The name is wrapped in a string to compare its text rather than its pointer.
    std::erase_if(cases, [](const testsupport::DispatchCase& i_Case) { return std::string(i_Case.name) == "DestroysTheList"; });
    return cases;
}

class EventDuringRaise : public ::testing::TestWithParam<testsupport::DispatchCase> {};

TEST_P(EventDuringRaise, AddedFromTheNextRemovedAtOnce)
{
    EventRig rig;
    testsupport::RunMutationCase(GetParam(), rig);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventDuringRaise, ::testing::ValuesIn(eventMutationCases()),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

class EventHandles : public ::testing::TestWithParam<testsupport::HandleCase> {};

TEST_P(EventHandles, SubscriptionLastsAsLongAsItsHandle)
{
    EventRig rig;
    testsupport::RunHandleCase(GetParam(), rig);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventHandles, ::testing::ValuesIn(testsupport::HandleCases()),
                         [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Events, NestedRaisesCompleteFirst)
{
    bool nested = false;
    Listener("A");
    Listener("B", {}, [&] {
        // B would otherwise raise the event from within its own call without end.
        if (!nested) {
            nested = true;
            event.Raise(9);
        }
    });
    event.Raise(1);
    // The inner raise runs through B and A with 9 before the outer one goes on to A with 1.
    EXPECT_EQ(log.Entries(), (Calls{"B:1", "B:9", "A:9", "A:1"}));
}

TEST_F(Events, AFailingReceiverEndsTheRaiseAndLeavesTheEventUsable)
{
    Listener("A");
    bool fail = true;
    Listener("B", {}, [&] {
        if (fail) {
            throw std::runtime_error("receiver failed");
        }
    });
    // The exception passes out through Raise, and A, next in turn, is not called.
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(log.Entries(), (Calls{"B:1"}));
    fail = false;
    log.Clear();
    event.Raise(2);
    // The aborted raise leaves nothing behind: both receivers are still subscribed and run in the
    // usual order.
    EXPECT_EQ(log.Entries(), (Calls{"B:2", "A:2"}));
}

TEST_F(Events, ZeroAndTwoArgumentEventsPassTheSameValuesToAll)
{
    Event& pressed = Engine().GetAssets().Create<Event>("pressed");
    EventListener* listener = nullptr;
    Scene().Build("pressListener", [&](engine::SceneObject& i_Root) {
        listener = &i_Root.AddComponent<EventListener>();
        listener->m_Events.emplace_back(pressed);
        listener->m_Events.emplace_back(); // an empty entry is skipped
        log.Record(listener->m_OnEventRaised, "listener");
    });
    log.Record(pressed.m_OnEventRaised, "design");
    pressed.Raise();
    EXPECT_EQ(log.Entries(), (Calls{"listener", "design"}));

    auto& collected = Engine().GetAssets().Create<TypeVector3Event>("collected");
    std::vector<engine::Vector3> positions;
    collected.m_OnEventRaised.BindCall(collected, [&](engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position) {
        EXPECT_FALSE(i_Type.IsSet());
        positions.push_back(i_Position);
    });
    // The empty braces make an unset reference, which has to reach the receiver as such next to
    // the position.
    collected.Raise({}, engine::Vector3(1, 2, 3));
    EXPECT_EQ(positions, std::vector<engine::Vector3>{engine::Vector3(1, 2, 3)});
}

} // namespace
} // namespace QuillfenSDK
