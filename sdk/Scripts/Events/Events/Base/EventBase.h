#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace QuillfenSDK {

// A shared asset that announces something to three kinds of receiver, in
// this order: the listener components (last subscribed first), the plain
// callbacks subscribed by code (last subscribed first), then the design-time
// list. The subscriber lists start empty on every load.
//
// A raise walks each list downwards from the count it had when that phase
// began, so receivers added during a phase wait for the next raise (a plain
// callback added while the listeners are called is still called in the
// following phase). Receivers removed during a raise leave an empty slot
// behind until the outermost raise ends, so the walk never shifts: nobody is
// called twice, skipped or called after being removed.
template <class... Args>
class EventBase : public engine::Asset {
public:
    using Listener = EventListenerBase<Args...>;

    engine::CallbackList<Args...> m_OnEventRaised;

    void Raise(Args... i_Parameters)
    {
        ++m_RaiseDepth;
        // Ends the raise also when a receiver throws, so the lists stay usable.
        struct RaiseScope {
            EventBase& event;
            ~RaiseScope() { event.endRaise(); }
        } scope{*this};

        for (std::size_t i = m_Listeners.size(); i-- > 0;) {
            if (Listener* listener = m_Listeners[i].Get()) {
                listener->OnEventRaised(i_Parameters...);
            }
        }
        for (std::size_t i = m_Actions.size(); i-- > 0;) {
            const Action& action = m_Actions[i];
            if (!action.removed && (!action.tracked || action.target.IsSet())) {
                action.call(i_Parameters...);
            }
        }
        m_OnEventRaised.Invoke(i_Parameters...);
    }

    void AddListener(Listener* i_Listener)
    {
        if (i_Listener == nullptr || findListener(i_Listener) != m_Listeners.end()) {
            return;
        }
        m_Listeners.emplace_back(i_Listener);
    }

    void RemoveListener(Listener* i_Listener)
    {
        const auto found = findListener(i_Listener);
        if (found == m_Listeners.end()) {
            return;
        }
        if (m_RaiseDepth > 0) {
            found->Reset();
        } else {
            m_Listeners.erase(found);
        }
    }

    // A plain callback: an operation of an object, identified by that pair.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void AddListener(T* i_Object, void (T::*i_Method)(P...))
    {
        const auto key = engine::detail::CallbackKey::Of(i_Object, i_Method);
        if (findAction(key) != m_Actions.end()) {
            return;
        }
        engine::Ref<engine::Object> target = engine::detail::lifeOf(i_Object);
        const bool tracked = target.IsSet();
        m_Actions.push_back({key, std::move(target), tracked, false,
                             [i_Object, i_Method](Args... i_Args) { (i_Object->*i_Method)(i_Args...); }});
    }

    template <class T, class... P>
    void RemoveListener(T* i_Object, void (T::*i_Method)(P...))
    {
        const auto found = findAction(engine::detail::CallbackKey::Of(i_Object, i_Method));
        if (found == m_Actions.end()) {
            return;
        }
        if (m_RaiseDepth > 0) {
            found->removed = true;
        } else {
            m_Actions.erase(found);
        }
    }

    // Unsubscribes every listener component, then every plain callback; the
    // design-time list stays.
    void RemoveAllListeners()
    {
        if (m_RaiseDepth > 0) {
            std::ranges::for_each(m_Listeners, [](auto& listener) { listener.Reset(); });
            std::ranges::for_each(m_Actions, [](Action& action) { action.removed = true; });
        } else {
            m_Listeners.clear();
            m_Actions.clear();
        }
    }

    std::size_t GetListenerCount() const { return static_cast<std::size_t>(std::ranges::count_if(m_Listeners, [](const auto& l) { return l.IsSet(); })); }
    std::size_t GetActionCount() const { return static_cast<std::size_t>(std::ranges::count_if(m_Actions, [](const Action& a) { return !a.removed; })); }

private:
    struct Action {
        engine::detail::CallbackKey key;
        engine::Ref<engine::Object> target;
        bool tracked = false; // the object is an engine object whose destruction unsubscribes it
        bool removed = false; // removed during a raise; erased when the raise ends
        std::function<void(Args...)> call;
    };

    auto findListener(const Listener* i_Listener)
    {
        return std::ranges::find_if(m_Listeners, [&](const auto& l) { return l.IsSet() && l.Get() == i_Listener; });
    }
    auto findAction(const engine::detail::CallbackKey& i_Key)
    {
        return std::ranges::find_if(m_Actions, [&](const Action& a) { return !a.removed && a.key == i_Key; });
    }

    void endRaise()
    {
        if (--m_RaiseDepth == 0) {
            std::erase_if(m_Listeners, [](const auto& l) { return !l.IsSet(); });
            std::erase_if(m_Actions, [](const Action& a) { return a.removed; });
        }
    }

    std::vector<engine::Ref<Listener>> m_Listeners;
    // A deque, so that a callback subscribing during a raise does not move the one running.
    std::deque<Action> m_Actions;
    int m_RaiseDepth = 0;
};

} // namespace QuillfenSDK
