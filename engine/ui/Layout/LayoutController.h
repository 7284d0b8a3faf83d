#pragma once

#include "engine/scene/Component.h"

namespace engine {

// What makes an object take part in layout: a group placing its children or
// a fitter sizing its own rectangle. The layout pass asks every child of a
// chain whether it has one; a single lookup answers for both.
class LayoutController : public Component {};

} // namespace engine
