#include "engine/camera/Camera.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

Vector2 Camera::GetWorldSize() const
{
    const Screen& screen = Engine::Current().GetScreen();
    const float height = 2.0f * m_OrthographicSize;
    return {height * screen.GetAspect(), height};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& i_ScreenPoint) const
{
    const Screen& screen = Engine::Current().GetScreen();
    const Vector2 world = GetWorldSize();
    const Vector3 eye = GetTransform().GetPosition();
    const float nx = i_ScreenPoint.x / static_cast<float>(screen.GetWidth()) - 0.5f;
    const float ny = i_ScreenPoint.y / static_cast<float>(screen.GetHeight()) - 0.5f;
    return {eye.x + nx * world.x, eye.y + ny * world.y, eye.z + i_ScreenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& i_WorldPoint) const
{
    const Screen& screen = Engine::Current().GetScreen();
    const Vector2 world = GetWorldSize();
    const Vector3 eye = GetTransform().GetPosition();
    const float sx = ((i_WorldPoint.x - eye.x) / world.x + 0.5f) * static_cast<float>(screen.GetWidth());
    const float sy = ((i_WorldPoint.y - eye.y) / world.y + 0.5f) * static_cast<float>(screen.GetHeight());
    return {sx, sy, i_WorldPoint.z - eye.z};
}

void Camera::OnEnable()
{
    GetScene().m_Cameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(GetScene().m_Cameras, this);
}

} // namespace engine
