/*
 * Event asset whose raise carries one 2D vector; dispatch is inherited.
 */
#pragma once

#include "engine/math/Math.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK {

class Vector2Event : public EventBase<engine::Vector2> {};

} // namespace QuillfenSDK
