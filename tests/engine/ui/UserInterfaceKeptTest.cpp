/*
 * Builds one small screen, refreshes the user interface, applies a single change and checks that
 * the next two refreshes both list the expected elements. Each case pairs a change, written as a
 * lambda on the fixture, with the lines it should lead to. The fixture turns refreshed elements
 * into text, so a failure shows which name, alpha, edge or flag differs. The refresh before the
 * change matters: without it nothing would have been kept, and the second refresh would really be
 * a first one.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UserInterface.h"
#include "support/EngineFixture.h"
#include "support/UiRig.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// The user interface keeps what it found on each object from one refresh to
// the next: after any change between two refreshes, the second must be what
// a first refresh of the changed scene gives.
class UserInterfaceKept : public testsupport::EngineTest {
public:
    using EngineTest::Engine;
    using EngineTest::Scene;
    using EngineTest::StepSeconds;

    // The canvas stretches over the 200 x 400 screen. It holds the panel, with the icon inside it,
    // and the view, with the row inside it. Alpha comes from a group on the panel and clipping
    // from a mask on the view, so a change to either can be told apart by which child's line
    // moves.
    UserInterfaceKept()
    {
        Engine().GetScreen().SetSize(200, 400);
        canvas = &testsupport::UiElement(Scene(), "canvas", {0, 0}, {0, 0});
        canvas->GetComponent<engine::RectTransform>()->Stretch();
        canvas->AddComponent<engine::Canvas>();
        panel = &testsupport::UiImage(Scene(), "panel", {10, 10}, {100, 100}, canvas);
        panel->AddComponent<engine::CanvasGroup>().alpha = 0.5f;
        icon = &testsupport::UiImage(Scene(), "icon", {5, 5}, {20, 20}, panel);
        view = &testsupport::UiElement(Scene(), "view", {0, 200}, {0, 100}, canvas);
        view->GetComponent<engine::RectTransform>()->anchorMax.x = 1.0f; // as wide as the screen
        view->AddComponent<engine::RectMask>();
        // With anchors at both sides, the size in x is added to the parent's width: 200 - 100 =
        // 100, hence x=0..100. After a resize to 300 it is 200, so the row shows whether the
        // view's new width reached its child.
        row = &testsupport::UiImage(Scene(), "row", {0, 0}, {-100, 50}, view);
        row->GetComponent<engine::RectTransform>()->anchorMax.x = 1.0f; // 100 narrower than the view
    }

    engine::UserInterface& ui() { return Scene().GetService<engine::UserInterface>(); }

    // One line per element, in drawing order: name, alpha, rectangle, clip, layer.
    std::vector<std::string> summary()
    {
        std::vector<std::string> lines;
        for (const engine::UserInterface::Element& element : ui().Refresh()) {
            char line[160];
            // The words "clipped" and "layer" appear only when they apply, so a plain element ends
            // after its y. Only the lower y edge is printed: a change in height alone would not
            // alter the line.
            std::snprintf(line, sizeof line, "%s a=%g x=%g..%g y=%g%s%s", element.graphic->GetSceneObject().GetName().c_str(),
                          element.alpha, element.rect.min.x, element.rect.max.x, element.rect.min.y,
                          element.clipped ? " clipped" : "", element.layerOrder != 0 ? " layer" : "");
            lines.emplace_back(line);
        }
        return lines;
    }

    // The ObjectReplaced case destroys the panel and its icon, so after its step these two
    // pointers must not be followed. That is why it reaches only for the canvas from then on.
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* icon = nullptr;
    SceneObject* view = nullptr;
    SceneObject* row = nullptr;
};

// The change runs outside the fixture class, which is why the fixture makes its members and the
// engine accessors public.
struct KeptCase {
    const char* name;
    std::function<void(UserInterfaceKept&)> change;
    std::vector<std::string> expected;
    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the case.
    friend void PrintTo(const KeptCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class UserInterfaceKeptCases : public UserInterfaceKept, public ::testing::WithParamInterface<KeptCase> {};

// The panel has a group with alpha 0.5 on itself, and the icon inherits it. The icon's offset of 5
// adds to the panel's 10, giving x=15..35 and y=15.
const std::string kPanel = "panel a=0.5 x=10..110 y=10";
const std::string kIcon = "icon a=0.5 x=15..35 y=15";
const std::string kRow = "row a=1 x=0..100 y=200 clipped";

TEST_P(UserInterfaceKeptCases, SecondRefreshSeesTheChange)
{
    // An assertion rather than an expectation: if the starting lines are wrong, the comparison
    // after the change would say nothing.
    ASSERT_EQ(summary(), (std::vector<std::string>{kPanel, kIcon, kRow}));
    GetParam().change(*this);
    EXPECT_EQ(summary(), GetParam().expected);
    // And the refresh after that, from what this one kept.
    EXPECT_EQ(summary(), GetParam().expected);
}

// An example of the arithmetic is Reparented: the icon keeps its local offset (5, 5), so under the
// view at (0, 200) it lands at x=5..25, y=205. It also leaves the panel's group, so its alpha goes
// to 1, and it gains the view's clip.
INSTANTIATE_TEST_SUITE_P(Cases, UserInterfaceKeptCases, ::testing::Values(
    KeptCase{"NothingChanged", [](UserInterfaceKept&) {}, {kPanel, kIcon, kRow}},
    KeptCase{"GroupAdded", [](UserInterfaceKept& t) { t.view->AddComponent<engine::CanvasGroup>().alpha = 0.25f; },
             {kPanel, kIcon, "row a=0.25 x=0..100 y=200 clipped"}},
    KeptCase{"GroupAlphaWritten", [](UserInterfaceKept& t) { t.panel->GetComponent<engine::CanvasGroup>()->alpha = 0.2f; },
             {"panel a=0.2 x=10..110 y=10", "icon a=0.2 x=15..35 y=15", kRow}},
    KeptCase{"GroupDisabled", [](UserInterfaceKept& t) { t.panel->GetComponent<engine::CanvasGroup>()->SetEnabled(false); },
             {"panel a=1 x=10..110 y=10", "icon a=1 x=15..35 y=15", kRow}},
    // To be destroyed at the end of the frame: no longer found at once.
    KeptCase{"GroupDestroyQueued", [](UserInterfaceKept& t) { t.Scene().Destroy(*t.panel->GetComponent<engine::CanvasGroup>()); },
             {"panel a=1 x=10..110 y=10", "icon a=1 x=15..35 y=15", kRow}},
    KeptCase{"GroupDestroyed",
             [](UserInterfaceKept& t) {
                 t.Scene().Destroy(*t.panel->GetComponent<engine::CanvasGroup>());
                 // A step of no time ends the frame, so the queued component is really gone before
                 // the second refresh.
                 t.StepSeconds(0.0f);
             },
             {"panel a=1 x=10..110 y=10", "icon a=1 x=15..35 y=15", kRow}},
    KeptCase{"MaskAdded", [](UserInterfaceKept& t) { t.panel->AddComponent<engine::RectMask>(); },
             {kPanel, "icon a=0.5 x=15..35 y=15 clipped", kRow}},
    KeptCase{"MaskDestroyQueued", [](UserInterfaceKept& t) { t.Scene().Destroy(*t.view->GetComponent<engine::RectMask>()); },
             {kPanel, kIcon, "row a=1 x=0..100 y=200"}},
    KeptCase{"GraphicDisabled", [](UserInterfaceKept& t) { t.panel->GetComponent<engine::UIImage>()->SetEnabled(false); },
             {kIcon, kRow}},
    KeptCase{"GraphicDestroyQueued", [](UserInterfaceKept& t) { t.Scene().Destroy(*t.icon->GetComponent<engine::UIImage>()); },
             {kPanel, kRow}},
    KeptCase{"CanvasAddedOverSorting",
             [](UserInterfaceKept& t) {
                 auto& layer = t.view->AddComponent<engine::Canvas>();
                 layer.overrideSorting = true;
                 // The order below zero puts the view's row ahead of the panel, though the view
                 // comes later among the siblings.
                 layer.sortingOrder = -1;
             },
             {"row a=1 x=0..100 y=200 clipped layer", kPanel, kIcon}},
    KeptCase{"Reparented", [](UserInterfaceKept& t) { t.icon->GetTransform().SetParent(&t.view->GetTransform(), false); },
             {kPanel, "row a=1 x=0..100 y=200 clipped", "icon a=1 x=5..25 y=205 clipped"}},
    KeptCase{"SiblingMoved", [](UserInterfaceKept& t) { t.view->GetTransform().SetSiblingIndex(0); },
             {kRow, kPanel, kIcon}},
    KeptCase{"Deactivated", [](UserInterfaceKept& t) { t.panel->SetActive(false); }, {kRow}},
    KeptCase{"AnchoredPositionMoved",
             [](UserInterfaceKept& t) { t.panel->GetComponent<engine::RectTransform>()->anchoredPosition = {30, 10}; },
             {"panel a=0.5 x=30..130 y=10", "icon a=0.5 x=35..55 y=15", kRow}},
    KeptCase{"ScreenResized", [](UserInterfaceKept& t) { t.Engine().GetScreen().SetSize(300, 400); },
             {kPanel, kIcon, "row a=1 x=0..200 y=200 clipped"}},
    // Gone, and another object made in its place (perhaps at its address)
    // with other components.
    KeptCase{"ObjectReplaced",
             [](UserInterfaceKept& t) {
                 t.Scene().Destroy(*t.panel);
                 t.StepSeconds(0.0f);
                 // The new panel has a mask but neither image nor group: it yields no line of its
                 // own, and its icon is clipped with alpha 1. Made last under the canvas, it draws
                 // after the row.
                 auto& again = testsupport::UiElement(t.Scene(), "panel", {10, 10}, {100, 100}, t.canvas);
                 again.AddComponent<engine::RectMask>();
                 testsupport::UiImage(t.Scene(), "icon", {5, 5}, {20, 20}, &again);
             },
             {kRow, "icon a=1 x=15..35 y=15 clipped"}}),
    [](const ::testing::TestParamInfo<KeptCase>& i_Info) { return std::string(i_Info.param.name); });

} // namespace
