#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Layout/LayoutController.h"
#include "engine/ui/Layout/LayoutElement.h"

#include <vector>

namespace engine {

class RectTransform;

// Base of the layout groups: places the active children that have a
// RectTransform (and do not ignore layout), in sibling order, inside this
// object's rectangle less the padding. It drives the children's anchors
// (top-left), pivot (centre) and anchored position, and their sizes where
// the group controls them. The layout runs every late step, after the
// frame's changes (children added, removed, resized or switched on and
// off), and at once by Rebuild; with a ContentSizeFitter on the same object
// the group first takes its own preferred size. Nested groups and fitters
// are laid out together (see LayoutRebuilder).
class LayoutGroup : public LayoutController {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    // Where the children sit when they do not fill the rectangle.
    enum class eAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    Padding padding;
    eAlignment childAlignment = eAlignment::MiddleCenter;

    // Lays this object's subtree out now.
    void Rebuild();

    // The sizes of the laid-out content, padding included.
    virtual LayoutSizes CalculateSizes() const = 0;

protected:
    void OnLateStep() override;

    // Places the children in the inner rectangle (size, canvas units).
    virtual void setChildren(const Vector2& i_Inner) = 0;

    // The children that take part, refreshed by each call.
    const std::vector<RectTransform*>& children() const;
    // Fraction of free space put before the children on an axis (0 x left, 1 y top).
    float alignmentFraction(int i_Axis) const;
    // Places a child by its top-left corner within the inner rectangle.
    void place(RectTransform& io_Child, const Vector2& i_TopLeft, const Vector2& i_Size) const;

private:
    friend class LayoutRebuilder;
    // Places the children inside this rectangle as it is now.
    void layOutChildren();

    mutable std::vector<RectTransform*> m_Children;
};

} // namespace engine
