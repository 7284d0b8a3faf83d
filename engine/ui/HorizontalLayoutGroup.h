#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Lines up the active children that have a RectTransform from left to right,
// in sibling order, as one row centred in this object's rectangle (each
// child's own width, the spacing between them). It drives the children's
// anchors, pivot and anchored position: they are set again every late step,
// after the frame's changes, and by Rebuild when a layout is needed at once.
class HorizontalLayoutGroup final : public Component {
public:
    float spacing = 0.0f;

    void Rebuild();

protected:
    void OnLateStep() override { Rebuild(); }
};

} // namespace engine
