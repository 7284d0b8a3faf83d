#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Pictures drawn by code at start-up, with soft (anti-aliased) edges, so the
// game needs no image files for its basic shapes.
class ProceduralArt {
public:
    // A ball lit from the upper left: the bright colour at the highlight,
    // shading to the dark colour at the rim. i_Size is the diameter in pixels.
    static Image ShadedBall(int i_Size, const Color& i_Bright, const Color& i_Dark);
    // A filled disc.
    static Image Circle(int i_Size, const Color& i_Color);
    // A filled rectangle whose corners are rounded with i_Radius pixels
    // (clamped to half the shorter side).
    static Image RoundedRect(int i_Width, int i_Height, float i_Radius, const Color& i_Color);
};

} // namespace engine
