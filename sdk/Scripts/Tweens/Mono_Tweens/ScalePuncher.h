#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Punches its object's scale out and back. Each punch starts from the scale
// the object had when the component was created, so quick punches never add up.
class ScalePuncher : public engine::Component {
public:
    engine::Vector3 m_Punch{1.0f};
    float m_Delay = 0.0f;
    float m_Duration = 0.2f;
    int m_Vibrato = 2;
    float m_Elasticity = 0.2f;
    engine::Tween m_Tween;

    void Punch();

protected:
    void OnCreate() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::Vector3 m_DefaultScale{1.0f};
};

} // namespace QuillfenSDK
