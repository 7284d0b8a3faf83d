#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace QuillfenSDK {

// The toolkit's button: the engine's pointer events on the user-interface
// image of its object become callback lists. The interactable flag gates
// only the pointer; Press, Release and Click invoked through wiring always
// act. A button without an image on its object is a wiring fault, reported
// when it is created.
class Button : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerClickHandler,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler {
public:
    engine::CallbackList<> OnClick;
    engine::CallbackList<> OnEnter;
    engine::CallbackList<> OnPressed;
    engine::CallbackList<> OnReleased;
    engine::CallbackList<bool> OnInteractionChanged;

    // The stored flag; writing it invokes nothing.
    bool GetIsInteractable() const { return m_IsInteractable; }
    void SetIsInteractable(bool i_IsInteractable) { m_IsInteractable = i_IsInteractable; }

    // Stores the flag, then invokes OnInteractionChanged with it, changed or not.
    virtual void SetInteractable(bool i_IsInteractable);
    virtual void Press();
    virtual void Release();
    virtual void Click();

    void OnPointerDown(const engine::PointerEventData& i_Event) final;
    void OnPointerClick(const engine::PointerEventData& i_Event) final;
    void OnPointerEnter(const engine::PointerEventData& i_Event) final;
    void OnPointerExit(const engine::PointerEventData& i_Event) final;
    void OnPointerUp(const engine::PointerEventData& i_Event) final;

protected:
    void OnCreate() override;

private:
    bool m_IsInteractable = true;
};

} // namespace QuillfenSDK
