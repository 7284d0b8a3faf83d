#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A screen-space rectangle for user-interface elements, placed relative to
// the parent's rectangle (or to the whole screen at the top): anchors are
// fractions of the parent, the pivot a fraction of this rectangle, the
// anchored position the pivot's offset from the anchor point in pixels, and
// the size delta what the rectangle adds to the anchors' span.
class RectTransform final : public Component {
public:
    struct Rect {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        bool Contains(const Vector2& i_Point) const
        {
            return i_Point.x >= min.x && i_Point.x <= max.x && i_Point.y >= min.y && i_Point.y <= max.y;
        }
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5f; }
    };

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    // The rectangle in screen pixels (origin bottom-left), before any
    // rotation or scale of the transforms.
    Rect GetScreenRect() const;

    // Where the rectangle's centre is in the game world, on the plane z = 0,
    // as the main camera shows it (so world objects can fly to a user-interface
    // element). Throws MissingReferenceError when there is no main camera.
    Vector3 GetWorldCenter() const;
};

} // namespace engine
