/*
 * Turns the engine's pointer callbacks into the button's callback lists, testing the interactable
 * flag in the pointer handlers and nowhere below them. A down, up or click goes through the
 * virtual Press, Release or Click, so an override changes both the pointer path and direct calls.
 */
#include "sdk/Scripts/UI/Buttons/Base/Button.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIImage.h"

namespace QuillfenSDK {

void Button::OnCreate()
{
    if (!GetComponent<engine::UIImage>()) {
        throw engine::MissingReferenceError("'" + GetSceneObject().GetName() +
                                            "': a button needs a user-interface image on its object to receive the pointer");
    }
}

void Button::SetInteractable(bool i_IsInteractable)
{
    // Stored before the invoke, so a listener that asks GetIsInteractable already gets the new
    // value.
    m_IsInteractable = i_IsInteractable;
    OnInteractionChanged.Invoke(i_IsInteractable);
}

void Button::Press()
{
    OnPressed.Invoke();
}

void Button::Release()
{
    OnReleased.Invoke();
}

void Button::Click()
{
    OnClick.Invoke();
}

void Button::OnPointerDown(const engine::PointerEventData&)
{
    if (m_IsInteractable) {
        Press();
    }
}

void Button::OnPointerClick(const engine::PointerEventData&)
{
    if (m_IsInteractable) {
        Click();
    }
}

void Button::OnPointerEnter(const engine::PointerEventData&)
{
    if (m_IsInteractable) {
        OnEnter.Invoke();
    }
}

void Button::OnPointerExit(const engine::PointerEventData&) {}

void Button::OnPointerUp(const engine::PointerEventData&)
{
    if (m_IsInteractable) {
        Release();
    }
}

} // namespace QuillfenSDK
