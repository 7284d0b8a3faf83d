#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace BrindleLink::Content {

// The game's pictures, drawn by code when first shown (Image::Painted).
class Art {
public:
    // Pixels per world unit of every picture, so sizes are set in world units.
    static constexpr float kPixelsPerUnit = 128.0f;

    // A glossy ball: shaded from the bright colour at the upper left to the
    // dark one at the rim, with a soft white shine.
    static engine::Image Ball(float i_Diameter, const engine::Color& i_Bright, const engine::Color& i_Dark);
    // A badge of a type: a bright disc with a dark ring and a small shine at
    // its upper left, flat enough at its centre to show the type's colour.
    static engine::Image TypeIcon(const engine::Color& i_Bright, const engine::Color& i_Dark);
    // A soft round glow in white, fading out to its edge; tinted where it is drawn.
    static engine::Image Glow(int i_Size);
    // The soft shadow a ball casts on the board.
    static engine::Image BallShadow(float i_Diameter);
    // A tall strip from the top colour to the bottom colour, meant to be
    // stretched over the view, with a soft glow in its middle.
    static engine::Image Backdrop(const engine::Color& i_Top, const engine::Color& i_Bottom, const engine::Color& i_Glow);
    // The tick of an achieved goal: a white check on a green disc.
    static engine::Image Tick();
    // A dark hole with a faint rim, where the track ends.
    static engine::Image TrackEnd(float i_Diameter, const engine::Color& i_Color);
    // The ring around a linked ball: a light band with a dark rim, drawn at
    // kLinkRingScale times the ball's diameter.
    static constexpr float kLinkRingScale = 1.3f;
    static engine::Image LinkRing(float i_Diameter);
};

} // namespace BrindleLink::Content
