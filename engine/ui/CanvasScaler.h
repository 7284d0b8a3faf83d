#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// On a top user-interface rectangle: the rectangle covers the whole screen
// and everything below it is laid out in units of a reference resolution
// (portrait phone 1080 x 2340 by default), scaled to the real screen. The
// match factor chooses what is kept: 0 the width, 1 the height, in between
// a blend (on a logarithmic scale, so 0.5 treats a wider and a taller screen
// alike). One layout then holds on 9:19.5 and 9:16 phones and 3:4 tablets.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{1080.0f, 2340.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per reference unit on a screen of that size; 1 for a
    // reference resolution that is not positive.
    float GetScaleFactor(float i_ScreenWidth, float i_ScreenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
