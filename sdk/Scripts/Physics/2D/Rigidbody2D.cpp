/*
 * Integrates one body per step: gravity and drag settle the velocities first, then the transform
 * moves and turns by the new values.
 */
#include "sdk/Scripts/Physics/2D/Rigidbody2D.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace QuillfenSDK {

void Rigidbody2D::OnStep()
{
    const engine::Clock& clock = engine::Engine::Current().GetClock();
    // Despite its name this is the frame's length in seconds, read by all five stages, so it must
    // be set first.
    m_TimeScale = m_IgnoreTimeScale ? clock.GetUnscaledDeltaTime() : clock.GetDeltaTime();
    applyGravity();
    applyDrag();
    applyAngularDrag();
    applyVelocity();
    applyAngularVelocity();
}

void Rigidbody2D::applyGravity() { m_Velocity += engine::Vector2(0.0f, 1.0f) * m_Gravity * m_TimeScale; }

// Drag 2 over a 0.1 s frame keeps 0.8 of the velocity.
void Rigidbody2D::applyDrag() { m_Velocity *= 1.0f - m_Drag * m_TimeScale; }

void Rigidbody2D::applyAngularDrag() { m_AngularVelocity *= 1.0f - m_TimeScale * m_AngularDrag; }

void Rigidbody2D::applyVelocity()
{
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.GetPosition() + engine::Vector3(m_Velocity * m_TimeScale, 0.0f));
}

void Rigidbody2D::applyAngularVelocity() { GetTransform().Rotate({0.0f, 0.0f, m_AngularVelocity * m_TimeScale}); }

} // namespace QuillfenSDK
