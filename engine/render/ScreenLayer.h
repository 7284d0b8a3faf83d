#pragma once

#include "engine/math/Math.h"

namespace engine {

class RenderBatch;

// Something drawn over the world in screen pixels once the world's renderers
// are done (the user interface). A layer lists itself in its scene's
// registry of screen layers (Scene::GetRegistry<ScreenLayer>) for as long as
// it draws; layers are drawn in the order they were listed.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    // i_ScreenSize: the drawing area in pixels.
    virtual void DrawScreen(RenderBatch& io_Batch, const Vector2& i_ScreenSize) = 0;
};

} // namespace engine
