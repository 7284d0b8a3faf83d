/*
 * Event asset whose raise carries one float; dispatch is inherited.
 */
#pragma once

#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK {

class FloatEvent : public EventBase<float> {};

} // namespace QuillfenSDK
