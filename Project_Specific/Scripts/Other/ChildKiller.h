#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK::BrindleLink {

// Peels its object's children one at a time, first child first. The destroy
// is deferred, so two calls in one frame hit the same child (and both
// announce it).
class ChildKiller : public engine::Component {
public:
    engine::CallbackList<> m_OnKill;

    void KillFirstChild();
};

} // namespace QuillfenSDK::BrindleLink
