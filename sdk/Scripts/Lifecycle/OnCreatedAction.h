#pragma once

#include "sdk/Scripts/Lifecycle/Base/ScheduledAction.h"

namespace QuillfenSDK {

// Acts once, when created (before any component of the object has started).
class OnCreatedAction : public OneMomentActionBase {
protected:
    void OnCreate() override { act(); }
};

} // namespace QuillfenSDK
