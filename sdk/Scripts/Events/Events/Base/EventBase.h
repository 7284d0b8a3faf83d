#pragma once

#include "engine/core/Asset.h"
#include "engine/events/CallbackList.h"
#include "engine/events/DispatchList.h"
#include "engine/events/Subscription.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

namespace QuillfenSDK {

// A shared asset that announces something to three kinds of receiver, in
// this order: the listener components (last subscribed first), the plain
// callbacks subscribed by code (last subscribed first), then the design-time
// list. The subscriber lists start empty on every load.
//
// Each phase follows the engine's one dispatch rule (DispatchList): a
// receiver added during a phase waits for the next raise of that phase (so a
// plain callback added while the listeners are called is still called in the
// following phase), and a receiver removed during a raise is not called
// again in it.
template <class... Args>
class EventBase : public engine::Asset {
public:
    using Listener = EventListenerBase<Args...>;

    engine::CallbackList<Args...> m_OnEventRaised;

    void Raise(Args... i_Parameters)
    {
        m_Listeners.InvokeLastFirst(i_Parameters...);
        m_Actions.InvokeLastFirst(i_Parameters...);
        m_OnEventRaised.Invoke(i_Parameters...);
    }

    void AddListener(Listener* i_Listener)
    {
        if (i_Listener != nullptr) {
            m_Listeners.AddListener(i_Listener, &Listener::OnEventRaised);
        }
    }
    void RemoveListener(Listener* i_Listener) { m_Listeners.RemoveListener(i_Listener, &Listener::OnEventRaised); }
    [[nodiscard]] engine::Subscription Subscribe(Listener* i_Listener)
    {
        if (i_Listener == nullptr) {
            return {};
        }
        return m_Listeners.Subscribe(i_Listener, &Listener::OnEventRaised);
    }

    // A plain callback: an operation of an object, identified by that pair.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void AddListener(T* i_Object, void (T::*i_Method)(P...))
    {
        m_Actions.AddListener(i_Object, i_Method);
    }
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void RemoveListener(T* i_Object, void (T::*i_Method)(P...))
    {
        m_Actions.RemoveListener(i_Object, i_Method);
    }
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    [[nodiscard]] engine::Subscription Subscribe(T* i_Object, void (T::*i_Method)(P...))
    {
        return m_Actions.Subscribe(i_Object, i_Method);
    }

    // Unsubscribes every listener component, then every plain callback; the
    // design-time list stays.
    void RemoveAllListeners()
    {
        m_Listeners.RemoveAllListeners();
        m_Actions.RemoveAllListeners();
    }

    std::size_t GetListenerCount() const { return m_Listeners.GetCount(); }
    std::size_t GetActionCount() const { return m_Actions.GetCount(); }

private:
    engine::DispatchList<Args...> m_Listeners;
    engine::DispatchList<Args...> m_Actions;
};

} // namespace QuillfenSDK
