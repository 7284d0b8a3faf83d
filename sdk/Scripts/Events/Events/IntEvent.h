/*
 * Event asset whose raise carries one int; dispatch is inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK {

class IntEvent : public EventBase<int> {};

} // namespace QuillfenSDK
