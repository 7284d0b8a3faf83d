#pragma once

#include "engine/scene/Component.h"

namespace QuillfenSDK::BrindleLink {

// A collector hook point: a component whose start and frame step do nothing
// yet.
class CollectorBase : public engine::Component {
protected:
    void OnStart() override {}
    void OnStep() override {}
};

} // namespace QuillfenSDK::BrindleLink
