#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Invokes its callbacks when told to.
class Action : public engine::Component {
public:
    engine::CallbackList<> m_Action;

    void Act() { m_Action.Invoke(); }
};

} // namespace QuillfenSDK
