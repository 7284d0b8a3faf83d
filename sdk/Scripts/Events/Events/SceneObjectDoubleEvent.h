/*
 * Event asset whose raise carries a scene object reference and a double; dispatch is inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK {

class SceneObjectDoubleEvent : public EventBase<engine::Ref<engine::SceneObject>, double> {};

} // namespace QuillfenSDK
