#pragma once

#include "engine/events/Subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// What receivers may do to a callback list or an event while it calls them.
// Callback lists and events follow one dispatch rule, so both run these
// tables through a rig each.
namespace testsupport {

using Calls = std::vector<std::string>;

// Logs its name when called; on its first call only, it then does its step.
struct DispatchReceiver {
    std::string name;
    Calls* log = nullptr;
    std::function<void()> step;

    void Take(int)
    {
        log->push_back(name);
        if (auto once = std::exchange(step, nullptr)) {
            once();
        }
    }
};

// One list or event, and the receivers a, b, c subscribed so that they are
// called in that order (an event calls the last subscribed first, so its rig
// subscribes them c, b, a). d is a spare that a step may subscribe.
class DispatchRig {
public:
    virtual ~DispatchRig() = default;

    virtual void Add(DispatchReceiver& io_Receiver) = 0;
    virtual void Remove(DispatchReceiver& io_Receiver) = 0;
    virtual void RemoveAll() = 0;
    [[nodiscard]] virtual engine::Subscription Subscribe(DispatchReceiver& io_Receiver) = 0;
    virtual void Invoke() = 0;
    virtual void DestroyList() = 0;
    virtual bool CallsLastFirst() const = 0;

    DispatchReceiver& operator[](const std::string& i_Name)
    {
        DispatchReceiver& receiver = m_Receivers[i_Name];
        receiver.name = i_Name;
        receiver.log = &log;
        return receiver;
    }
    void AddInCallOrder()
    {
        for (const char* name : CallsLastFirst() ? std::vector{"c", "b", "a"} : std::vector{"a", "b", "c"}) {
            Add((*this)[name]);
        }
    }

