/*
 * Scripted touches and mouse states are fed to UserPointerInput one frame at a time, and the
 * events and position writes it makes are compared as ordered lists of strings. The fixture
 * creates the event and variable assets, hands them to the component through Wire, and has Start
 * subscribe the shared log before the component is spawned. Play then sets the touches, steps one
 * frame and collects the log, so a test that expects entries has to call Start first. Other tests
 * look at the world position, presses over UI, the mouse step and a scene without a camera.
 */
#include "sdk/Scripts/Input/UserPointerInput.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Other/Utils.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <functional>

namespace QuillfenSDK {
namespace {

using engine::TouchPhase;
using Frame = std::vector<engine::Touch>;
using Calls = std::vector<std::string>;

// The finger defaults to 0, so only the case with two touches at once has to name it.
engine::Touch touch(TouchPhase i_Phase, float i_X, float i_Y, int i_Finger = 0)
{
    engine::Touch t;
    t.fingerId = i_Finger;
    t.position = {i_X, i_Y};
    t.phase = i_Phase;
    return t;
}

// A fraction would go unseen: the casts cut towards zero, so 12.7 reads as 12. Log expectations
// are therefore exact only for whole coordinates, which the cases use.
std::string text(engine::Vector2 i_Value)
{
    return "(" + std::to_string(static_cast<int>(i_Value.x)) + "," + std::to_string(static_cast<int>(i_Value.y)) + ")";
}

// The mouse form of the step, which the frame step leaves alone.
class MousePointerInput : public UserPointerInput {
public:
    using UserPointerInput::stepMouse;
};

// The asset references are initialised by calls into the engine, which works because the base
// class is constructed before these fields.
class PointerInput : public testsupport::EngineTest {
protected:
    Event& pressed = Asset<Event>("pressed");
    Event& pressedUI = Asset<Event>("pressedUI");
    Vector2Event& delta = Asset<Vector2Event>("delta");
    Event& dragged = Asset<Event>("dragged");
    Event& released = Asset<Event>("released");
    Vector2RuntimeScriptableVariable& screen = Asset<Vector2RuntimeScriptableVariable>("screen");
    Vector2RuntimeScriptableVariable& world = Asset<Vector2RuntimeScriptableVariable>("world");
    testsupport::CallLog log;

    template <class A>
    A& Asset(const char* i_Name)
    {
        return Engine().GetAssets().Create<A>(i_Name);
    }

    // Start and the camera test both rely on this for the whole wiring, so an event or variable
    // added to the component has to be assigned here too.
    void Wire(UserPointerInput& io_Input)
    {
        io_Input.m_PointerPressedEvent = pressed;
        io_Input.m_PointerPressedUIEvent = pressedUI;
        io_Input.m_PointerDraggedDeltaEvent = delta;
        io_Input.m_PointerDraggedEvent = dragged;
        io_Input.m_PointerReleasedEvent = released;
        io_Input.m_MouseScreenPosition = screen;
        io_Input.m_MouseWorldPosition = world;
    }

    // Subscribes before spawning, so nothing raised while the component comes up is missed, and
    // adds a camera because a touch without one is reported as a fault. The world variable is not
    // logged; its test reads the value instead. Input is a parameter so that the mouse test can
    // spawn its subclass.
    template <class Input = UserPointerInput>
    Input& Start()
    {
        Scene().CreateObject("camera").AddComponent<engine::Camera>();
        // Assigning the same value notifies again: a finger held still at (300,400) is expected to
        // log at(300,400) in each frame.
        screen.OnValueChanged.BindCall(log, [this](engine::Vector2 v) { log.Add("at" + text(v)); });
        log.Record(pressed.m_OnEventRaised, "pressed");
        log.Record(pressedUI.m_OnEventRaised, "pressedUI");
        delta.m_OnEventRaised.BindCall(log, [this](engine::Vector2 v) { log.Add("delta" + text(v)); });
        log.Record(dragged.m_OnEventRaised, "dragged");
        log.Record(released.m_OnEventRaised, "released");
        return testsupport::Spawn<Input>(Scene(), "input", [this](Input& i) { Wire(i); });
    }

    // Runs one frame per entry and returns what each frame announced.
    std::vector<Calls> Play(const std::vector<Frame>& i_Frames)
    {
        std::vector<Calls> perFrame;
        for (const Frame& frame : i_Frames) {
            // Cleared per frame, so an entry holds only what its own frame raised. A silent frame
            // still adds an empty list, which keeps the result aligned with i_Frames.
            log.Clear();
            Engine().GetInput().SetTouches(frame);
            StepSeconds(1.0f / 60.0f);
            perFrame.push_back(log.Entries());
        }
        return perFrame;
    }

