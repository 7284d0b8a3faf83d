/*
 * Plays a whole touch gesture through the real pointer input and checks what is collected.
 * Scripted touches become screen positions, the input component turns them into events and a world
 * pointer position, and listeners pass the events on to the link system and the collector. The
 * LinkRig supplies the balls and lists, and its mouse variable joins the input to the link system.
 * Nothing calls the systems directly.
 */
#include "engine/camera/Camera.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Input/UserPointerInput.h"

#include "sdk/Systems/Link_System/LinkRig.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

class TouchLinkCollect : public testsupport::EngineTest {};

// A finger pressed on a red ball, dragged across two more reds and lifted:
// the real pointer input drives the link system through its events, and the
// release collects the three before the link is cleared.
TEST_F(TouchLinkCollect, PressDragReleaseCollectsTheLinkedBalls)
{
    // The reds stand 1 apart, so 1.5 reaches the next one but not the one after it, and the finger
    // has to pass them in turn.
    testsupport::LinkRig rig(Engine(), 1.5f);
    auto& pressed = rig.asset<Event>("pressed");
    auto& dragged = rig.asset<Event>("dragged");
    auto& released = rig.asset<Event>("released");
    auto& camera = Scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    testsupport::Spawn<UserPointerInput>(Scene(), "input", [&](UserPointerInput& i) {
        i.m_PointerPressedEvent = pressed;
        i.m_PointerDraggedEvent = dragged;
        i.m_PointerReleasedEvent = released;
        i.m_MouseWorldPosition = rig.mouse;
        i.m_PointerPressedUIEvent = rig.asset<Event>("pressedUI");
        i.m_PointerDraggedDeltaEvent = rig.asset<Vector2Event>("delta");
        i.m_MouseScreenPosition = rig.asset<Vector2RuntimeScriptableVariable>("screen");
    });
    // Spawns one listener per event and binds the given operations from left to right, as the
    // comma fold evaluates them.
    const auto listen = [&](Event& i_Event, auto... i_Operations) {
        testsupport::Spawn<EventListener>(Scene(), i_Event.GetName(), [&](EventListener& l) {
            l.m_Events.emplace_back(i_Event);
            (i_Operations(l.m_OnEventRaised), ...);
        });
    };
    listen(pressed, [&](auto& c) { c.Bind(*rig.link, &LinkSystem::StartLink); });
    listen(dragged, [&](auto& c) { c.Bind(*rig.link, &LinkSystem::UpdateLink); });
    // Collect is bound before Clear; the other way round the linked list would be empty by the
    // time it is collected.
    listen(released, [&](auto& c) { c.Bind(*rig.collector, &CollectableSystem::Collect); },
           [&](auto& c) { c.Bind(*rig.link, &LinkSystem::Clear); });
    rig.collector->m_MinCollectedAmount = 3;

    std::vector<std::string> collected;
    rig.collected.m_OnEventRaised.BindCall(camera, [&](engine::Ref<TypeBase> i_Type, engine::Vector3 i_At) {
        collected.push_back(i_Type->GetName() + " " + engine::ToString(i_At));
    });
    // Kept to check afterwards that the collected balls were destroyed and not just dropped from
    // the lists.
    std::vector<engine::Ref<LinkableObject>> reds;
    for (float x : {-2.0f, -1.0f, 0.0f}) {
        reds.emplace_back(&rig.Ball("red", {x, 0, 0}));
    }
    // Lies 1 from the last red, within the radius, so distance alone doesn't keep it out of the
    // link.
    auto& blue = rig.Ball("blue", {0, -1, 0}, "blue");

    // Lets the touch script be written in world positions on the balls' plane at depth 0.
    const auto screenOf = [&](float x, float y) {
        const engine::Vector3 p = camera.WorldToScreenPoint({x, y, 0});
        return engine::Vector2(p.x, p.y);
    };
    std::string linkedBeforeRelease;
    Platform().SetTouchScript([&](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
        if (i_Frame == 2) {
            io_Touches.Down(0, screenOf(-2, 0));
        } else if (i_Frame >= 3 && i_Frame <= 6) {
            // Frames 3 to 6 give x = -1.5, -1, -0.5 and 0, so the finger passes the second red and
            // ends at the third.
            io_Touches.Move(0, screenOf(-2.0f + 0.5f * static_cast<float>(i_Frame - 2), 0.1f));
        } else if (i_Frame == 7) {
            // Read before the finger is lifted, because the release empties the list.
            linkedBeforeRelease = rig.Linked();
            io_Touches.Up(0, screenOf(0, 0.1f));
        }
    });
    RunFrames(9);

    EXPECT_EQ(linkedBeforeRelease, "red,red,red");
    EXPECT_EQ(collected, (std::vector<std::string>{"red (-2.00, 0.00, 0.00)", "red (-1.00, 0.00, 0.00)", "red (0.00, 0.00, 0.00)"}));
    EXPECT_TRUE(std::ranges::none_of(reds, [](const auto& r) { return r.IsSet(); }));
    EXPECT_TRUE(blue.IsAlive());
    // The blue ball is the one left in both lists.
    EXPECT_EQ(rig.linkables.GetItemCount(), 1);
    EXPECT_EQ(rig.collectables.GetItemCount(), 1);
    EXPECT_EQ(rig.Linked(), "");
    EXPECT_EQ(rig.linkedCollectables.GetItemCount(), 0);
}

} // namespace
} // namespace QuillfenSDK
