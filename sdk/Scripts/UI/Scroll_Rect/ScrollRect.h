#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/Vector2Event.h"

namespace QuillfenSDK {

// Scrolls one rectangle vertically by the toolkit's pointer events (not the
// event system's, so a drag may start anywhere the wiring chooses), within
// optional hard limits on its anchored y. Each drag report moves it by the
// report's y times the sensitivity; after release, with inertia, it glides
// on by the last velocity once per frame while the velocity decays towards
// 0 by the deceleration rate per second of unscaled time (so the glide goes
// on while the game is paused). A press stops a glide at once.
class ScrollRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Target;
    bool m_HasLowLimit = false;
    float m_LowLimit = 0.0f;
    bool m_HasHighLimit = false;
    float m_HighLimit = 0.0f;
    bool m_HasInertia = false;
    float m_DecelerationRate = 0.0f;
    float m_Velocity = 0.0f;
    float m_ScrollSensitivity = 1.0f;
    engine::Ref<Event> m_OnPointerDownEvent;
    engine::Ref<Vector2Event> m_OnPointerDragDeltaEvent;
    engine::Ref<Event> m_OnPointerUpEvent;
    bool m_IsPointerDown = false;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }
    void OnStep() override { updateInertia(); }

private:
    void onPointerDown();
    void onPointerDrag(engine::Vector2 i_Delta);
    void onPointerUp() { m_IsPointerDown = false; }
    void updateInertia();
    void applyVelocity();

    engine::Subscriptions m_Listening;
};

} // namespace QuillfenSDK
