/*
 * Turns the first touch into pointer variables and events. Each sample is written to the variables
 * before a press, drag or release is raised, so receivers read the current position. All three
 * store the sample as the previous position, from which the next drag takes its delta.
 */
#include "sdk/Scripts/Input/UserPointerInput.h"

#include "engine/core/Errors.h"
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Other/Utils.h"

namespace QuillfenSDK {

namespace {
// An unset event is skipped, so a scene may wire only those it needs.
template <class E, class... Args>
void raise(const engine::Ref<E>& i_Event, Args... i_Args)
{
    if (i_Event) {
        i_Event->Raise(i_Args...);
    }
}
} // namespace

void UserPointerInput::OnEnable()
{
    // A missing camera passes unnoticed here; the first sample taken then throws.
    m_Camera = engine::Camera::GetMain(GetScene());
}

void UserPointerInput::OnStep()
{
    const engine::Input& input = engine::Engine::Current().GetInput();
    if (input.GetTouchCount() == 0) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    const engine::Vector3 sample = sampleAt(touch.position);
    writePositions(sample);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // A further Began with no end in between raises no second press.
        if (!m_IsTouching) {
            m_IsTouching = true;
            press(sample);
        }
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        // Without an earlier Began there is no drag, as the previous position would belong to an
        // older touch.
        if (m_IsTouching) {
            drag(sample);
        }
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        // Cleared before the raise, so receivers of the release already see IsTouching() as false.
        m_IsTouching = false;
        release(sample);
        break;
    }
}

void UserPointerInput::stepMouse()
{
    const engine::Input& input = engine::Engine::Current().GetInput();
    const engine::Vector3 sample = sampleAt(input.GetMousePosition());
    writePositions(sample);
    if (input.GetMouseButtonDown(0)) {
        press(sample);
    } else if (input.GetMouseButton(0)) {
        drag(sample);
    } else if (input.GetMouseButtonUp(0)) {
        release(sample);
    }
}

engine::Vector3 UserPointerInput::sampleAt(engine::Vector2 i_ScreenPosition)
{
    if (!m_Camera) {
        throw engine::MissingReferenceError("UserPointerInput on '" + GetSceneObject().GetName() +
                                            "': the scene has no main camera to place the pointer with");
    }
    // z is the depth for ScreenToWorldPoint: a camera at z = -10 gives 10, the distance to the
    // plane z = 0.
    return {i_ScreenPosition.x, i_ScreenPosition.y, -m_Camera->GetTransform().GetPosition().z};
}

void UserPointerInput::writePositions(const engine::Vector3& i_Sample)
{
    m_MouseScreenPosition->SetValue({i_Sample.x, i_Sample.y});
    const engine::Vector3 world = m_Camera->ScreenToWorldPoint(i_Sample);
    m_MouseWorldPosition->SetValue({world.x, world.y});
}

void UserPointerInput::press(const engine::Vector3& i_Sample)
{
    m_PreviousPointerPosition = i_Sample;
    raise(Utils::IsOverUI({i_Sample.x, i_Sample.y}) ? m_PointerPressedUIEvent : m_PointerPressedEvent);
}

void UserPointerInput::drag(const engine::Vector3& i_Sample)
{
    // Moving from (100, 50) to (104, 47) gives (4, -3) in screen pixels. A touch that stays put
    // still raises both events, with a zero delta.
    const engine::Vector2 delta{i_Sample.x - m_PreviousPointerPosition.x, i_Sample.y - m_PreviousPointerPosition.y};
    m_PreviousPointerPosition = i_Sample;
    raise(m_PointerDraggedDeltaEvent, delta);
    raise(m_PointerDraggedEvent);
}

void UserPointerInput::release(const engine::Vector3& i_Sample)
{
    m_PreviousPointerPosition = i_Sample;
    raise(m_PointerReleasedEvent);
}

} // namespace QuillfenSDK
