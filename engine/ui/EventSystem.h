#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/runtime/System.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace engine {

class UserInterface;

// Routes the fingers to the user interface of the engine's scene, each frame
// after the components have stepped (the frame loop starts it; code that
// steps the engine by hand asks for it with GetSystem<EventSystem>()). Every finger is followed on its own from down to up:
// - down: enter, then down to the handler above the topmost raycast target
//   under it (a target with no handler above it, such as a dimmer, takes the
//   event and nothing gets it);
// - moves: exit and enter as the pointer crosses objects; once it has moved
//   the drag threshold, begin drag and then drag on each move (a drag taken
//   by an object other than the pressed one lets the press go: up, no click);
// - up: up to the pressed object wherever the pointer is, click when it is
//   released over that same object (so a press that slides off and comes
//   back still clicks, as on phones), end drag, exit.
// Objects under a canvas group that is not interactable are hit (they block
// what is below) but get no events. A finger that vanishes from the touch
// list counts as canceled (up without click).
class EventSystem final : public System {
public:
    explicit EventSystem(Engine& io_Engine);

    struct RaycastResult {
        Ref<SceneObject> sceneObject;
    };

    // Screen pixels a pointer moves before a drag begins.
    float dragThreshold = 10.0f;

    // The raycast targets under a screen position (pixels, origin
    // bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& i_ScreenPosition) const;

    // The pointer being followed for a finger, or null.
    const PointerEventData* GetPointer(int i_PointerId) const;

    void Advance(Engine& io_Engine) override;

    // Routes one frame's touches (what Advance does with the engine's input).
    void Process(const std::vector<Touch>& i_Touches);

private:
    SceneObject* hitAt(const Vector2& i_Position, bool& o_Interactable) const;
    void press(PointerEventData& io_Pointer, const Touch& i_Touch);
    void move(PointerEventData& io_Pointer, const Touch& i_Touch);
    void release(PointerEventData& io_Pointer, const Vector2& i_Position, bool i_Canceled);
    void setEnter(PointerEventData& io_Pointer, SceneObject* i_Object);

    Engine& m_Engine;
    UserInterface& m_Interface;
    std::vector<PointerEventData> m_Pointers;
    std::vector<bool> m_Seen;
};

} // namespace engine
