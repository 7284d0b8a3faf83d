/*
 * Checks which object receives which pointer events, and in what order, when a finger touches a
 * screen of overlapping elements. Each case builds its screen with recorders that append to one
 * shared log, then plays a path of touch points through the platform, one frame at a time, and
 * compares the whole log with the expected one. The cases cover taps, slides, draw order, groups,
 * masks and drags. A last test feeds touches straight into the input to make a finger disappear
 * without being lifted.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalDimmer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "support/EngineFixture.h"
#include "support/UiRig.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::PointerEventData;
using engine::Vector2;
using Log = std::vector<std::string>;

// Writes every pointer event it gets as "name:event".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    // Not owned. It must be set before the first event arrives, as add writes through it
    // unchecked, and the log must outlive the frames in which events can come.
    Log* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { add("down"); }
    void OnPointerUp(const PointerEventData&) override { add("up"); }
    void OnPointerClick(const PointerEventData&) override { add("click"); }
    void OnPointerEnter(const PointerEventData&) override { add("enter"); }
    void OnPointerExit(const PointerEventData&) override { add("exit"); }

protected:
    // The object's name goes in front, so one log shows the order of events across several
    // objects.
    void add(const char* i_What) { log->push_back(GetSceneObject().GetName() + ":" + i_What); }
};

// Adds the drag events to the plain ones, so an object can be tested both with and without drag
// handlers.
class DragRecorder final : public Recorder,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { add("begin"); }
    // The vertical move since the last event becomes part of the entry, cut to a whole number:
    // from y = 20 to 50 it logs "drag30", then to 60 "drag10". The temporary string lives until
    // add returns, so passing its c_str is fine.
    void OnDrag(const PointerEventData& i_Event) override { add(("drag" + std::to_string(static_cast<int>(i_Event.delta.y))).c_str()); }
    void OnEndDrag(const PointerEventData&) override { add("end"); }
};

// One finger's path: press at the first point, move through the next ones
// (one frame each), lift at the last.
struct Path {
    std::vector<Vector2> points;
};

// One row of the table. PrintTo makes the test framework show the name, as it would otherwise
// print the raw bytes of the struct.
struct PointerCase {
    const char* name;
    // Builds the screen into the scene; the recorders write into the log.
    std::function<void(engine::Scene&, Log&)> build;
    Path path;
    Log expected;
    friend void PrintTo(const PointerCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

// Adds a recorder to the object and connects it to the log in one step, so none is left without a
// log. The type defaults to the plain recorder; drag cases name DragRecorder.
template <class R = Recorder>
R& record(engine::SceneObject& io_Object, Log& io_Log)
{
    R& recorder = io_Object.AddComponent<R>();
    recorder.log = &io_Log;
    return recorder;
}

// A at (0,0)-(100,100), B at (50,0)-(150,100) drawn over it.
void twoButtons(engine::Scene& io_Scene, Log& io_Log)
{
    record(testsupport::UiImage(io_Scene, "A", {0, 0}, {100, 100}), io_Log);
    record(testsupport::UiImage(io_Scene, "B", {50, 0}, {100, 100}), io_Log);
}

class PointerEvents : public testsupport::EngineTest, public ::testing::WithParamInterface<PointerCase> {};

// Needs at least two points: the first is the press, the last the lift, and those between get a
// frame each. A tap therefore lists the same point twice.
TEST_P(PointerEvents, ReachTheTopmostHandlerAsAFingerWouldSendThem)
{
    Log log;
    GetParam().build(Scene(), log);
    // A step before the first touch lets the new elements be laid out before anything is hit.
    StepSeconds(0.0f);
    const auto& points = GetParam().path.points;
    auto& touches = Platform().GetTouches();
    touches.Down(1, points.front());
    RunFrames(1);
    // Stops before the last point, which is handled together with the lift. Cases that end away
    // from the press repeat their last point so that the move there has its own frame before the
    // finger goes up.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        touches.Move(1, points[i]);
        RunFrames(1);
    }
    // The move and the lift fall in the same frame, so the finger comes up at exactly this point.
    touches.Move(1, points.back());
    touches.Up(1, points.back());
    RunFrames(2);
    // The whole log is compared, so an extra event or a different order fails as well as a missing
    // one.
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(Engine().GetSystem<engine::EventSystem>().GetPointer(1), nullptr) << "the finger is forgotten once up";
}

// The paths are screen pixels. When the finger slides off, the pressed object gets its exit at
// once and still gets the up later; a click follows only if the finger is over it again at the
// lift.
INSTANTIATE_TEST_SUITE_P(Cases, PointerEvents, ::testing::Values(
    PointerCase{"Tap", [](engine::Scene& s, Log& l) { record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l); },
                {{{20, 20}, {20, 20}}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
    PointerCase{"PressSlidesOffAndBackStillClicks",
                [](engine::Scene& s, Log& l) { record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l); },
                {{{20, 20}, {300, 20}, {300, 300}, {30, 30}, {30, 30}}},
                {"A:enter", "A:down", "A:exit", "A:enter", "A:up", "A:click", "A:exit"}},
    PointerCase{"ReleasedOffIsNoClick",
                [](engine::Scene& s, Log& l) { record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l); },
                {{{20, 20}, {300, 20}, {300, 20}}}, {"A:enter", "A:down", "A:exit", "A:up"}},
    PointerCase{"OverlapGoesToTheOneDrawnLast", twoButtons, {{{75, 50}, {75, 50}}},
                {"B:enter", "B:down", "B:up", "B:click", "B:exit"}},
    PointerCase{"ImagesUnderSeparateRootsStackInTheScenesRootOrder",
                [](engine::Scene& s, Log& l) {
                    // B sits one level below its root and A is a root itself, yet A wins at (75,
                    // 50): the order of the roots decides, not the depth. The other roots and the
                    // ball draw nothing, but they take places in the hierarchy.
                    s.CreateObject("ball", &s.CreateObject("track"));
                    auto& holder = s.CreateObject("holder");
                    record(testsupport::UiImage(s, "B", {50, 0}, {100, 100}, &holder), l);
                    s.CreateObject("effects");
                    record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l);
                },
                {{{75, 50}, {75, 50}}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
    PointerCase{"PressOnOneReleaseOnTheOtherClicksNeither", twoButtons, {{{20, 50}, {120, 50}, {120, 50}}},
                {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
    PointerCase{"ChildImageBubblesToTheHandlerAbove",
                [](engine::Scene& s, Log& l) {
                    auto& button = testsupport::UiImage(s, "A", {0, 0}, {100, 100});
                    record(button, l);
                    // The label covers (10,10)-(60,60), so it is the image hit at (20, 20). It has
                    // no handler, and the events go up to its parent.
                    testsupport::UiImage(s, "label", {10, 10}, {50, 50}, &button);
                },
                {{{20, 20}, {20, 20}}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
    PointerCase{"NonInteractableGroupGetsNothing",
                [](engine::Scene& s, Log& l) {
                    auto& button = testsupport::UiImage(s, "A", {0, 0}, {100, 100});
                    record(button, l);
                    // The group sits on the button itself and still shuts it off, with no enter or
                    // exit either.
                    button.AddComponent<engine::CanvasGroup>().interactable = false;
                },
                {{{20, 20}, {20, 20}}}, {}},
    PointerCase{"DimmerBlocksWhatIsUnderIt",
                [](engine::Scene& s, Log& l) {
                    record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l);
                    auto& panel = testsupport::UiElement(s, "panel", {300, 300}, {100, 100});
                    // The dimmer is 1 x 1 in a panel at (300, 300), far from the touch at (20,
                    // 20). It blocks there all the same, so its own rectangle is not its limit.
                    testsupport::UiElement(s, "dimmer", {0, 0}, {1, 1}, &panel).AddComponent<engine::ModalDimmer>();
                },
                {{{20, 20}, {20, 20}}}, {}},
    PointerCase{"GroupNotBlockingRaycastsLetsThrough",
                [](engine::Scene& s, Log& l) {
                    record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l);
                    // The veil is made later and covers A completely; without the setting below it
                    // would be hit first.
                    auto& veil = testsupport::UiImage(s, "veil", {0, 0}, {200, 200});
                    veil.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
                },
                {{{20, 20}, {20, 20}}}, {"A:enter", "A:down", "A:up", "A:click", "A:exit"}},
    PointerCase{"MaskedAwayIsNotHit",
                [](engine::Scene& s, Log& l) {
                    auto& view = testsupport::UiElement(s, "view", {0, 0}, {100, 100});
                    view.AddComponent<engine::RectMask>();
                    // A lies at (0,150)-(100,250), outside the view's 100 x 100 mask. The touch at
                    // (20, 170) is inside A but in the part that is cut away.
                    record(testsupport::UiImage(s, "A", {0, 150}, {100, 100}, &view), l);
                },
                {{{20, 170}, {20, 170}}}, {}},
    PointerCase{"HigherCanvasWinsOverLaterSibling",
                [](engine::Scene& s, Log& l) {
                    auto& popup = testsupport::UiElement(s, "popup", {0, 0}, {200, 200});
                    // A comes later among the siblings and would win at (20, 20) by hierarchy
                    // alone; the canvas order of 5 lifts P above it.
                    popup.AddComponent<engine::Canvas>().sortingOrder = 5;
                    record(testsupport::UiImage(s, "P", {0, 0}, {100, 100}, &popup), l);
                    record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l);
                },
                {{{20, 20}, {20, 20}}}, {"P:enter", "P:down", "P:up", "P:click", "P:exit"}},
    PointerCase{"DragOfTheSameObjectStillClicksOverIt",
                [](engine::Scene& s, Log& l) { record<DragRecorder>(testsupport::UiImage(s, "A", {0, 0}, {100, 100}), l); },
                {{{20, 20}, {20, 50}, {20, 60}, {20, 60}}},
                {"A:enter", "A:down", "A:begin", "A:drag30", "A:drag10", "A:up", "A:click", "A:end", "A:exit"}},
    PointerCase{"DragTakenByTheListReleasesTheButton",
                [](engine::Scene& s, Log& l) {
                    // A has no drag handler, so the drag goes to the list above it. The first move
                    // of 5 pixels starts nothing; the next, from 25 to 60, begins the drag and
                    // reports 35, not the 40 since the press. A then gets its up early and no
                    // click at the lift. The list logs no enter, although the finger is over it
                    // too: that went to A alone.
                    auto& list = testsupport::UiImage(s, "list", {0, 0}, {200, 300});
                    record<DragRecorder>(list, l);
                    record(testsupport::UiImage(s, "A", {0, 0}, {100, 100}, &list), l);
                },
                {{{20, 20}, {20, 25}, {20, 60}, {20, 60}}},
                {"A:enter", "A:down", "list:begin", "A:up", "list:drag35", "list:end", "A:exit"}}));

class PointerFinger : public testsupport::EngineTest {};

// A finger can be gone from one frame to the next with no end phase. The press must still be
// closed with an up and an exit, or the button would stay held down.
TEST_F(PointerFinger, ThatVanishesIsCanceledWithoutAClick)
{
    Log log;
    record(testsupport::UiImage(Scene(), "A", {0, 0}, {100, 100}), log);
    StepSeconds(0.0f);
    Engine().GetSystem<engine::EventSystem>();
    Engine().GetInput().SetTouches({{4, {20, 20}, {0, 0}, engine::TouchPhase::Began}});
    StepSeconds(0.01f);
    // An empty list, not a touch marked as ended, is what sets this apart from a normal lift.
    Engine().GetInput().SetTouches({});
    StepSeconds(0.01f);
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:exit"}));
}

} // namespace
