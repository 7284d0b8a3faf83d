#pragma once

#include "sdk/Scripts/Lifecycle/Base/ScheduledAction.h"

namespace QuillfenSDK {

// Acts once, when started before its first frame.
class OnStartedAction : public OneMomentActionBase {
protected:
    void OnStart() override { act(); }
};

} // namespace QuillfenSDK
