/*
 * Converts positions to canvas units in two steps: the main camera turns a world position into
 * screen pixels, which are then measured from the screen's centre and divided by the canvas scale
 * factor.
 */
#include "sdk/Scripts/Extensions/CanvasExtensions.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace QuillfenSDK {

engine::Vector3 CanvasExtensions::ScreenToCanvasPoint(const engine::Canvas& i_TargetCanvas, const engine::Vector3& i_ScreenPosition)
{
    const engine::Screen& screen = i_TargetCanvas.GetScene().GetScreen();
    const float scale = i_TargetCanvas.GetScaleFactor();
    // On a screen 1081 pixels wide with scale 2, x = 740 gives (740 - 540) / 2 = 100.
    return {(i_ScreenPosition.x - static_cast<float>(screen.GetWidth() / 2)) / scale,
            (i_ScreenPosition.y - static_cast<float>(screen.GetHeight() / 2)) / scale, 0.0f};
}

engine::Vector3 CanvasExtensions::WorldPositionToCanvasPosition(const engine::Canvas& i_TargetCanvas,
                                                                const engine::Vector3& i_WorldPosition)
{
    const engine::Camera* camera = engine::Camera::GetMain(i_TargetCanvas.GetScene());
    if (!camera) {
        throw engine::MissingReferenceError("'" + i_TargetCanvas.GetSceneObject().GetName() +
                                            "': no main camera to show the world position on the canvas");
    }
    // The depth in the camera's result is dropped here, as the returned z is 0.
    return ScreenToCanvasPoint(i_TargetCanvas, camera->WorldToScreenPoint(i_WorldPosition));
}

} // namespace QuillfenSDK
