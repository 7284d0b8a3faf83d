/*
 * Turns the frame's touches into pointer events on interface objects. Process pairs each touch
 * with the pointer kept for its finger and runs press, move or release; these hit-test the
 * interface, walk up the parents to the object that handles the event, and send it there. Between
 * frames a pointer remembers what it entered, pressed and may drag, as Refs that are checked
 * before use because handlers can destroy objects. The interface is refreshed once at the start of
 * Process, and the hit tests rely on that.
 */
#include "engine/ui/EventSystem.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UserInterface.h"

#include <algorithm>

namespace engine {

namespace {
// The object's component at i_Index as an enabled handler of that kind, or
// null. The walks below go over the object's own list rather than a copy
// of it: a press looks at every object above the hit, and each copy would
// allocate.
template <class Handler>
Handler* enabledHandler(const SceneObject& i_Object, std::size_t i_Index)
{
    Handler* handler = i_Object.GetComponentAt<Handler>(i_Index);
    // A cross-cast from the handler interface to the component behind it. A null handler stays
    // null, and one that is not a Component counts as no handler.
    const auto* component = dynamic_cast<const Component*>(handler);
    return component && component->IsActiveAndEnabled() ? handler : nullptr;
}

template <class Handler>
bool handles(const SceneObject& i_Object)
{
    for (std::size_t i = 0; i < i_Object.GetAllComponents().size(); ++i) {
        if (enabledHandler<Handler>(i_Object, i)) {
            return true;
        }
    }
    return false;
}

// The first object from i_From upwards with an enabled handler of that kind.
template <class Handler>
SceneObject* handlerAbove(SceneObject* i_From)
{
    // The walk starts with the object itself and ends after the root, which has no parent.
    for (SceneObject* object = i_From; object;
         object = object->GetTransform().GetParent() ? &object->GetTransform().GetParent()->GetSceneObject() : nullptr) {
        if (handles<Handler>(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Calls every enabled handler of that kind on the object; they may
// deactivate or destroy things, so each is checked just before its call.
template <class Handler, class Call>
void send(const Ref<SceneObject>& i_Target, const PointerEventData& i_Event, Call i_Call)
{
    if (!i_Target.IsSet()) {
        return;
    }
    // Over the components there when the event went out: a handler may add
    // components (they hear from the next event on) or destroy the object.
    const std::size_t count = i_Target->GetAllComponents().size();
    // The live size is tested beside the starting count because a handler may also remove
    // components, which would leave the index past the end.
    for (std::size_t i = 0; i < count && i_Target.IsSet() && i < i_Target->GetAllComponents().size(); ++i) {
        if (Handler* handler = enabledHandler<Handler>(*i_Target, i)) {
            i_Call(*handler, i_Event);
        }
    }
}
} // namespace

EventSystem::EventSystem(Engine& io_Engine)
    : m_Engine(io_Engine), m_Interface(io_Engine.GetScene().GetService<UserInterface>())
{
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(const Vector2& i_ScreenPosition) const
{
    // This can be called outside Process, so it refreshes the interface itself.
    m_Interface.Refresh();
    std::vector<const UserInterface::Element*> hits;
    m_Interface.RaycastAll(i_ScreenPosition, hits);
    std::vector<RaycastResult> results;
    for (const UserInterface::Element* hit : hits) {
        results.push_back({Ref<SceneObject>(hit->graphic->GetSceneObject())});
    }
    return results;
}

const PointerEventData* EventSystem::GetPointer(int i_PointerId) const
{
    const auto found = std::ranges::find_if(m_Pointers, [&](const PointerEventData& p) { return p.pointerId == i_PointerId; });
    // Points into m_Pointers, so it is valid only until a pointer is added or removed.
    return found == m_Pointers.end() ? nullptr : &*found;
}

void EventSystem::Advance(Engine&)
{
    Process(m_Engine.GetInput().GetTouches());
}

void EventSystem::Process(const std::vector<Touch>& i_Touches)
{
    // With no touches but pointers still held, the work must go on: those pointers have lost their
    // fingers and are cancelled below.
    if (i_Touches.empty() && m_Pointers.empty()) {
        return;
    }
    m_Interface.Refresh();
    // Runs parallel to m_Pointers, so in the loop over touches every push or erase on one is
    // matched on the other.
    m_Seen.assign(m_Pointers.size(), false);
    for (const Touch& touch : i_Touches) {
        const auto found = std::ranges::find_if(m_Pointers, [&](const PointerEventData& p) { return p.pointerId == touch.fingerId; });
        const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (found == m_Pointers.end()) {
            // A finger first seen ending went down and up within one frame: a tap.
            PointerEventData pointer;
            pointer.pointerId = touch.fingerId;
            press(pointer, touch);
            if (ending) {
                release(pointer, touch.position, touch.phase == TouchPhase::Canceled);
            } else {
                m_Pointers.push_back(pointer);
                m_Seen.push_back(true);
            }
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(found - m_Pointers.begin());
        m_Seen[index] = true;
        if (ending) {
            // Copied and erased before release, so the handlers it calls no longer find this
            // pointer through GetPointer, and release holds no reference into the list.
            PointerEventData pointer = *found;
            m_Pointers.erase(found);
            m_Seen.erase(m_Seen.begin() + static_cast<std::ptrdiff_t>(index));
            release(pointer, touch.position, touch.phase == TouchPhase::Canceled);
        } else if (touch.position != found->position) {
            move(*found, touch);
        }
    }
    // Pointers whose finger vanished without an ending touch are released as cancelled where they
    // were last seen. Going backwards keeps the lower indices in step with m_Seen: with three
    // pointers and only the second unseen, erasing index 1 leaves index 0 matching.
    for (std::size_t i = m_Pointers.size(); i-- > 0;) {
        if (!m_Seen[i]) {
            PointerEventData pointer = m_Pointers[i];
            m_Pointers.erase(m_Pointers.begin() + static_cast<std::ptrdiff_t>(i));
            release(pointer, pointer.position, true);
        }
    }
}

SceneObject* EventSystem::hitAt(const Vector2& i_Position, bool& o_Interactable) const
{
    // Only the topmost element counts. One that is not interactable is still returned, with the
    // flag false, so it covers what lies beneath it.
    const UserInterface::Element* hit = m_Interface.RaycastTop(i_Position);
    o_Interactable = hit && hit->interactable;
    return hit ? &hit->graphic->GetSceneObject() : nullptr;
}

void EventSystem::setEnter(PointerEventData& io_Pointer, SceneObject* i_Object)
{
    if (io_Pointer.pointerEnter.Get() == i_Object) {
        return;
    }
    // The new object is stored before either event goes out, so exit handlers already see it in
    // pointerEnter. Exit comes before enter, and an unset side is skipped by send.
    const Ref<SceneObject> previous = io_Pointer.pointerEnter;
    io_Pointer.pointerEnter = i_Object ? Ref<SceneObject>(*i_Object) : Ref<SceneObject>();
    send<IPointerExitHandler>(previous, io_Pointer, [](IPointerExitHandler& h, const PointerEventData& e) { h.OnPointerExit(e); });
    send<IPointerEnterHandler>(io_Pointer.pointerEnter, io_Pointer,
                               [](IPointerEnterHandler& h, const PointerEventData& e) { h.OnPointerEnter(e); });
}

namespace {
// The object that takes enter and exit under a hit: the first above it that handles either.
SceneObject* enterTargetOf(SceneObject* i_Hit)
{
    for (SceneObject* object = i_Hit; object;
         object = object->GetTransform().GetParent() ? &object->GetTransform().GetParent()->GetSceneObject() : nullptr) {
        // Both kinds are tested in one walk so that the nearest object with either wins. Sliding
        // between two children of that object therefore sends no exit or enter.
        if (handles<IPointerEnterHandler>(*object) || handles<IPointerExitHandler>(*object)) {
            return object;
        }
    }
    return nullptr;
}
} // namespace

void EventSystem::press(PointerEventData& io_Pointer, const Touch& i_Touch)
{
    io_Pointer.position = io_Pointer.pressPosition = i_Touch.position;
    io_Pointer.delta = Vector2(0.0f);
    bool interactable = false;
    SceneObject* hit = hitAt(i_Touch.position, interactable);
    if (!interactable) {
        hit = nullptr;
    }
    setEnter(io_Pointer, enterTargetOf(hit));
    // The kinds are tried in order over the whole chain, so a down handler further up is chosen
    // before a nearer object that only handles clicks.
    SceneObject* pressed = handlerAbove<IPointerDownHandler>(hit);
    if (!pressed) {
        pressed = handlerAbove<IPointerClickHandler>(hit);
    }
    if (!pressed) {
        pressed = handlerAbove<IPointerUpHandler>(hit);
    }
    io_Pointer.pointerPress = pressed ? Ref<SceneObject>(*pressed) : Ref<SceneObject>();
    io_Pointer.eligibleForClick = pressed != nullptr;
    // Found separately from the pressed object: a button inside a scrolling list can be pressed
    // while the list is what would be dragged.
    SceneObject* dragged = handlerAbove<IDragHandler>(hit);
    io_Pointer.pointerDrag = dragged ? Ref<SceneObject>(*dragged) : Ref<SceneObject>();
    io_Pointer.dragging = false;
    // Sent last, when the press and drag fields are all set for the handlers to read.
    send<IPointerDownHandler>(io_Pointer.pointerPress, io_Pointer,
                              [](IPointerDownHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
}

void EventSystem::move(PointerEventData& io_Pointer, const Touch& i_Touch)
{
    io_Pointer.delta = i_Touch.position - io_Pointer.position;
    io_Pointer.position = i_Touch.position;
    bool interactable = false;
    SceneObject* hit = hitAt(i_Touch.position, interactable);
    setEnter(io_Pointer, interactable ? enterTargetOf(hit) : nullptr);
    if (!io_Pointer.pointerDrag.IsSet()) {
        return;
    }
    // Measured from where the press began, not from the last move. With a threshold of 10, two
    // moves of 6 the same way give 6, then 12, and the drag begins on the second.
    if (!io_Pointer.dragging && glm::length(io_Pointer.position - io_Pointer.pressPosition) >= dragThreshold) {
        io_Pointer.dragging = true;
        send<IBeginDragHandler>(io_Pointer.pointerDrag, io_Pointer,
                                [](IBeginDragHandler& h, const PointerEventData& e) { h.OnBeginDrag(e); });
        // A drag taken by another object ends the press: the pressed object gets its up event now
        // and no click later. When one object is both pressed and dragged the press stands, and
        // release may still click it.
        if (io_Pointer.pointerPress.IsSet() && io_Pointer.pointerPress != io_Pointer.pointerDrag) {
            const Ref<SceneObject> pressed = io_Pointer.pointerPress;
            // Cleared before the up event is sent, so release does not send a second one.
            io_Pointer.pointerPress = Ref<SceneObject>();
            io_Pointer.eligibleForClick = false;
            send<IPointerUpHandler>(pressed, io_Pointer, [](IPointerUpHandler& h, const PointerEventData& e) { h.OnPointerUp(e); });
        }
    }
    // Also reached by the move that began the drag, so OnBeginDrag is followed by OnDrag in the
    // same call.
    if (io_Pointer.dragging) {
        send<IDragHandler>(io_Pointer.pointerDrag, io_Pointer, [](IDragHandler& h, const PointerEventData& e) { h.OnDrag(e); });
    }
}

void EventSystem::release(PointerEventData& io_Pointer, const Vector2& i_Position, bool i_Canceled)
{
    io_Pointer.delta = i_Position - io_Pointer.position;
    io_Pointer.position = i_Position;
    bool interactable = false;
    SceneObject* hit = hitAt(i_Position, interactable);
    send<IPointerUpHandler>(io_Pointer.pointerPress, io_Pointer, [](IPointerUpHandler& h, const PointerEventData& e) { h.OnPointerUp(e); });
    // A click needs an uncancelled release over an interactable element whose nearest click
    // handler is the pressed object, which must have survived its up event. The finger may thus
    // end on another child of the same button.
    if (!i_Canceled && interactable && io_Pointer.eligibleForClick && io_Pointer.pointerPress.IsSet() &&
        handlerAbove<IPointerClickHandler>(hit) == io_Pointer.pointerPress.Get()) {
        send<IPointerClickHandler>(io_Pointer.pointerPress, io_Pointer,
                                   [](IPointerClickHandler& h, const PointerEventData& e) { h.OnPointerClick(e); });
    }
    // Sent for cancelled releases too, so a drag that began is also ended.
    if (io_Pointer.dragging) {
        send<IEndDragHandler>(io_Pointer.pointerDrag, io_Pointer, [](IEndDragHandler& h, const PointerEventData& e) { h.OnEndDrag(e); });
    }
    io_Pointer.pointerPress = Ref<SceneObject>();
    io_Pointer.dragging = false;
    // Comes after the press and drag flags are cleared, so the last exit handlers see a pointer
    // that is no longer pressing or dragging.
    setEnter(io_Pointer, nullptr);
}

} // namespace engine
