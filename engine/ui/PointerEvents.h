#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// One finger (or the mouse, which the platforms turn into a finger) as the
// event system follows it from down to up. Positions in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};       // since the previous event of this pointer
    Vector2 pressPosition{0.0f};
    Ref<SceneObject> pointerEnter; // the object the pointer is over
    Ref<SceneObject> pointerPress; // the object that took the down, until the up
    Ref<SceneObject> pointerDrag;  // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

// Components that want pointer events implement these. The event system
// finds, from the topmost raycast target under the pointer upwards, the
// first object with an enabled component implementing the handler, and
// calls every such component on it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& i_Event) = 0;
};

// Sent to the object that took the down, wherever the pointer is when it
// goes up (or when a drag of another object takes the pointer over).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& i_Event) = 0;
};

// An up over the same object that took the down.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& i_Event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& i_Event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& i_Event) = 0;
};

// Once the pointer has moved the drag threshold from where it went down.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& i_Event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& i_Event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& i_Event) = 0;
};

} // namespace engine
