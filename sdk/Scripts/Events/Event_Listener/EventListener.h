/*
 * Listener component for events raised without arguments; its behaviour is inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"

namespace QuillfenSDK {

class EventListener : public EventListenerBase<> {};

} // namespace QuillfenSDK
