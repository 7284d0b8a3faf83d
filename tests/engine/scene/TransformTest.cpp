#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

namespace {

class TransformTest : public testsupport::EngineTest {};

TEST_F(TransformTest, WorldPlacementThroughParents)
{
    engine::SceneObject& parent = Scene().CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(engine::math::Euler({0, 0, 90}));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::SceneObject& child = Scene().CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});

    testsupport::ExpectNear(child.GetTransform().GetPosition(), {10, 2, 0});
    child.GetTransform().SetPosition({10, 4, 0});
    testsupport::ExpectNear(child.GetTransform().GetLocalPosition(), {2, 0, 0});

    child.GetTransform().SetParent(nullptr); // keeps its world placement
    testsupport::ExpectNear(child.GetTransform().GetPosition(), {10, 4, 0});
    testsupport::ExpectNear(child.GetTransform().GetLocalScale(), {2, 2, 2});
    EXPECT_THROW(parent.GetTransform().SetParent(&parent.GetTransform()), std::logic_error);
}

TEST_F(TransformTest, SiblingOrder)
{
    engine::SceneObject& parent = Scene().CreateObject("parent");
    engine::SceneObject& a = Scene().CreateObject("a", &parent);
    engine::SceneObject& b = Scene().CreateObject("b", &parent);
    engine::SceneObject& c = Scene().CreateObject("c", &parent);
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetTransform().GetChild(0), &c.GetTransform());
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1u);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1u);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2u);
}

TEST_F(TransformTest, LookRotationTurnsForwardAndKeepsUp)
{
    const engine::Quaternion q = engine::math::LookRotation({1, 0, 0}, {0, 1, 0});
    testsupport::ExpectNear(q * engine::math::kForward, {1, 0, 0});
    testsupport::ExpectNear(q * engine::math::kUp, {0, 1, 0});
    EXPECT_EQ(engine::math::LookRotation({0, 0, 0}), engine::math::kIdentity);
}

} // namespace
