/*
 * Event asset raised without arguments; dispatch order and subscription are inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK {

class Event : public EventBase<> {};

} // namespace QuillfenSDK
