#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Keeps its object at a 2D position held in a variable, plus an offset
// (whose z is the depth), while enabled.
class Vector2PositionSetter : public engine::Component {
public:
    engine::Ref<Vector2RuntimeScriptableVariable> m_Position;
    engine::Vector3 m_Offset{0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override { m_Subscription.Reset(); }

private:
    void setPosition(engine::Vector2 i_Position);

    engine::Subscription m_Subscription;
};

} // namespace QuillfenSDK
