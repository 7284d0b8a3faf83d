#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Invokes its callbacks on every enable.
class OnEnabledAction : public engine::Component {
public:
    engine::CallbackList<> m_Action;

protected:
    void OnEnable() override { m_Action.Invoke(); }
};

} // namespace QuillfenSDK
