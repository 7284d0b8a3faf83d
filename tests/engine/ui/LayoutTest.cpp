/*
 * Checks that a self-sizing column with another self-sizing column inside it has its final
 * rectangles after a single step. The fixture builds the same tree in different component orders
 * and with or without stretched children; the test steps once, collects the screen rectangles by
 * object name and compares them with a table. Each tree is destroyed before the next is built, so
 * the cases share one scene but no objects.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using engine::Vector2;

// A column sized to its content, centred on a 1080 x 2340 screen: a header
// and an inner column of three rows, also sized to its content.
class NestedLayoutTest : public testsupport::EngineTest {
protected:
    struct Build {
        bool groupsFirst;      // the groups made before the children they lay out
        bool stretchChildren;  // the outer column makes its children as wide as itself
    };

    // Builds the tree and returns its root without running a frame, so the caller must step before
    // reading any rectangle. The heights of 10 given to both columns are wrong on purpose for the
    // result: they show up in the checks unless the fitters replace them.
    engine::SceneObject& column(const Build& i_Build)
    {
        Engine().GetScreen().SetSize(1080, 2340);
        auto& outer = Scene().CreateObject("column");
        outer.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 10.0f};
        // The group and its fitter are made in a lambda so that they can be added either before or
        // after the children. It captures by reference and is called only while this function
        // runs.
        const auto makeOuter = [&] {
            auto& group = outer.AddComponent<engine::VerticalLayoutGroup>();
            group.spacing = 10.0f;
            // Both flags follow the one setting. When they are off, a child keeps its own width
            // and is centred: 300 in 400 leaves 50 on each side, so it starts at x = 340 + 50 =
            // 390.
            group.controlChildWidth = group.childForceExpandWidth = i_Build.stretchChildren;
            outer.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::eFit::PreferredSize;
        };
        if (i_Build.groupsFirst) {
            makeOuter();
        }
        Scene().CreateObject("header", &outer).AddComponent<engine::RectTransform>().sizeDelta = {300.0f, 100.0f};
        auto& inner = Scene().CreateObject("inner", &outer);
        inner.AddComponent<engine::RectTransform>().sizeDelta = {300.0f, 10.0f};
        const auto makeInner = [&] {
            auto& group = inner.AddComponent<engine::VerticalLayoutGroup>();
            group.spacing = 5.0f;
            group.childAlignment = engine::LayoutGroup::eAlignment::UpperLeft; // shows the width it was given
            inner.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::eFit::PreferredSize;
        };
        if (i_Build.groupsFirst) {
            makeInner();
        }
        for (const char* row : {"row 0", "row 1", "row 2"}) {
            Scene().CreateObject(row, &inner).AddComponent<engine::RectTransform>().sizeDelta = {200.0f, 40.0f};
        }
        // Here the inner group exists before the outer one, the reverse of the order above, and
        // the layout must come out the same.
        if (!i_Build.groupsFirst) {
            makeInner();
            makeOuter();
        }
        return outer;
    }

    // Keyed by object name, so names in the tree must be unique: a second object of the same name
    // would overwrite the first and the map would come out smaller than expected.
    static std::map<std::string, engine::RectTransform::Rect> rects(engine::SceneObject& i_Root)
    {
        std::map<std::string, engine::RectTransform::Rect> all;
        for (auto* rect : i_Root.GetComponentsInChildren<engine::RectTransform>()) {
            all[rect->GetSceneObject().GetName()] = rect->GetScreenRect();
        }
        return all;
    }
};

// Screen pixels, bottom-left origin: the column is 100 + 10 + (3 x 40 + 2 x 5) = 240 high.
TEST_F(NestedLayoutTest, ANestedSelfSizingColumnIsLaidOutRightInItsFirstFrame)
{
    using Rect = engine::RectTransform::Rect;
    struct Case {
        const char* name;
        Build build;
        std::map<std::string, Rect> expected;
    };
    // The column spans y from (2340 - 240) / 2 = 1050 to 1290. From the top, the header takes 1290
    // to 1190, a gap of 10 leads to the inner column at 1180, and its rows start at 1180, 1135 and
    // 1090, each 40 high with 5 between. In the stretched case the rows keep their 200 width and
    // follow the inner column's left edge to 340.
    const Case cases[] = {
        {"groups made first", {true, false},
         {{"column", {{340, 1050}, {740, 1290}}}, {"header", {{390, 1190}, {690, 1290}}}, {"inner", {{390, 1050}, {690, 1180}}},
          {"row 0", {{390, 1140}, {590, 1180}}}, {"row 1", {{390, 1095}, {590, 1135}}}, {"row 2", {{390, 1050}, {590, 1090}}}}},
        {"groups made after their children, the inner one first", {false, false},
         {{"column", {{340, 1050}, {740, 1290}}}, {"header", {{390, 1190}, {690, 1290}}}, {"inner", {{390, 1050}, {690, 1180}}},
          {"row 0", {{390, 1140}, {590, 1180}}}, {"row 1", {{390, 1095}, {590, 1135}}}, {"row 2", {{390, 1050}, {590, 1090}}}}},
        {"children stretched to the column's width", {true, true},
         {{"column", {{340, 1050}, {740, 1290}}}, {"header", {{340, 1190}, {740, 1290}}}, {"inner", {{340, 1050}, {740, 1180}}},
          {"row 0", {{340, 1140}, {540, 1180}}}, {"row 1", {{340, 1095}, {540, 1135}}}, {"row 2", {{340, 1050}, {540, 1090}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& root = column(c.build);
        // One step and no more: a layout that needs a second frame to settle fails here.
        StepSeconds(0.02f);
        const auto laidOut = rects(root);
        // Stops the test on a missing or extra element before the lookups by name, which throw for
        // a name that is not there.
        ASSERT_EQ(laidOut.size(), c.expected.size());
        for (const auto& [name, expected] : c.expected) {
            SCOPED_TRACE(name);
            const Rect& got = laidOut.at(name);
            EXPECT_NEAR(got.min.x, expected.min.x, 0.01f);
            EXPECT_NEAR(got.min.y, expected.min.y, 0.01f);
            EXPECT_NEAR(got.max.x, expected.max.x, 0.01f);
            EXPECT_NEAR(got.max.y, expected.max.y, 0.01f);
        }
        // The old tree goes, and a frame passes, before the next case builds objects of the same
        // names.
        Scene().Destroy(root);
        StepSeconds(0.0f);
    }
}

} // namespace
