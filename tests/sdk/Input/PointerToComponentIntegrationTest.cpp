/*
 * Runs a scripted finger through the whole input chain. UserPointerInput turns touches into raised
 * events and variable values, and components on another object pick those up through listeners and
 * bindings. The two objects share only the event and variable assets, so a break in any link shows
 * up in the follower's position, drag count, marker state or stored delta.
 */
#include "sdk/Scripts/Debug/DebugPointerInput.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Events/Event_Listener/Vector2EventListener.h"
#include "sdk/Scripts/Input/UserPointerInput.h"
#include "sdk/Scripts/Runtime_Scriptable_Variable_Accessors/Vector2RuntimeScriptableVariableAccessor.h"
#include "sdk/Scripts/Scriptable_Variable_Listener/Base/ScriptableVariableListenerBase.h"

#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

class Vector2ScriptableVariableListener : public ScriptableVariableListenerBase<engine::Vector2> {};

// Moves its object to the points it is given and counts the drag steps.
class Follower final : public engine::Component {
public:
    void MoveTo(engine::Vector2 i_Point) { GetTransform().SetPosition({i_Point.x, i_Point.y, 0.0f}); }
    void CountDrag() { ++drags; }
    int drags = 0;
};

class PointerToComponent : public testsupport::EngineTest {};

// A finger pressed, dragged right over three frames, held, and lifted: the
// platform's touch script reaches the component only through the assets.
TEST_F(PointerToComponent, ScriptedTouchesMoveAComponentThroughVariablesEventsAndBindings)
{
    auto& assets = Engine().GetAssets();
    auto& pressed = assets.Create<Event>("pressed");
    auto& dragged = assets.Create<Event>("dragged");
    auto& released = assets.Create<Event>("released");
    auto& delta = assets.Create<Vector2Event>("delta");
    auto& screen = assets.Create<Vector2RuntimeScriptableVariable>("screen");
    auto& world = assets.Create<Vector2RuntimeScriptableVariable>("world");
    auto& lastDelta = assets.Create<Vector2RuntimeScriptableVariable>("lastDelta");

    // The camera sits at x = 0, so the screen centre maps to world x = 0 and the final position
    // equals the drag distance.
    Scene().CreateObject("camera").AddComponent<engine::Camera>().GetTransform().SetPosition({0, 0, -10});
    testsupport::Spawn<UserPointerInput>(Scene(), "input", [&](UserPointerInput& i) {
        i.m_PointerPressedEvent = pressed;
        i.m_PointerDraggedEvent = dragged;
        i.m_PointerDraggedDeltaEvent = delta;
        i.m_PointerReleasedEvent = released;
        i.m_MouseScreenPosition = screen;
        i.m_MouseWorldPosition = world;
    });
    Follower* follower = nullptr;
    DebugPointerInput* marker = nullptr;
    Scene().Build("follower", [&](engine::SceneObject& i_Root) {
        follower = &i_Root.AddComponent<Follower>();
        marker = &i_Root.AddComponent<DebugPointerInput>();
        marker->m_MouseWorldPosition = world;
        // Passes changes of the world position variable on to MoveTo, which places the follower
        // under the finger.
        auto& position = i_Root.AddComponent<Vector2ScriptableVariableListener>();
        position.m_Variable = world;
        position.m_Action.Bind(*follower, &Follower::MoveTo);
        auto& onPress = i_Root.AddComponent<EventListener>();
        onPress.m_Events.emplace_back(pressed);
        onPress.m_OnEventRaised.Bind(*marker, &DebugPointerInput::OnPointerPressed);
        auto& onRelease = i_Root.AddComponent<EventListener>();
        onRelease.m_Events.emplace_back(released);
        onRelease.m_OnEventRaised.Bind(*marker, &DebugPointerInput::OnPointerReleased);
        auto& onDrag = i_Root.AddComponent<EventListener>();
        onDrag.m_Events.emplace_back(dragged);
        onDrag.m_OnEventRaised.Bind(*follower, &Follower::CountDrag);
        // Stores each delta event's value in a variable, so the last one can be read after the
        // run.
        auto& accessor = i_Root.AddComponent<Vector2RuntimeScriptableVariableAccessor>();
        accessor.Variable = lastDelta;
        auto& onDelta = i_Root.AddComponent<Vector2EventListener>();
        onDelta.m_Events.emplace_back(delta);
        onDelta.m_OnEventRaised.Bind(accessor, &Vector2RuntimeScriptableVariableAccessor::SetValue);
    });

    const engine::Screen& size = Engine().GetScreen();
    const engine::Vector2 centre{size.GetWidth() / 2.0f, size.GetHeight() / 2.0f};
    std::vector<bool> downPerFrame;
    Platform().SetTouchScript([&](std::uint64_t i_Frame, engine::TouchTracker& io_Touches) {
        // Sampled before this frame's touches are applied. The press in frame 2 is thus first seen
        // in frame 3, and the release in frame 8 in frame 9.
        downPerFrame.push_back(marker->IsPointerDown());
        if (i_Frame == 2) {
            io_Touches.Down(0, centre);
        } else if (i_Frame >= 3 && i_Frame <= 5) {
            // Frames 3, 4 and 5 put the finger 54, 108 and 162 pixels right of the centre. Frames
            // 6 and 7 report nothing, so the finger is held still.
            io_Touches.Move(0, centre + engine::Vector2(54.0f * static_cast<float>(i_Frame - 2), 0.0f));
        } else if (i_Frame == 8) {
            // Lifted where it was held, so the release adds no movement.
            io_Touches.Up(0, centre + engine::Vector2(162.0f, 0.0f));
        }
    });
    RunFrames(9);

    // Seen before each frame: the state the previous frame left.
    EXPECT_EQ(downPerFrame, (std::vector<bool>{false, false, true, true, true, true, true, true, false}));
    // Holding still counts as dragging: frames 3 to 7 each raise the event once.
    EXPECT_EQ(follower->drags, 5) << "three moves and two stationary frames";
    // The stationary frames also send a delta, so zero has replaced the 54 pixels of the last
    // move.
    EXPECT_EQ(lastDelta.GetValue(), engine::Vector2(0.0f, 0.0f)) << "the last drag step held still";
    // World width divided by pixel width turns the 162 pixels of drag into the expected world
    // distance.
    const float unitsPerPixel = engine::Camera::GetMain(Scene())->GetWorldSize().x / static_cast<float>(size.GetWidth());
    EXPECT_NEAR(follower->GetTransform().GetPosition().x, 162.0f * unitsPerPixel, 1e-4f);
    EXPECT_EQ(screen.GetValue(), centre + engine::Vector2(162.0f, 0.0f));
}

} // namespace
} // namespace QuillfenSDK
