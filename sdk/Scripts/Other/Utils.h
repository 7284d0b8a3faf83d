#pragma once

#include "engine/math/Math.h"

#include <string>

namespace QuillfenSDK {

class Utils {
public:
    Utils() = delete;

    // True when an element of the user-interface layer (the layer named
    // "UI") lies under the screen position.
    static bool IsOverUI(engine::Vector2 i_ScreenPosition);

    // A capital letter from A to Z, each equally likely, drawn from the
    // engine's shared random numbers.
    static std::string GetRandomEnglishLetter();
};

} // namespace QuillfenSDK
