#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Shakes its object's position (fading out, full randomness); a new shake
// or a disable stops the running one.
class PositionShaker : public engine::Component {
public:
    float m_Duration = 0.2f;
    float m_Strength = 2.0f;
    float m_Vibrato = 2.0f;
    float m_Randomness = 10.0f;
    engine::Tween m_Tween;

    void Shake() { Shake(m_Strength); }
    void Shake(float i_Strength);

protected:
    void OnDisable() override { m_Tween.Kill(); }
};

} // namespace QuillfenSDK
