#pragma once

#include <string>
#include <string_view>

namespace engine {

// A rectangle of screen pixels (origin bottom-left, as the user interface's).
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What a device hides of its screen (a notch, rounded corners, a cut-out for
// a camera or a gesture bar), described on the device as it is held upright:
// an amount per edge, in pixels or as a percentage of the screen's extent
// across that edge. The device may lie turned by quarter turns clockwise;
// its edges then cover other sides of the screen (turned by 90, its top edge
// and notch are on the screen's right).
struct SafeAreaInsets {
    struct Inset {
        float amount = 0.0f;
        bool percent = false;
        friend bool operator==(const Inset&, const Inset&) = default;
    };
    Inset top;
    Inset bottom;
    Inset left;
    Inset right;
    int rotation = 0; // degrees clockwise: 0, 90, 180 or 270

    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;

    // "top=5%,bottom=34,rotation=90": edges with pixels or a percentage, and
    // the device's turn. Throws DataError naming i_Source and what is wrong.
    static SafeAreaInsets Parse(std::string_view i_Text, const std::string& i_Source);

    // The part of a screen of that size the insets leave free (never negative).
    PixelRect SafeAreaOf(int i_Width, int i_Height) const;
};

} // namespace engine
