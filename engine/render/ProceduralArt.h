#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Pictures drawn by code, with soft (anti-aliased) edges, so the game needs
// no image files for its basic shapes. Painted when first read
// (Image::Painted).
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
    // A panel for sliced user-interface images: a rounded rectangle shading
    // from the top colour to the bottom one inside a rim of i_RimWidth pixels.
    static Image RoundedPanel(int i_Width, int i_Height, float i_Radius, const Color& i_Top, const Color& i_Bottom,
                              const Color& i_Rim, float i_RimWidth);
    // A button for sliced user-interface images: a rounded face shading from
    // the top colour to the bottom one, with a shine across its upper part,
    // standing on a darker lip of i_LipHeight pixels.
    static Image RoundedButton(int i_Width, int i_Height, float i_Radius, const Color& i_Top, const Color& i_Bottom,
                               const Color& i_Lip, float i_LipHeight);
};

} // namespace engine
