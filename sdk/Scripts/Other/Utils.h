#pragma once

#include "engine/math/Math.h"

namespace QuillfenSDK {

class Utils {
public:
    Utils() = delete;

    // True when an element of the user-interface layer (the layer named
    // "UI") lies under the screen position.
    static bool IsOverUI(engine::Vector2 i_ScreenPosition);
};

} // namespace QuillfenSDK
