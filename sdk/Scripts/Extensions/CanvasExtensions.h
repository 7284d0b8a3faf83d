#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"

namespace QuillfenSDK {

class CanvasExtensions {
public:
    CanvasExtensions() = delete;

    // Screen pixels as canvas units measured from the screen's centre (the
    // half size halved as whole pixels, so an odd width loses its half pixel).
    static engine::Vector3 ScreenToCanvasPoint(const engine::Canvas& i_TargetCanvas, const engine::Vector3& i_ScreenPosition);
    // Where the main camera shows a world position, in the same canvas units.
    // Throws MissingReferenceError when there is no main camera.
    static engine::Vector3 WorldPositionToCanvasPosition(const engine::Canvas& i_TargetCanvas,
                                                         const engine::Vector3& i_WorldPosition);
};

} // namespace QuillfenSDK
