#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Marks the pointer while it is down, for an authoring view's overlay; wire
// the press and release events to the two operations.
class DebugPointerInput : public engine::Component {
public:
    engine::Color m_SphereColor;
    float m_SphereRadius = 0.0f;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MouseWorldPosition;

    void OnPointerPressed() { m_IsPointerDown = true; }
    void OnPointerReleased() { m_IsPointerDown = false; }
    bool IsPointerDown() const { return m_IsPointerDown; }

private:
    bool m_IsPointerDown = false;
};

} // namespace QuillfenSDK
