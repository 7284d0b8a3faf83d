#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler;

// A screen-space rectangle for user-interface elements, placed relative to
// the parent's rectangle (or to the whole screen at the top): anchors are
// fractions of the parent, the pivot a fraction of this rectangle, the
// anchored position the pivot's offset from the anchor point and the size
// delta what the rectangle adds to the anchors' span. Offsets and sizes are
// in canvas units: screen pixels, times the scale factor of a CanvasScaler
// on the top rectangle, times the local scales (x, y) of the transforms
// above. The transform's own local scale grows or shrinks the rectangle
// about its pivot (a pressed button drawn smaller); a turn about the z axis
// turns it about its pivot when drawn (UserInterface).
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
        bool Overlaps(const Rect& i_Other) const
        {
            return min.x < i_Other.max.x && i_Other.min.x < max.x && min.y < i_Other.max.y && i_Other.min.y < max.y;
        }
        Rect Intersection(const Rect& i_Other) const
        {
            Rect result{glm::max(min, i_Other.min), glm::min(max, i_Other.max)};
            result.max = glm::max(result.max, result.min);
            return result;
        }
    };

    // Where a rectangle is on the screen and how many screen pixels one of
    // its children's canvas units is.
    struct Placement {
        Rect rect;
        Vector2 childScale{1.0f};
    };

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    // Fills the parent's rectangle (anchors at the corners, no size delta).
    void Stretch();

    // The rectangle in screen pixels (origin bottom-left).
    Rect GetScreenRect() const { return GetPlacement().rect; }
    Placement GetPlacement() const;
    // This rectangle inside a parent placed at i_Parent (for walks that
    // place a whole hierarchy at once).
    Placement PlaceIn(const Placement& i_Parent) const;
    // The placement of the screen itself, for top rectangles.
    static Placement ScreenPlacement(int i_Width, int i_Height);

    // The rectangle's size in its own canvas units.
    Vector2 GetSize() const;

    // Where the rectangle's centre is in the game world, on the plane z = 0,
    // as the main camera shows it (so world objects can fly to a user-interface
    // element). Throws MissingReferenceError when there is no main camera.
    Vector3 GetWorldCenter() const;

private:
    friend class CanvasScaler;
    // Set while an enabled CanvasScaler sits on this object.
    const CanvasScaler* m_Scaler = nullptr;
};

} // namespace engine
