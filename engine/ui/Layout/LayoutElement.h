#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Overrides what a layout group reads of the element it sits on; a
// negative value leaves that size to the element (its own size, or a nested
// group's size). Flexible sizes share out the space left over in proportion.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

// The sizes a layout works with, in the parent's canvas units.
struct LayoutSizes {
    Vector2 min{0.0f};
    Vector2 preferred{0.0f};
    Vector2 flexible{0.0f};
};

namespace layout {
// An element's sizes: a layout group's own (when it has one), else its
// rectangle's size as preferred and minimum, no flexibility; then the
// LayoutElement's overrides.
LayoutSizes SizesOf(const RectTransform& i_Rect);
// Whether a layout group places this child (active, with a rectangle, not
// ignoring layout).
bool TakesPart(const RectTransform& i_Rect);
} // namespace layout

} // namespace engine
