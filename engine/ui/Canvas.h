#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A layer of the user interface. Everything below a canvas is drawn, and
// hit by the pointer, as one layer: layers of lower sorting order first.
// A canvas nested in another belongs to the outer layer unless it overrides
// the sorting (a pop-up inside a screen that must cover the screen's other
// parts). Graphics under no canvas are in a layer of order 0.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Screen pixels per canvas unit of the elements directly under it (the
    // CanvasScaler's factor on a top canvas); 1 without a RectTransform.
    float GetScaleFactor() const;
};

} // namespace engine
