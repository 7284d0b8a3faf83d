/*
 * Listener component for events carrying one int; its behaviour is inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

namespace QuillfenSDK {

class IntEventListener : public EventListenerBase<int> {};

} // namespace QuillfenSDK