    Calls log;

private:
    std::map<std::string, DispatchReceiver> m_Receivers;
};

// The rig for a callback list or an event (whatever is raised rather than
// invoked), with the receivers subscribed by (object, function).
template <class List>
class ListRig final : public DispatchRig {
public:
    void Add(DispatchReceiver& io_Receiver) override { m_List->AddListener(&io_Receiver, &DispatchReceiver::Take); }
    void Remove(DispatchReceiver& io_Receiver) override { m_List->RemoveListener(&io_Receiver, &DispatchReceiver::Take); }
    void RemoveAll() override { m_List->RemoveAllListeners(); }
    engine::Subscription Subscribe(DispatchReceiver& io_Receiver) override
    {
        return m_List->Subscribe(&io_Receiver, &DispatchReceiver::Take);
    }
    void Invoke() override
    {
        if (!m_List) {
            return;
        }
        if constexpr (kRaised) {
            m_List->Raise(0);
        } else {
            m_List->Invoke(0);
        }
    }
    void DestroyList() override { m_List.reset(); }
    bool CallsLastFirst() const override { return kRaised; }

private:
    static constexpr bool kRaised = requires(List& i_List) { i_List.Raise(0); };
    std::unique_ptr<List> m_List = std::make_unique<List>();
};

struct DispatchCase {
    const char* name;
    std::function<void(DispatchRig&)> arrange; // gives receivers their steps
    Calls first;                               // the invocation in which the steps run
    Calls second;                              // the next one
    Calls secondLastFirst = {};                // where it differs: a receiver added anew is called first
    bool throws = false;
    friend void PrintTo(const DispatchCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

inline std::vector<DispatchCase> MutationDuringInvocationCases()
{
    const auto fail = [] { throw std::runtime_error("receiver failed"); };
    return {
        {"RemovesItself", [](DispatchRig& r) { r["b"].step = [&r] { r.Remove(r["b"]); }; }, {"a", "b", "c"}, {"a", "c"}},
        {"RemovesALaterOne", [](DispatchRig& r) { r["a"].step = [&r] { r.Remove(r["c"]); }; }, {"a", "b"}, {"a", "b"}},
        {"RemovesAnEarlierOne", [](DispatchRig& r) { r["c"].step = [&r] { r.Remove(r["a"]); }; }, {"a", "b", "c"}, {"b", "c"}},
        {"RemovesEveryone", [](DispatchRig& r) { r["b"].step = [&r] { r.RemoveAll(); }; }, {"a", "b"}, {}},
        {"AddsOne", [](DispatchRig& r) { r["b"].step = [&r] { r.Add(r["d"]); }; },
         {"a", "b", "c"}, {"a", "b", "c", "d"}, {"d", "a", "b", "c"}},
        {"RemovesALaterOneAndAddsItAgain",
         [](DispatchRig& r) {
             r["a"].step = [&r] {
                 r.Remove(r["c"]);
                 r.Add(r["c"]);
             };
         },
         {"a", "b"}, {"a", "b", "c"}, {"c", "a", "b"}},
        {"InvokesAgain", [](DispatchRig& r) { r["b"].step = [&r] { r.Invoke(); }; },
         {"a", "b", "a", "b", "c", "c"}, {"a", "b", "c"}},
        {"RemovalInANestedInvocationHoldsInTheOuterOne",
         [](DispatchRig& r) {
             r["b"].step = [&r] { r.Invoke(); };
             r["c"].step = [&r] { r.Remove(r["c"]); };
         },
         {"a", "b", "a", "b", "c"}, {"a", "b"}},
        {"Throws", [fail](DispatchRig& r) { r["b"].step = fail; }, {"a", "b"}, {"a", "b", "c"}, {}, true},
        {"RemovesAnEarlierOneThenThrows",
         [fail](DispatchRig& r) {
             r["b"].step = [&r, fail] {
                 r.Remove(r["a"]);
                 fail();
             };
         },
         {"a", "b"}, {"b", "c"}, {}, true},
        {"DestroysTheList", [](DispatchRig& r) { r["b"].step = [&r] { r.DestroyList(); }; }, {"a", "b"}, {}},
    };
}

inline void RunMutationCase(const DispatchCase& i_Case, DispatchRig& io_Rig)
{
    io_Rig.AddInCallOrder();
    i_Case.arrange(io_Rig);
    if (i_Case.throws) {
        EXPECT_THROW(io_Rig.Invoke(), std::runtime_error);
    } else {
        io_Rig.Invoke();
    }
    EXPECT_EQ(io_Rig.log, i_Case.first) << "the invocation that changes things";
    io_Rig.log.clear();
    io_Rig.Invoke();
    const Calls& second = io_Rig.CallsLastFirst() && !i_Case.secondLastFirst.empty() ? i_Case.secondLastFirst : i_Case.second;
    EXPECT_EQ(io_Rig.log, second) << "the next invocation";
}

// What happens to subscriptions held by handles; a and b subscribe through
// handles, in call order.
struct HandleCase {
    const char* name;
    std::function<void(DispatchRig&, engine::Subscription& a, engine::Subscription& b)> act;
    Calls calls; // in the invocation after act
    friend void PrintTo(const HandleCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

inline std::vector<HandleCase> HandleCases()
{
    return {
        {"Kept", [](DispatchRig&, engine::Subscription&, engine::Subscription&) {}, {"a", "b"}},
        {"Destroyed", [](DispatchRig&, engine::Subscription& a, engine::Subscription&) { engine::Subscription gone = std::move(a); },
         {"b"}},
        {"MovedAwayAndBack",
         [](DispatchRig&, engine::Subscription& a, engine::Subscription&) {
             engine::Subscription moved = std::move(a);
             EXPECT_FALSE(a.IsSet());
             a = std::move(moved); // the emptied handle then goes without unsubscribing
         },
         {"a", "b"}},
        {"SubscribedAgainIntoItsHandle", [](DispatchRig& r, engine::Subscription& a, engine::Subscription&) { a = r.Subscribe(r["a"]); },
         {"a", "b"}},
        {"AssignedOverAnother", [](DispatchRig&, engine::Subscription& a, engine::Subscription& b) { b = std::move(a); }, {"a"}},
        {"ResetByAnEarlierReceiverDuringAnInvocation",
         [](DispatchRig& r, engine::Subscription&, engine::Subscription& b) {
             r["a"].step = [&b] { b.Reset(); };
             r.Invoke();
             EXPECT_EQ(r.log, (Calls{"a"}));
             r.log.clear();
         },
         {"a"}},
        {"OutlivesItsList",
         [](DispatchRig& r, engine::Subscription& a, engine::Subscription&) {
             r.DestroyList();
             EXPECT_FALSE(a.IsSet());
             a.Reset();
         },
         {}},
    };
}

inline void RunHandleCase(const HandleCase& i_Case, DispatchRig& io_Rig)
{
    const bool lastFirst = io_Rig.CallsLastFirst();
    engine::Subscription first = io_Rig.Subscribe(io_Rig[lastFirst ? "b" : "a"]);
    engine::Subscription second = io_Rig.Subscribe(io_Rig[lastFirst ? "a" : "b"]);
    engine::Subscription& a = lastFirst ? second : first;
    engine::Subscription& b = lastFirst ? first : second;
    i_Case.act(io_Rig, a, b);
    io_Rig.Invoke();
    EXPECT_EQ(io_Rig.log, i_Case.calls);
}

} // namespace testsupport
