#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips everything drawn below it to its object's rectangle (a scroll view's
// viewport); the pointer does not hit what is clipped away. Masks nest: the
// clip is the intersection of every mask above.
class RectMask final : public Component {};

} // namespace engine
