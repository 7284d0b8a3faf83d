#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Meant for authoring tools that run components while a scene is edited;
// this engine has none, so in the running game it does nothing.
class EditModeEveryFrameAction : public engine::Component {
public:
    engine::CallbackList<> OnUpdate;
};

} // namespace QuillfenSDK
