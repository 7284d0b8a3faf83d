#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// A massless body that moves its transform under gravity and drag every frame,
// without collisions: enough for fragments that fly apart and fall.
class Rigidbody2D : public engine::Component {
public:
    // Acceleration along world y, units per second squared (negative pulls down).
    float m_Gravity = 0.0f;
    // Linear and angular damping per second; linear in the frame time, not clamped.
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.0f;
    bool m_IgnoreTimeScale = true;

    // A force is an instant change of velocity: no mass, no time factor.
    void AddForce(engine::Vector2 i_Force) { m_Velocity += i_Force; }
    void AddTorque(float i_Torque) { m_AngularVelocity += i_Torque; }

    const engine::Vector2& GetVelocity() const { return m_Velocity; }
    float GetAngularVelocity() const { return m_AngularVelocity; }
    // The frame time the last step used.
    float GetTimeScale() const { return m_TimeScale; }

protected:
    void OnStep() override;

private:
    void applyGravity();
    void applyDrag();
    void applyAngularDrag();
    void applyVelocity();
    void applyAngularVelocity();

    engine::Vector2 m_Velocity{0.0f};
    float m_AngularVelocity = 0.0f; // degrees per second about local z
    float m_TimeScale = 0.0f;
};

} // namespace QuillfenSDK
