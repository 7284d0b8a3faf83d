#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"

namespace BrindleLink::Content {

// The pictures of the screens, drawn by code when first shown: shapes given by
// their signed distances, each with a dark outline, painted one over the
// other and smoothed at their edges.
class ScreenArt {
public:
    static engine::Image Coin(int i_Size);
    // A padlock: a steel shackle over a gold body with a keyhole.
    static engine::Image Lock(int i_Size);
    // The lock's parts apart, for its breaking: the shackle alone, the body alone.
    static engine::Image LockShackle(int i_Size);
    static engine::Image LockBody(int i_Size);
    static engine::Image BombIcon(int i_Size);
    static engine::Image HammerIcon(int i_Size);
    static engine::Image ShuffleIcon(int i_Size);
    // A five-pointed gold star with a shine.
    static engine::Image Star(int i_Size);
    // A soft white cloud and a four-pointed white sparkle, tinted where drawn.
    static engine::Image Cloud(int i_Size);
    static engine::Image Sparkle(int i_Size);
    // The map's sky: a gradient from top to bottom with faint stars above.
    static engine::Image Sky(int i_Width, int i_Height, const engine::Color& i_Top, const engine::Color& i_Bottom);
    // One tile of the map's road, repeated upwards: a band with darker edges
    // and a stepping stone in its middle.
    static engine::Image RoadTile(int i_Width, int i_Height, const engine::Color& i_Road, const engine::Color& i_Edge,
                                  const engine::Color& i_Stone);
    // A sad face for the lose panel: a pale disc with drooping eyes and mouth.
    static engine::Image SadFace(int i_Size);
};

} // namespace BrindleLink::Content
