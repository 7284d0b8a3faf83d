#pragma once

#include "engine/core/Object.h"
#include "engine/events/Delegate.h"
#include "engine/events/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The lifeline of an engine object, or none for other types: a receiver
// that is an engine object is skipped once that object has been destroyed.
template <class T>
std::shared_ptr<Lifeline> lifelineOf(const T* i_Object)
{
    if constexpr (std::is_base_of_v<Object, T>) {
        return i_Object ? static_cast<const Object*>(i_Object)->GetLifeline() : nullptr;
    } else {
        return nullptr;
    }
}

} // namespace detail

// The one dispatch rule of callback lists and events. Receivers are called
// synchronously, in the order they were added or last-added first:
// - a receiver added during an invocation is called from the next one on;
// - a receiver removed during an invocation is not called again, not even
//   later in the same invocation (its slot is emptied, and dropped when the
//   outermost invocation ends, so the walk never shifts);
// - invocations may nest, a receiver may throw (the list stays usable), and
//   a list destroyed by one of its own receivers calls nobody further.
// An invocation neither copies nor allocates.
//
// Run-time subscriptions are identified by (object, function): adding the
// same pair again does nothing, removing an absent one does nothing.
// Bindings are design-time entries that only go with the list; one may own
// the callable it calls.
template <class... Args>
class DispatchList {
public:
    DispatchList() = default;
    // A copy has the live entries of the original and no invocation running.
    DispatchList(const DispatchList& i_Other) : m_State(i_Other.copyState()) {}
    DispatchList& operator=(const DispatchList& i_Other)
    {
        if (this != &i_Other) {
            release(std::exchange(m_State, i_Other.copyState()));
        }
        return *this;
    }
    // Subscription handles follow a moved list.
    DispatchList(DispatchList&& io_Other) noexcept : m_State(std::move(io_Other.m_State)) {}
    DispatchList& operator=(DispatchList&& io_Other) noexcept
    {
        if (this != &io_Other) {
            release(std::exchange(m_State, std::move(io_Other.m_State)));
        }
        return *this;
    }
    ~DispatchList() { release(std::move(m_State)); }

    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void AddListener(T* i_Object, void (T::*i_Method)(P...))
    {
        const auto delegate = Delegate<Args...>::Of(i_Object, i_Method);
        if (find(delegate) == nullptr) {
            state().entries.push_back({delegate, detail::lifelineOf(i_Object), false, false});
        }
    }

    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    void RemoveListener(T* i_Object, void (T::*i_Method)(P...))
    {
        if (m_State) {
            m_State->Unsubscribe(Delegate<Args...>::Of(i_Object, i_Method).GetTarget());
        }
    }

    // Adds the subscription (unless it is there) and returns the handle that
    // removes it.
    template <class T, class... P>
        requires(sizeof...(P) == sizeof...(Args))
    [[nodiscard]] Subscription Subscribe(T* i_Object, void (T::*i_Method)(P...))
    {
        AddListener(i_Object, i_Method);
        return Subscription(m_State, Delegate<Args...>::Of(i_Object, i_Method).GetTarget());
    }

    // Removes every run-time subscription; bindings stay.
    void RemoveAllListeners()
    {
        if (!m_State) {
            return;
        }
        m_State->removeIf([](const Entry& i_Entry) { return !i_Entry.binding; });
    }

    // A design-time entry. i_Life, when given, is the lifeline of the object
    // whose destruction ends the binding; i_Storage keeps what the delegate
    // calls alive.
    void AddBinding(Delegate<Args...> i_Delegate, std::shared_ptr<detail::Lifeline> i_Life,
                    std::shared_ptr<const void> i_Storage = {})
    {
        State& list = state();
        list.entries.push_back({i_Delegate, std::move(i_Life), true, false});
        if (i_Storage) {
            list.owned.push_back(std::move(i_Storage));
        }
    }

    // Calls every entry in the order of addition.
    void Invoke(const Args&... i_Args) const { invoke<false>(i_Args...); }
    // Calls every entry, the last added first.
    void InvokeLastFirst(const Args&... i_Args) const { invoke<true>(i_Args...); }

