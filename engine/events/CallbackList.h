#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {

// Identifies a run-time subscription by its bound object and its function, so
// that the same pair is found again for removal.
struct CallbackKey {
    const void* object = nullptr;
    std::type_index type{typeid(void)};
    std::array<unsigned char, 2 * sizeof(void*)> function{};

    template <class M>
    static CallbackKey Of(const void* i_Object, M i_Method)
    {
        static_assert(sizeof(M) <= sizeof(function), "member function pointer too large");
        CallbackKey key;
        key.object = i_Object;
        key.type = std::type_index(typeid(M));
        std::memcpy(key.function.data(), &i_Method, sizeof(M));
        return key;
    }

    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

template <class T>
Ref<Object> lifeOf(T* i_Object)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return Ref<Object>(static_cast<Object*>(i_Object));
    } else {
        return Ref<Object>();
    }
}

} // namespace detail

// An ordered list of callbacks invoked synchronously, in order. Design-time
// bindings call an operation of a target object, optionally with a fixed
// argument; run-time subscriptions are identified by (object, function).
// Callbacks whose object has been destroyed are skipped. Changes made while
// the list is being invoked take effect from the next invocation.
template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;

    // Design-time binding of an operation that takes the list's arguments.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void Bind(T& i_Target, void (T::*i_Method)(P...))
    {
        T* target = &i_Target;
        push({detail::lifeOf(target), false, {}, [target, i_Method](Args... i_Args) { (target->*i_Method)(i_Args...); }, true});
    }

    // Design-time binding of an operation without arguments.
    template <class T>
        requires(sizeof...(Args) > 0)
    void Bind(T& i_Target, void (T::*i_Method)())
    {
        T* target = &i_Target;
        push({detail::lifeOf(target), false, {}, [target, i_Method](Args...) { (target->*i_Method)(); }, true});
    }

    // Design-time binding with a fixed argument, which replaces the invoked ones.
    template <class T, class P, class A>
    void Bind(T& i_Target, void (T::*i_Method)(P), A i_Fixed)
    {
        T* target = &i_Target;
        push({detail::lifeOf(target), false, {},
              [target, i_Method, fixed = std::move(i_Fixed)](Args...) { (target->*i_Method)(fixed); }, true});
    }

    // Design-time binding of arbitrary wiring code owned by i_Target; skipped
    // once the target is destroyed.
    template <class T>
    void BindCall(T& i_Target, Function i_Call)
    {
        push({detail::lifeOf(&i_Target), false, {}, std::move(i_Call), true});
    }

    // Run-time subscription; adding the same (object, function) again does nothing.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void AddListener(T* i_Object, void (T::*i_Method)(P...))
    {
        const auto key = detail::CallbackKey::Of(i_Object, i_Method);
        if (find(key) != nullptr) {
            return;
        }
        push({detail::lifeOf(i_Object), false, key,
              [i_Object, i_Method](Args... i_Args) { (i_Object->*i_Method)(i_Args...); }, false});
    }

    // Removes that subscription; nothing happens when it is not there.
    template <class T, class... P>
    void RemoveListener(T* i_Object, void (T::*i_Method)(P...))
    {
        const auto key = detail::CallbackKey::Of(i_Object, i_Method);
        if (find(key) == nullptr) {
            return;
        }
        auto next = std::make_shared<Entries>(*m_Entries);
        std::erase_if(*next, [&](const Entry& e) { return !e.designTime && e.key == key; });
        m_Entries = std::move(next);
    }

    // Removes every run-time subscription; design-time bindings stay.
    void RemoveAllListeners()
    {
        if (!m_Entries) {
            return;
        }
        auto next = std::make_shared<Entries>(*m_Entries);
        std::erase_if(*next, [](const Entry& e) { return !e.designTime; });
        m_Entries = std::move(next);
    }

    void Invoke(Args... i_Args) const
    {
        if (!m_Entries) {
            return;
        }
        // Holding the current list keeps it intact while callbacks change the list.
        const std::shared_ptr<const Entries> entries = m_Entries;
        for (const Entry& entry : *entries) {
            if (entry.tracked && !entry.target.IsSet()) {
                continue;
            }
            entry.call(i_Args...);
        }
    }

    std::size_t GetCount() const { return m_Entries ? m_Entries->size() : 0; }
    bool IsEmpty() const { return GetCount() == 0; }

private:
    struct Entry {
        Ref<Object> target;
        bool tracked = false; // true when the target is an engine object whose death unbinds it
        detail::CallbackKey key;
        Function call;
        bool designTime = false;
    };
    using Entries = std::vector<Entry>;

    void push(Entry i_Entry)
    {
        i_Entry.tracked = i_Entry.target.IsSet();
        auto next = m_Entries ? std::make_shared<Entries>(*m_Entries) : std::make_shared<Entries>();
        next->push_back(std::move(i_Entry));
        m_Entries = std::move(next);
    }

    const Entry* find(const detail::CallbackKey& i_Key) const
    {
        if (!m_Entries) {
            return nullptr;
        }
        for (const Entry& e : *m_Entries) {
            if (!e.designTime && e.key == i_Key) {
                return &e;
            }
        }
        return nullptr;
    }

    std::shared_ptr<const Entries> m_Entries;
};

} // namespace engine
