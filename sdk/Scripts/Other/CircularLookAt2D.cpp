/*
 * Each step places the visual on its target, or on the circle of m_RadiusLimit around this
 * component when the target lies farther out; the cursor takes precedence over the fixed point.
 * The rest position is read once at creation in local space, while following writes world
 * positions.
 */
#include "sdk/Scripts/Other/CircularLookAt2D.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void CircularLookAt2D::OnCreate()
{
    const auto& local = RequiredReference(m_Visual, *this, "m_Visual").GetLocalPosition();
    m_DefaultPosition = {local.x, local.y};
}

void CircularLookAt2D::OnEnable()
{
    m_Camera = engine::Camera::GetMain(GetScene());
}

void CircularLookAt2D::OnStep()
{
    if (m_IsLookAtCursor) {
        lookAt(RequiredReference(m_MousePosition, *this, "m_MousePosition").GetValue());
    } else if (m_IsLookAtPosition) {
        lookAt(m_LookAtPosition);
    }
}

void CircularLookAt2D::OnDisable()
{
    if (m_Visual) {
        m_Visual->SetLocalPosition({m_DefaultPosition.x, m_DefaultPosition.y, 0.0f});
    }
}

void CircularLookAt2D::lookAt(engine::Vector2 i_Target)
{
    const engine::Vector3 centre = GetTransform().GetPosition();
    engine::Vector2 offset{i_Target.x - centre.x, i_Target.y - centre.y};
    const float lengthSquared = offset.x * offset.x + offset.y * offset.y;
    // A zero offset never reaches the division. Offset (3, 4) with limit 2 is scaled by 2 / 5 to
    // (1.2, 1.6).
    if (lengthSquared > m_RadiusLimit * m_RadiusLimit) {
        offset *= m_RadiusLimit / std::sqrt(lengthSquared);
    }
    RequiredReference(m_Visual, *this, "m_Visual").SetPosition({centre.x + offset.x, centre.y + offset.y, 0.0f});
}

} // namespace QuillfenSDK