    // Entries not removed (also those whose object has been destroyed).
    std::size_t GetCount() const
    {
        if (!m_State) {
            return 0;
        }
        return static_cast<std::size_t>(std::ranges::count_if(m_State->entries, [](const Entry& i_Entry) { return !i_Entry.removed; }));
    }
    bool IsEmpty() const { return GetCount() == 0; }

private:
    struct Entry {
        Delegate<Args...> delegate;
        std::shared_ptr<detail::Lifeline> life; // none: the receiver is not an engine object
        bool binding = false;
        bool removed = false; // removed during an invocation; dropped when it ends

        bool IsCallable() const { return !removed && (!life || life->alive); }
    };

    // Lives on the heap so that an invocation can outlast its list, and
    // subscription handles can tell that the list is gone.
    struct State final : detail::SubscriptionOwner {
        std::vector<Entry> entries;
        std::vector<std::shared_ptr<const void>> owned; // callables of owning bindings, which stay with the list
        int depth = 0;           // invocations running
        bool hasRemoved = false; // some entry waits to be dropped
        std::shared_ptr<State> orphan; // the state itself, once its list is gone mid-invocation

        void Unsubscribe(const detail::DelegateTarget& i_Target) noexcept override
        {
            removeIf([&](const Entry& i_Entry) { return !i_Entry.binding && i_Entry.delegate.GetTarget() == i_Target; });
        }

        template <class Pred>
        void removeIf(Pred i_Pred) noexcept
        {
            if (depth == 0) {
                std::erase_if(entries, i_Pred);
                return;
            }
            for (Entry& entry : entries) {
                if (!entry.removed && i_Pred(std::as_const(entry))) {
                    entry.removed = true;
                    hasRemoved = true;
                }
            }
        }

        // After the outermost invocation. An orphaned state has had every
        // entry removed, so it gets here, and goes.
        void dropRemoved() noexcept
        {
            std::erase_if(entries, [](const Entry& i_Entry) { return i_Entry.removed; });
            hasRemoved = false;
            const std::shared_ptr<State> gone = std::move(orphan);
        }
    };

    template <bool LastFirst>
    void invoke(const Args&... i_Args) const
    {
        State* const state = m_State.get();
        if (state == nullptr || state->entries.empty()) {
            return;
        }
        const std::size_t count = state->entries.size();
        ++state->depth;
        struct Leave {
            State* state;
            ~Leave()
            {
                if (--state->depth == 0 && state->hasRemoved) {
                    state->dropRemoved();
                }
            }
        } leave{state};
        for (std::size_t n = 0; n < count; ++n) {
            const Entry& entry = state->entries[LastFirst ? count - 1 - n : n];
            if (entry.IsCallable()) {
                // A copy of the few words: a receiver that adds may move the entries.
                const Delegate<Args...> delegate = entry.delegate;
                delegate(i_Args...);
            }
        }
    }

    const Entry* find(const Delegate<Args...>& i_Delegate) const
    {
        if (!m_State) {
            return nullptr;
        }
        const auto found = std::ranges::find_if(m_State->entries, [&](const Entry& i_Entry) {
            return !i_Entry.binding && !i_Entry.removed && i_Entry.delegate == i_Delegate;
        });
        return found == m_State->entries.end() ? nullptr : &*found;
    }

    State& state()
    {
        if (!m_State) {
            m_State = std::make_shared<State>();
        }
        return *m_State;
    }

    std::shared_ptr<State> copyState() const
    {
        if (!m_State) {
            return nullptr;
        }
        auto copy = std::make_shared<State>();
        std::ranges::copy_if(m_State->entries, std::back_inserter(copy->entries), [](const Entry& i_Entry) { return !i_Entry.removed; });
        copy->owned = m_State->owned;
        return copy;
    }

    // A list that goes away during its own invocation empties every slot, so
    // the running walk calls nobody further, and keeps its state alive until
    // that walk ends.
    static void release(std::shared_ptr<State> i_State) noexcept
    {
        if (!i_State || i_State->depth == 0) {
            return;
        }
        i_State->removeIf([](const Entry&) { return true; });
        State& state = *i_State;
        state.orphan = std::move(i_State);
    }

    std::shared_ptr<State> m_State;
};

} // namespace engine
