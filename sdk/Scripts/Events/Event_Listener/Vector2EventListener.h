/*
 * Listener component for events carrying one 2D vector; its behaviour is inherited.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

namespace QuillfenSDK {

class Vector2EventListener : public EventListenerBase<engine::Vector2> {};

} // namespace QuillfenSDK
