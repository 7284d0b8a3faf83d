#pragma once

#include "engine/events/Delegate.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The part of a dispatch list that a subscription handle can reach without
// knowing the list's argument types.
class SubscriptionOwner {
public:
    virtual void Unsubscribe(const DelegateTarget& i_Target) noexcept = 0;

protected:
    ~SubscriptionOwner() = default;
};

} // namespace detail

// Owns one run-time subscription (an object and its function on one list or
// event) and removes it when destroyed or reset. It holds no strong link to
// the list: a list that is gone first leaves the handle with nothing to do.
// Moving a handle moves the subscription's ownership.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubscriptionOwner> i_List, const detail::DelegateTarget& i_Target)
        : m_List(std::move(i_List)), m_Target(i_Target) {}

    Subscription(Subscription&& io_Other) noexcept
        : m_List(std::exchange(io_Other.m_List, {})), m_Target(io_Other.m_Target) {}
    // A handle given the subscription it already owns (subscribing the same
    // pair again) keeps it; any other one it owned is removed.
    Subscription& operator=(Subscription&& io_Other) noexcept
    {
        if (this != &io_Other) {
            if (!owns(io_Other.m_List, io_Other.m_Target)) {
                Reset();
            }
            m_List = std::exchange(io_Other.m_List, {});
            m_Target = io_Other.m_Target;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Unsubscribes now (at once, also during an invocation of the list).
    void Reset() noexcept
    {
        if (const auto list = std::exchange(m_List, {}).lock()) {
            list->Unsubscribe(m_Target);
        }
    }

    // True while the handle holds a subscription on a list that exists.
    bool IsSet() const noexcept { return !m_List.expired(); }

private:
    bool owns(const std::weak_ptr<detail::SubscriptionOwner>& i_List, const detail::DelegateTarget& i_Target) const noexcept
    {
        const bool sameList = !m_List.owner_before(i_List) && !i_List.owner_before(m_List);
        return sameList && !m_List.expired() && m_Target == i_Target;
    }

    std::weak_ptr<detail::SubscriptionOwner> m_List;
    detail::DelegateTarget m_Target;
};

// Subscriptions that end together. A component that listens while enabled
// adds them in OnEnable and resets the set in OnDisable; destroying the set
// resets it too. The lists are reached through the handles, so a reference
// field changed or unset meanwhile still unsubscribes from the right list.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription i_Subscription)
    {
        m_Items.push_back(std::move(i_Subscription));
        return *this;
    }
    void Reset() noexcept { m_Items.clear(); }
    bool IsEmpty() const noexcept { return m_Items.empty(); }

private:
    std::vector<Subscription> m_Items;
};

} // namespace engine
