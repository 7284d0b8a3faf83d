/*
 * Converts between screen pixels and world positions for an orthographic view, and keeps enabled
 * cameras in the scene's registry, where GetMain looks for one. The two conversions undo each
 * other and use the camera's position but not its rotation.
 */
#include "engine/camera/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace engine {

Camera* Camera::GetMain(Scene& i_Scene)
{
    for (Camera* camera : i_Scene.GetRegistry<Camera>().GetItems()) {
        if (camera->IsMain()) {
            return camera;
        }
    }
    return nullptr;
}

// The height is fixed by the orthographic size and the width follows the screen: size 5 at an
// aspect of 1.6 shows 16 by 10 units.
Vector2 Camera::GetWorldSize() const
{
    const Screen& screen = GetScene().GetScreen();
    const float height = 2.0f * m_OrthographicSize;
    return {height * screen.GetAspect(), height};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& i_ScreenPoint) const
{
    const Screen& screen = GetScene().GetScreen();
    const Vector2 world = GetWorldSize();
    const Vector3 eye = GetTransform().GetPosition();
    // Offset from the screen's centre as a fraction: x = 600 of 800 pixels gives 0.25, a quarter
    // of the visible width right of the camera.
    const float nx = i_ScreenPoint.x / static_cast<float>(screen.GetWidth()) - 0.5f;
    const float ny = i_ScreenPoint.y / static_cast<float>(screen.GetHeight()) - 0.5f;
    return {eye.x + nx * world.x, eye.y + ny * world.y, eye.z + i_ScreenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& i_WorldPoint) const
{
    const Screen& screen = GetScene().GetScreen();
    const Vector2 world = GetWorldSize();
    const Vector3 eye = GetTransform().GetPosition();
    const float sx = ((i_WorldPoint.x - eye.x) / world.x + 0.5f) * static_cast<float>(screen.GetWidth());
    const float sy = ((i_WorldPoint.y - eye.y) / world.y + 0.5f) * static_cast<float>(screen.GetHeight());
    return {sx, sy, i_WorldPoint.z - eye.z};
}

void Camera::OnEnable()
{
    GetScene().GetRegistry<Camera>().Add(*this);
}

void Camera::OnDisable()
{
    GetScene().GetRegistry<Camera>().Remove(*this);
}

} // namespace engine
