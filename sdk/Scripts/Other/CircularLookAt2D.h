#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace engine {
class Camera;
class Transform;
}

namespace QuillfenSDK {

// Moves a visual towards the pointer or a fixed point, at most
// m_RadiusLimit away from this component's position (an eye following the
// finger); the visual goes back to rest when disabled.
class CircularLookAt2D : public engine::Component {
public:
    bool m_IsLookAtCursor = false;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MousePosition;
    bool m_IsLookAtPosition = false;
    engine::Vector2 m_LookAtPosition{0.0f};
    engine::Ref<engine::Transform> m_Visual;
    float m_RadiusLimit = 0.0f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override;

private:
    void lookAt(engine::Vector2 i_Target);

    engine::Ref<engine::Camera> m_Camera;
    engine::Vector2 m_DefaultPosition{0.0f};
};

} // namespace QuillfenSDK
