/*
 * Ties a component's subscriptions to its enabled state: enabling subscribes it to each set event,
 * disabling resets them together, and a raise arrives in OnEventRaised, which passes the arguments
 * on.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace QuillfenSDK {

// This header and EventBase.h include each other, so the listener is defined against this
// declaration alone.
template <class... Args>
class EventBase;

// Turns raises of its events into its own design-time callback list, while
// the component is enabled.
template <class... Args>
class EventListenerBase : public engine::Component {
public:
    std::vector<engine::Ref<EventBase<Args...>>> m_Events;
    engine::CallbackList<Args...> m_OnEventRaised;

    void OnEventRaised(Args... i_Parameters) { m_OnEventRaised.Invoke(i_Parameters...); }

protected:
    void OnEnable() override
    {
        for (const auto& event : m_Events) {
            if (event) {
                m_Listening += event->Subscribe(this);
            }
        }
    }
    void OnDisable() override { m_Listening.Reset(); }

private:
    engine::Subscriptions m_Listening;
};

} // namespace QuillfenSDK

#include "sdk/Scripts/Events/Events/Base/EventBase.h"
