#pragma once

#include "engine/tween/Base/TweenHandleBase.h"

namespace engine {

// A handle to any tween, sequence or delayed call (see TweenHandleBase).
// Default-constructed, it names nothing and is inactive.
class Tween final : public TweenHandleBase<Tween> {
public:
    using TweenHandleBase::TweenHandleBase;
};

} // namespace engine
