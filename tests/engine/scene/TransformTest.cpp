#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class TransformTest : public testsupport::EngineTest {};

void expectNear(const engine::Vector3& i_A, const engine::Vector3& i_B)
{
    EXPECT_NEAR(i_A.x, i_B.x, 1e-4f);
    EXPECT_NEAR(i_A.y, i_B.y, 1e-4f);
    EXPECT_NEAR(i_A.z, i_B.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementThroughParents)
{
    engine::SceneObject& parent = Scene().CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(engine::math::Euler({0, 0, 90}));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    engine::SceneObject& child = Scene().CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});

    expectNear(child.GetTransform().GetPosition(), {10, 2, 0});
    child.GetTransform().SetPosition({10, 4, 0});
    expectNear(child.GetTransform().GetLocalPosition(), {2, 0, 0});

    child.GetTransform().SetParent(nullptr); // keeps its world placement
    expectNear(child.GetTransform().GetPosition(), {10, 4, 0});
    expectNear(child.GetTransform().GetLocalScale(), {2, 2, 2});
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
    expectNear(q * engine::math::kForward, {1, 0, 0});
    expectNear(q * engine::math::kUp, {0, 1, 0});
    EXPECT_EQ(engine::math::LookRotation({0, 0, 0}), engine::math::kIdentity);
}

} // namespace
