#include "engine/render/ScreenDrawable.h"
#include "engine/render/ScreenOrder.h"
#include "engine/scene/Transform.h"
#include "support/OffscreenEngineTest.h"

#include <string>
#include <vector>

namespace {

// Writes its name down when drawn.
class Named final : public engine::ScreenDrawable {
public:
    std::string name;
    std::vector<std::string>* drawn = nullptr;
    void DrawOnScreen(engine::RenderBatch&) const override { drawn->push_back(name); }
};

class ScreenOrderTest : public testsupport::OffscreenEngineTest {
protected:
    ScreenOrderTest() : OffscreenEngineTest(16, 16) {}

    Named& make(const std::string& i_Name, int i_Order, engine::Transform* i_Parent = nullptr)
    {
        auto& object = Scene().CreateObject(i_Name);
        if (i_Parent) {
            object.GetTransform().SetParent(i_Parent);
        }
        auto& drawable = object.AddComponent<Named>();
        drawable.name = i_Name;
        drawable.drawn = &m_Drawn;
        drawable.SetSortingOrder(i_Order);
        return drawable;
    }

    // The names in the order the next frame draws them.
    std::vector<std::string> frame()
    {
        m_Drawn.clear();
        StepSeconds(1.0f / 60.0f);
        return m_Drawn;
    }

    std::vector<std::string> m_Drawn;
};

using Names = std::vector<std::string>;

TEST_F(ScreenOrderTest, EqualOrdersFollowTheHierarchyAsItIsNow)
{
    Named& b = make("b", 0);
    Named& a = make("a", 0);
    Named& child = make("child", 0, &b.GetTransform());
    Named& front = make("front", 1);
    Named& back = make("back", -1);
    // Enabled in another order than the hierarchy's: a parent before its
    // child, roots in their order.
    EXPECT_EQ(frame(), (Names{"back", "b", "child", "a", "front"}));

    a.GetTransform().SetSiblingIndex(0); // the hierarchy moves, nothing tells the order
    EXPECT_EQ(frame(), (Names{"back", "a", "b", "child", "front"}));
    child.GetTransform().SetParent(&a.GetTransform());
    EXPECT_EQ(frame(), (Names{"back", "a", "child", "b", "front"}));

    front.SetSortingOrder(-2);
    back.SetSortingOrder(5);
    EXPECT_EQ(frame(), (Names{"front", "a", "child", "b", "back"}));
    EXPECT_EQ(frame(), (Names{"front", "a", "child", "b", "back"})) << "kept, not drifting";

    // Two on one object keep the order they were enabled in.
    auto& twin = a.GetSceneObject().AddComponent<Named>();
    twin.name = "twin";
    twin.drawn = &m_Drawn;
    EXPECT_EQ(frame(), (Names{"front", "a", "twin", "child", "b", "back"}));
}

TEST_F(ScreenOrderTest, DisabledOrDestroyedDuringAFrameAreNotDrawn)
{
    Named& first = make("first", 0);
    Named& second = make("second", 0);
    Named& third = make("third", 0);
    EXPECT_EQ(frame(), (Names{"first", "second", "third"}));

    // Gone before the next frame is drawn, from a kept order: a stale entry
    // would be drawn or, destroyed, read after being freed.
    second.SetEnabled(false);
    Scene().Destroy(third.GetSceneObject());
    EXPECT_EQ(frame(), (Names{"first"}));
    EXPECT_EQ(Engine().GetSystem<engine::RenderSystem>().GetScreenDrawOrder().size(), 1u);

    second.SetEnabled(true);
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(frame(), (Names{"first", "second"}));
    second.SetEnabled(false);
    second.SetEnabled(true); // back into the hole it left, before it was closed
    EXPECT_EQ(frame(), (Names{"first", "second"}));
}

TEST_F(ScreenOrderTest, AncestorsAndSiblingsComeFirst)
{
    auto& scene = Scene();
    auto& root = scene.CreateObject("root").GetTransform();
    auto& left = scene.CreateObject("left").GetTransform();
    auto& right = scene.CreateObject("right").GetTransform();
    auto& leaf = scene.CreateObject("leaf").GetTransform();
    auto& other = scene.CreateObject("other").GetTransform();
    left.SetParent(&root);
    right.SetParent(&root);
    leaf.SetParent(&left);
    struct Case {
        const engine::Transform* a;
        const engine::Transform* b;
        bool before;
    };
    for (const Case& c : {Case{&root, &leaf, true}, Case{&leaf, &root, false}, Case{&leaf, &right, true},
                          Case{&right, &leaf, false}, Case{&left, &right, true}, Case{&leaf, &other, true},
                          Case{&other, &leaf, false}, Case{&leaf, &leaf, false}}) {
        EXPECT_EQ(engine::ScreenOrder::IsBefore(*c.a, *c.b), c.before)
            << c.a->GetSceneObject().GetName() << " before " << c.b->GetSceneObject().GetName();
    }
}

} // namespace
