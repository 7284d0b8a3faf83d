#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Invokes its callbacks on every disable, the one before destruction too.
class OnDisabledAction : public engine::Component {
public:
    engine::CallbackList<> m_Action;

protected:
    void OnDisable() override { m_Action.Invoke(); }
};

} // namespace QuillfenSDK
