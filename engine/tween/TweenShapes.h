#pragma once

#include "engine/math/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Offsets from the start value of shakes, punches and jumps at eased
// progress i_P (linear progress for the jump's hop). Each returns to zero at
// the end, so these tweens finish where they began (a jump at its target).
Vector3 ShakeOffset(const TweenNode& i_Node, float i_P);
Vector3 PunchOffset(const TweenNode& i_Node, float i_P);
float JumpHeight(const TweenNode& i_Node, float i_P);

} // namespace engine::detail
