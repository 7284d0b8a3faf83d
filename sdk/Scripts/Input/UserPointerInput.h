#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/Vector2Event.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace QuillfenSDK {

// The one place where the player's finger enters: each frame the first touch
// is written into the pointer variables (screen pixels and world position on
// z = 0) and press, drag and release are raised. A press over the
// user-interface layer raises its own event, so gameplay can ignore it.
class UserPointerInput : public engine::Component {
public:
    engine::Ref<Event> m_PointerPressedUIEvent;
    engine::Ref<Event> m_PointerPressedEvent;
    engine::Ref<Vector2Event> m_PointerDraggedDeltaEvent;
    engine::Ref<Event> m_PointerDraggedEvent;
    engine::Ref<Event> m_PointerReleasedEvent;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MouseScreenPosition;
    engine::Ref<Vector2RuntimeScriptableVariable> m_MouseWorldPosition;

    bool IsTouching() const { return m_IsTouching; }

protected:
    void OnEnable() override;
    void OnStep() override;

    // The mouse form of the frame step, for platforms that report a mouse and
    // no touches. The frame step does not run it: the desktop platform turns
    // the mouse into the first touch.
    void stepMouse();

private:
    engine::Vector3 sampleAt(engine::Vector2 i_ScreenPosition);
    void writePositions(const engine::Vector3& i_Sample);
    void press(const engine::Vector3& i_Sample);
    void drag(const engine::Vector3& i_Sample);
    void release(const engine::Vector3& i_Sample);

    engine::Ref<engine::Camera> m_Camera;
    engine::Vector3 m_PreviousPointerPosition{0.0f};
    bool m_IsTouching = false;
};

} // namespace QuillfenSDK
