#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace BrindleLink::Content {

// The pictures of the screens, drawn by code at start-up: shapes made of
// discs and thick strokes, smoothed at their edges.
class ScreenArt {
public:
    static engine::Image Coin(int i_Size);
    static engine::Image Lock(int i_Size);
    static engine::Image BombIcon(int i_Size);
    static engine::Image HammerIcon(int i_Size);
    static engine::Image ShuffleIcon(int i_Size);
};

} // namespace BrindleLink::Content
