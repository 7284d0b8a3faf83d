/*
 * Listener component for events carrying one float; its behaviour is inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

namespace QuillfenSDK {

class FloatEventListener : public EventListenerBase<float> {};

} // namespace QuillfenSDK
