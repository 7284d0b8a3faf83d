#pragma once

#include "engine/events/DispatchList.h"
#include "engine/events/Subscription.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// An ordered list of callbacks invoked synchronously, in the order of
// addition. Design-time bindings call an operation of a target object,
// optionally with a fixed argument; run-time subscriptions are identified by
// (object, function). Callbacks whose engine object has been destroyed are
// skipped. Changes during an invocation follow the dispatch rule of
// DispatchList: additions from the next invocation, removals at once.
template <class... Args>
class CallbackList {
public:
    // Design-time binding of an operation that takes the list's arguments.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void Bind(T& i_Target, void (T::*i_Method)(P...))
    {
        m_Entries.AddBinding(Delegate<Args...>::Of(&i_Target, i_Method), detail::lifelineOf(&i_Target));
    }

    // Design-time binding of an operation without arguments.
    template <class T>
        requires(sizeof...(Args) > 0)
    void Bind(T& i_Target, void (T::*i_Method)())
    {
        m_Entries.AddBinding(Delegate<Args...>::Dropping(&i_Target, i_Method), detail::lifelineOf(&i_Target));
    }

    // Design-time binding with a fixed argument, which replaces the invoked ones.
    template <class T, class P, class A>
    void Bind(T& i_Target, void (T::*i_Method)(P), A i_Fixed)
    {
        T* target = &i_Target;
        bindOwned(i_Target, [target, i_Method, fixed = std::move(i_Fixed)](const Args&...) { (target->*i_Method)(fixed); });
    }

    // Design-time binding of arbitrary wiring code owned by i_Target; skipped
    // once the target is destroyed. The code may keep state of its own.
    template <class T, class F>
        requires std::invocable<std::decay_t<F>&, const Args&...>
    void BindCall(T& i_Target, F&& i_Call)
    {
        bindOwned(i_Target, std::forward<F>(i_Call));
    }

    // Run-time subscription; adding the same (object, function) again does nothing.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void AddListener(T* i_Object, void (T::*i_Method)(P...))
    {
        m_Entries.AddListener(i_Object, i_Method);
    }

    // Removes that subscription; nothing happens when it is not there.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void RemoveListener(T* i_Object, void (T::*i_Method)(P...))
    {
        m_Entries.RemoveListener(i_Object, i_Method);
    }

    // A run-time subscription that lasts as long as the returned handle.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    [[nodiscard]] Subscription Subscribe(T* i_Object, void (T::*i_Method)(P...))
    {
        return m_Entries.Subscribe(i_Object, i_Method);
    }

    // Removes every run-time subscription; design-time bindings stay.
    void RemoveAllListeners() { m_Entries.RemoveAllListeners(); }

    void Invoke(Args... i_Args) const { m_Entries.Invoke(i_Args...); }

    std::size_t GetCount() const { return m_Entries.GetCount(); }
    bool IsEmpty() const { return m_Entries.IsEmpty(); }

private:
    template <class T, class F>
    void bindOwned(T& i_Target, F&& i_Call)
    {
        auto call = std::make_shared<std::decay_t<F>>(std::forward<F>(i_Call));
        const auto delegate = Delegate<Args...>::OfCallable(*call);
        m_Entries.AddBinding(delegate, detail::lifelineOf(&i_Target), std::move(call));
    }

    DispatchList<Args...> m_Entries;
};

} // namespace engine