    // The button spans 200 by 100 from the origin, so a press at (50,50) hits it and one at
    // (400,50) misses. i_Configure runs last and can therefore override the layer set here.
    void AddButton(const std::function<void(engine::SceneObject&)>& i_Configure)
    {
        engine::SceneObject& button = Scene().CreateObject("button");
        button.SetLayer(engine::layers::kUI);
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.0f, 0.0f};
        rect.sizeDelta = {200.0f, 100.0f};
        button.AddComponent<engine::UIImage>();
        i_Configure(button);
    }
};

// calls needs one list per entry in frames, empty where the frame should stay silent. PrintTo
// makes GoogleTest show the case name instead of the raw contents.
struct SequenceCase {
    const char* name;
    std::vector<Frame> frames;
    std::vector<Calls> calls;
    friend void PrintTo(const SequenceCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class PointerSequences : public PointerInput, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PointerSequences, AnnounceOnePhasePerFrameAfterThePositions)
{
    Start();
    StepSeconds(1.0f / 60.0f); // the component starts stepping from the frame after it was built
    EXPECT_EQ(Play(GetParam().frames), GetParam().calls);
}

// A still finger counts as dragged with delta (0,0). The releasing frame moves from (16,11) to
// (20,20) yet announces no delta. A frame without touches keeps the last sample, so 10 to 12
// across the gap gives delta(2,0). Once the followed finger has ended, the other one only writes
// its position, and a touch first seen as Moved is never pressed or dragged but still releases
// when canceled. Names become test names, so they must stay free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PointerSequences, ::testing::Values(
    SequenceCase{"PressHoldStillRelease",
        {{touch(TouchPhase::Began, 300, 400)}, {touch(TouchPhase::Stationary, 300, 400)}, {touch(TouchPhase::Stationary, 300, 400)},
         {touch(TouchPhase::Stationary, 300, 400)}, {touch(TouchPhase::Ended, 300, 400)}},
        {{"at(300,400)", "pressed"}, {"at(300,400)", "delta(0,0)", "dragged"}, {"at(300,400)", "delta(0,0)", "dragged"},
         {"at(300,400)", "delta(0,0)", "dragged"}, {"at(300,400)", "released"}}},
    SequenceCase{"DeltasMeasureFromThePreviousSample",
        {{touch(TouchPhase::Began, 10, 10)}, {touch(TouchPhase::Moved, 15, 13)}, {touch(TouchPhase::Moved, 16, 11)},
         {touch(TouchPhase::Ended, 20, 20)}},
        {{"at(10,10)", "pressed"}, {"at(15,13)", "delta(5,3)", "dragged"}, {"at(16,11)", "delta(1,-2)", "dragged"},
         {"at(20,20)", "released"}}},
    SequenceCase{"FrameWithoutTouchWritesNothing",
        {{touch(TouchPhase::Began, 10, 10)}, {}, {touch(TouchPhase::Moved, 12, 10)}},
        {{"at(10,10)", "pressed"}, {}, {"at(12,10)", "delta(2,0)", "dragged"}}},
    SequenceCase{"OnlyTheFirstTouchIsFollowed",
        {{touch(TouchPhase::Began, 10, 10, 0), touch(TouchPhase::Began, 500, 500, 1)},
         {touch(TouchPhase::Moved, 12, 10, 0), touch(TouchPhase::Moved, 600, 600, 1)},
         {touch(TouchPhase::Ended, 12, 10, 0), touch(TouchPhase::Stationary, 600, 600, 1)},
         {touch(TouchPhase::Moved, 650, 600, 1)}},
        {{"at(10,10)", "pressed"}, {"at(12,10)", "delta(2,0)", "dragged"}, {"at(12,10)", "released"}, {"at(650,600)"}}},
    SequenceCase{"TouchBegunEarlierOnlyReleases",
        {{touch(TouchPhase::Moved, 10, 10)}, {touch(TouchPhase::Stationary, 10, 10)}, {touch(TouchPhase::Canceled, 11, 10)}},
        {{"at(10,10)"}, {"at(10,10)"}, {"at(11,10)", "released"}}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

// The middle of the screen must map to the camera's own x and y, (1,2), whatever its depth. The
// right edge at the same height lies half the visible world width further, which checks the scale
// as well as the offset.
TEST_F(PointerInput, WorldPositionIsOnThePlaneInFrontOfTheCamera)
{
    Start();
    engine::Camera::GetMain(Scene())->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    StepSeconds(0.01f);
    const engine::Screen& size = Engine().GetScreen();
    Play({{touch(TouchPhase::Began, size.GetWidth() / 2.0f, size.GetHeight() / 2.0f)}});
    EXPECT_EQ(world.GetValue(), engine::Vector2(1.0f, 2.0f));
    Play({{touch(TouchPhase::Moved, static_cast<float>(size.GetWidth()), size.GetHeight() / 2.0f)}});
    EXPECT_FLOAT_EQ(world.GetValue().x, 1.0f + engine::Camera::GetMain(Scene())->GetWorldSize().x / 2.0f);
}

struct UICase {
    const char* name;
    std::function<void(engine::SceneObject&)> configure;
    const char* pressEvent;
    friend void PrintTo(const UICase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class PointerOverUI : public PointerInput, public ::testing::WithParamInterface<UICase> {};

// Only the press has a separate UI event. The drag runs from x 50 to x 400, off the button, and is
// announced as an ordinary delta(350,0), dragged and released in each case.
TEST_P(PointerOverUI, PressOnAButtonIsAnnouncedApart)
{
    AddButton(GetParam().configure);
    Start();
    StepSeconds(0.01f);
    const auto calls = Play({{touch(TouchPhase::Began, 50, 50)}, {touch(TouchPhase::Moved, 400, 50)}, {touch(TouchPhase::Ended, 400, 50)}});
    EXPECT_EQ(calls, (std::vector<Calls>{{"at(50,50)", GetParam().pressEvent},
                                         {"at(400,50)", "delta(350,0)", "dragged"},
                                         {"at(400,50)", "released"}}));
    // Confirms that the end point lies outside the button, so the UI check does not simply answer
    // true everywhere.
    EXPECT_FALSE(Utils::IsOverUI({400, 50}));
}

// The first case leaves the button as built; each of the others removes one condition for blocking
// the pointer and expects the plain press. The panel case shows that a group on a parent counts
// too.
INSTANTIATE_TEST_SUITE_P(Cases, PointerOverUI, ::testing::Values(
    UICase{"ButtonOnUILayer", [](engine::SceneObject&) {}, "pressedUI"},
    UICase{"ButtonOnOtherLayer", [](engine::SceneObject& b) { b.SetLayer(engine::layers::kDefault); }, "pressed"},
    UICase{"InactiveButton", [](engine::SceneObject& b) { b.SetActive(false); }, "pressed"},
    UICase{"GroupNotBlockingRaycasts", [](engine::SceneObject& b) { b.AddComponent<engine::CanvasGroup>().blocksRaycasts = false; }, "pressed"},
    UICase{"ParentGroupNotBlockingRaycasts",
        [](engine::SceneObject& b) {
            engine::SceneObject& panel = b.GetScene().CreateObject("panel");
            panel.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
            b.GetTransform().SetParent(&panel.GetTransform());
        },
        "pressed"}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(PointerInput, MousePathRunsOnlyWhenAskedAndWritesEveryFrame)
{
    auto& input = Start<MousePointerInput>();
    engine::Input& mouse = Engine().GetInput();
    // held is the state during the frame, while down and up mark the frame in which it changes. A
    // press is thus held and down together, and a release is up with held already false.
    struct MouseFrame {
        engine::Vector2 at;
        bool held, down, up;
    };
    const std::vector<MouseFrame> frames = {
        {{5, 5}, false, false, false}, {{10, 10}, true, true, false}, {{14, 13}, true, false, false}, {{14, 13}, false, false, true}};
    std::vector<Calls> calls;
    for (const MouseFrame& f : frames) {
        log.Clear();
        mouse.SetMousePosition(f.at);
        mouse.SetMouseButton(0, f.held, f.down, f.up);
        StepSeconds(0.01f);
        // Checked between the two steps, so whatever is collected afterwards can only come from
        // stepMouse.
        EXPECT_TRUE(log.Entries().empty()) << "the frame step follows touches only";
        input.stepMouse();
        calls.push_back(log.Entries());
    }
    EXPECT_EQ(calls, (std::vector<Calls>{{"at(5,5)"}, {"at(10,10)", "pressed"}, {"at(14,13)", "delta(4,3)", "dragged"}, {"at(14,13)", "released"}}));
    EXPECT_FALSE(input.IsTouching());
}

// Start is not used, because it would add the camera whose absence is tested.
TEST_F(PointerInput, MissingCameraIsNamedWhenATouchArrives)
{
    auto& input = testsupport::Spawn<UserPointerInput>(Scene(), "input", [this](UserPointerInput& i) { Wire(i); });
    (void)input;
    StepSeconds(0.01f);
    // One frame without any touch. The single fault expected below means that the camera is missed
    // only once there is a touch to place.
    Play({{}});
    Engine().GetInput().SetTouches({touch(TouchPhase::Began, 1, 1)});
    StepSeconds(0.01f);
    const std::vector<std::string> faults = TakeFaults();
    // An assertion rather than an expectation, since faults[0] is read next.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'input'"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("no main camera"), std::string::npos) << faults[0];
}

} // namespace
} // namespace QuillfenSDK
