#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Invokes its callbacks once per frame while enabled.
class EveryFrameAction : public engine::Component {
public:
    engine::CallbackList<> OnUpdate;

protected:
    void OnStep() override { OnUpdate.Invoke(); }
};

} // namespace QuillfenSDK
