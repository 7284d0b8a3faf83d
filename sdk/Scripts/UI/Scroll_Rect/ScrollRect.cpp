/*
 * Moves a target rectangle's anchored y by m_Velocity, which is an offset per call and not per
 * second. Press, drag and the per-frame inertia step each set the velocity and then run
 * applyVelocity, where the position is written and the limits are enforced. m_IsPointerDown holds
 * inertia off between press and release.
 */
#include "sdk/Scripts/UI/Scroll_Rect/ScrollRect.h"

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>
#include <cmath>

namespace QuillfenSDK {

void ScrollRect::OnEnable()
{
    m_Listening += RequiredReference(m_OnPointerDownEvent, *this, "m_OnPointerDownEvent").Subscribe(this, &ScrollRect::onPointerDown);
    m_Listening +=
        RequiredReference(m_OnPointerDragDeltaEvent, *this, "m_OnPointerDragDeltaEvent").Subscribe(this, &ScrollRect::onPointerDrag);
    m_Listening += RequiredReference(m_OnPointerUpEvent, *this, "m_OnPointerUpEvent").Subscribe(this, &ScrollRect::onPointerUp);
    // Content left outside its limits is brought back in.
    m_Velocity = 0.0f;
    applyVelocity();
    m_IsPointerDown = false;
}

void ScrollRect::onPointerDown()
{
    m_IsPointerDown = true;
    m_Velocity = 0.0f;
    applyVelocity();
}

void ScrollRect::onPointerDrag(engine::Vector2 i_Delta)
{
    m_Velocity = i_Delta.y * m_ScrollSensitivity;
    applyVelocity();
}

void ScrollRect::updateInertia()
{
    if (!m_HasInertia || m_IsPointerDown) {
        return;
    }
    const float step = m_DecelerationRate * GetScene().GetClock().GetUnscaledDeltaTime();
    // The speed lands exactly on 0 instead of crossing it: with a step of 2, -5 becomes -3, then
    // -1, then 0.
    m_Velocity = std::abs(m_Velocity) <= step ? 0.0f : m_Velocity - std::copysign(step, m_Velocity);
    applyVelocity();
}

void ScrollRect::applyVelocity()
{
    engine::RectTransform& target = RequiredReference(m_Target, *this, "m_Target");
    float y = target.anchoredPosition.y + m_Velocity;
    if (m_HasLowLimit && y < m_LowLimit) {
        y = m_LowLimit;
    }
    // Then the high limit, which wins when the limits cross.
    if (m_HasHighLimit && y > m_HighLimit) {
        y = m_HighLimit;
    }
    // m_Velocity is not clamped, so a glide held at a limit goes on decaying without moving.
    target.anchoredPosition.y = y;
}

} // namespace QuillfenSDK
