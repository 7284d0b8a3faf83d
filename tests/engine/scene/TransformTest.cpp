/*
 * Checks local and world placement in the object tree, layers, sibling order and the rotation
 * maths underneath. Expected positions follow from applying a parent's scale, then its rotation,
 * then its position to the child's local position, and are compared with a tolerance through
 * ExpectNear. Two tests compare raw float bits instead, since the batch turn and the combined
 * position and rotation setter must give exactly what the step by step way gives.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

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

    // Local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by the
    // parent's (10, 0, 0).
    testsupport::ExpectNear(child.GetTransform().GetPosition(), {10, 2, 0});
    child.GetTransform().SetPosition({10, 4, 0});
    // The same way backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back (4,
    // 0, 0), and halved (2, 0, 0).
    testsupport::ExpectNear(child.GetTransform().GetLocalPosition(), {2, 0, 0});

    child.GetTransform().SetParent(nullptr); // keeps its world placement
    testsupport::ExpectNear(child.GetTransform().GetPosition(), {10, 4, 0});
    // The local scale was 1 under a parent scaled by 2; as a root the child must carry the 2
    // itself to keep its size.
    testsupport::ExpectNear(child.GetTransform().GetLocalScale(), {2, 2, 2});
    // An object as its own parent would make the tree a loop, so the call throws.
    EXPECT_THROW(parent.GetTransform().SetParent(&parent.GetTransform()), std::logic_error);
}

// A child starts on its parent's layer (also a template's root and what its
// recipe makes); a root starts on the default layer; moving keeps the layer.
TEST_F(TransformTest, ChildrenStartOnTheirParentsLayer)
{
    engine::SceneObject& screen = Scene().CreateObject("screen");
    EXPECT_EQ(screen.GetLayer(), engine::layers::kDefault);
    screen.SetLayer(engine::layers::kUI);
    engine::SceneObject& button = Scene().CreateObject("button", &screen);
    auto& recipe = Engine().GetAssets().Create<engine::Template>("panel", [](engine::SceneObject& io_Root) {
        io_Root.GetScene().CreateObject("label", &io_Root);
    });
    engine::SceneObject& panel = Scene().Instantiate(recipe, &button);
    EXPECT_EQ(button.GetLayer(), engine::layers::kUI);
    EXPECT_EQ(panel.GetLayer(), engine::layers::kUI);
    // The label is made inside the recipe, so the layer has to pass from button to panel to label.
    EXPECT_EQ(panel.GetTransform().GetChild(0).GetSceneObject().GetLayer(), engine::layers::kUI);
    button.GetTransform().SetParent(nullptr);
    EXPECT_EQ(button.GetLayer(), engine::layers::kUI);
    EXPECT_EQ(Scene().CreateObject("world").GetLayer(), engine::layers::kDefault);
}

// World placements are cached: every change above a child, made after the
// child was last read, must still reach it.
TEST_F(TransformTest, CachedPlacementFollowsChangesAbove)
{
    engine::SceneObject& root = Scene().CreateObject("root");
    engine::SceneObject& middle = Scene().CreateObject("middle", &root);
    engine::SceneObject& leaf = Scene().CreateObject("leaf", &middle);
    engine::SceneObject& other = Scene().CreateObject("other");
    other.GetTransform().SetPosition({0, 5, 0});
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    engine::Transform& t = leaf.GetTransform();
    // Reads the matrix, the rotation and the inverse, so that any of them that is cached holds the
    // old placement before the next change. Without this a missed invalidation could go unnoticed.
    const auto read = [&] {
        (void)t.GetLocalToWorldMatrix();
        (void)t.GetRotation();
        (void)t.InverseTransformPoint({0, 0, 0});
    };

    read();
    root.GetTransform().SetLocalPosition({10, 0, 0});
    testsupport::ExpectNear(t.GetPosition(), {11, 0, 0});
    read();
    root.GetTransform().SetLocalRotation(engine::math::Euler({0, 0, 90}));
    // The leaf's offset (1, 0, 0) turns to (0, 1, 0) around the root at (10, 0, 0).
    testsupport::ExpectNear(t.GetPosition(), {10, 1, 0});
    testsupport::ExpectNear(t.GetRotation() * engine::math::kUp, {-1, 0, 0});
    read();
    middle.GetTransform().SetLocalScale({3, 3, 3});
    testsupport::ExpectNear(engine::Vector3(t.GetLocalToWorldMatrix()[3]), {10, 3, 0});
    // Covers the inverse too: (10, 6, 0) less the root's position is (0, 6, 0), turned back (6, 0,
    // 0), divided by 3 (2, 0, 0), and less the leaf's own offset (1, 0, 0).
    testsupport::ExpectNear(t.InverseTransformPoint({10, 6, 0}), {1, 0, 0});
    read();
    // Passing false keeps the local values instead of the world placement, so the root's move and
    // turn drop out while the middle's scale of 3 stays: (0, 5, 0) plus (3, 0, 0).
    middle.GetTransform().SetParent(&other.GetTransform(), false);
    testsupport::ExpectNear(t.GetPosition(), {3, 5, 0});
    testsupport::ExpectNear(t.GetRotation() * engine::math::kUp, {0, 1, 0});
    read();
    other.GetTransform().Rotate({0, 0, 180});
    testsupport::ExpectNear(t.GetPosition(), {-3, 5, 0});
}

// An upright child follows its parent's moves, turns and scale at its world
// offset without turning, also when it was read before the change; released,
// it stays put and turns with the parent again.
TEST_F(TransformTest, UprightChildFollowsItsParentUnturned)
{
    engine::SceneObject& track = Scene().CreateObject("track");
    track.GetTransform().SetPosition({1, 0, 0});
    engine::SceneObject& ball = Scene().CreateObject("ball", &track);
    engine::Transform& shadow = Scene().CreateObject("shadow", &ball).GetTransform();
    shadow.SetUpright({0.5f, -0.5f, 0.0f});
    // Checks the placement through the getters and through the matrix, whose columns 0 and 1 are
    // the scaled x and y axes and column 3 the position. Axes still along x and y show that no
    // turn got in.
    const auto expectPlaced = [&](const engine::Vector3& i_Position, float i_Scale) {
        testsupport::ExpectNear(shadow.GetPosition(), i_Position);
        testsupport::ExpectNear(shadow.GetRotation() * engine::math::kUp, engine::math::kUp);
        const engine::Matrix4& world = shadow.GetLocalToWorldMatrix();
        testsupport::ExpectNear(engine::Vector3(world[0]), {i_Scale, 0, 0});
        testsupport::ExpectNear(engine::Vector3(world[1]), {0, i_Scale, 0});
        testsupport::ExpectNear(engine::Vector3(world[3]), i_Position);
    };

    ball.GetTransform().SetLocalPosition({2, 3, 0});
    // The ball is at (1, 0, 0) + (2, 3, 0) = (3, 3, 0), and the offset (0.5, -0.5, 0) is added to
    // that.
    expectPlaced({3.5f, 2.5f, 0}, 1.0f);
    ball.GetTransform().SetRotation(engine::math::Euler({0, 0, 90}));
    ball.GetTransform().SetLocalScale({2, 2, 2});
    // The parent's scale doubles the shadow's size but not its offset, so the position is the same
    // as before.
    expectPlaced({3.5f, 2.5f, 0}, 2.0f);
    track.GetTransform().SetPosition({0, 0, 0});
    expectPlaced({2.5f, 2.5f, 0}, 2.0f);

    shadow.ReleaseUpright();
    expectPlaced({2.5f, 2.5f, 0}, 2.0f);
    ball.GetTransform().SetRotation(engine::math::Euler({0, 0, 180}));
    // The shadow was released while the ball stood at 90 degrees; going on to 180 turns it by the
    // 90 in between, which takes up to -x.
    testsupport::ExpectNear(shadow.GetRotation() * engine::math::kUp, {-1, 0, 0});
}

// The order goes from a, b, c to c, a, b and then to c, b, a; moving one child renumbers the
// siblings it passes.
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
    // A zero forward has no direction to turn to and gives the identity rather than NaN.
    EXPECT_EQ(engine::math::LookRotation({0, 0, 0}), engine::math::kIdentity);

    // Facing +z with an up in the xy plane is a turn about z, taken on a
    // shorter road; every direction, pointing down and nearly down too.
    for (const engine::Vector3 up : {engine::Vector3{1, 0, 0}, {0, -1, 0}, {-0.001f, -1, 0}, {0.001f, -1, 0},
                                     {3, 4, 0}, {0, 2, 0}, {-5, -0.5f, 0}}) {
        // Neither the forward of length 2 nor ups such as (3, 4, 0) are unit vectors; the result
        // must be a unit quaternion all the same, with up on (0.6, 0.8, 0) in that case.
        const engine::Quaternion turn = engine::math::LookRotation({0, 0, 2}, up);
        EXPECT_NEAR(glm::length(turn), 1.0f, 1e-6f);
        testsupport::ExpectNear(turn * engine::math::kForward, {0, 0, 1}, 1e-5f);
        testsupport::ExpectNear(turn * engine::math::kUp, glm::normalize(up), 1e-5f);
    }
}

TEST_F(TransformTest, TurnsAboutZInABatchAreTheLookRotationsToTheBit)
{
    // Every side, both forms of the half angle and the switch between them,
    // an up too short to point anywhere, and a count that is not a whole
    // number of groups of four.
    const std::vector<engine::Vector3> ups{{1, 0, 0},  {0, -1, 0},       {-0.0f, -1, 0}, {0.001f, -1, 0}, {-0.001f, -1, 0},
                                           {3, 4, 0},  {0, 2, 0},        {-5, -0.5f, 0}, {0.6f, 0.8f, 0}, {1, -0.0f, 0},
                                           {0, 0, 0},  {1e-7f, 0, 0},    {-1, 1e-9f, 0}};
    // The batch call takes its input and gives its output as separate arrays per component, with
    // one entry for each up; here 13, three groups of four and one left over.
    std::vector<float> x, y;
    for (const auto& up : ups) {
        x.push_back(up.x);
        y.push_back(up.y);
    }
    std::vector<float> w(ups.size()), z(ups.size());
    engine::math::TurnsAboutZ(ups.size(), x.data(), y.data(), w.data(), z.data());
    for (std::size_t i = 0; i < ups.size(); ++i) {
        // The batch is only comparable where the general function would also see a turn about z,
        // so this is asserted first.
        ASSERT_TRUE(engine::math::IsTurnAboutZ(engine::math::kForward, ups[i]));
        const engine::Quaternion look = engine::math::LookRotation(engine::math::kForward, ups[i]);
        // Compared as integers because float equality would take -0.0 and 0.0 for the same value.
        const auto bits = [](const engine::Quaternion& i_Q) { return std::bit_cast<std::array<std::uint32_t, 4>>(i_Q); };
        // A turn about z has no x or y part, so w and z are enough to rebuild the whole
        // quaternion.
        EXPECT_EQ(bits(engine::Quaternion(w[i], 0.0f, 0.0f, z[i])), bits(look)) << engine::ToString(ups[i]);
    }
    EXPECT_EQ(engine::math::LookRotation(engine::math::kForward, {0, 0, 0}), engine::math::kIdentity);
}

TEST_F(TransformTest, PlacingAChildGivesTheLocalValuesOfSettingPositionThenRotation)
{
    // Parents moved, turned, scaled unevenly and nested; the same bits.
    engine::SceneObject& outer = Scene().CreateObject("outer");
    outer.GetTransform().SetPosition({-3.5f, 7.25f, 1.0f});
    outer.GetTransform().SetRotation(engine::math::Euler({10, -20, 33}));
    outer.GetTransform().SetLocalScale({1.5f, 0.75f, 2.0f});
    engine::SceneObject& inner = Scene().CreateObject("inner", &outer);
    inner.GetTransform().SetLocalPosition({0.3f, -2.0f, 0.1f});
    inner.GetTransform().SetLocalRotation(engine::math::Euler({0, 0, 171}));
    // Works for vectors and quaternions alike: the array gets one 32-bit word for each float, as
    // bit_cast needs both sizes to be equal.
    const auto bits = [](const auto& i_Value) { return std::bit_cast<std::array<std::uint32_t, sizeof(i_Value) / 4>>(i_Value); };
    // Under inner, the uneven scale and tilt of outer are combined with a further turn, so the
    // conversion to local values goes through two levels.
    for (engine::SceneObject* parent : {&outer, &inner}) {
        engine::Transform& placed = Scene().CreateObject("placed", parent).GetTransform();
        engine::Transform& stepwise = Scene().CreateObject("stepwise", parent).GetTransform();
        for (const auto& [position, degrees] : std::vector<std::pair<engine::Vector3, float>>{
                 {{0, 0, 0}, 0}, {{12.5f, -0.001f, 3}, 95}, {{-1e4f, 2e3f, -0.5f}, -179.5f}, {{0.1f, 0.2f, 0.3f}, 45}}) {
            const engine::Quaternion rotation = engine::math::Euler({0, 0, degrees});
            // Both objects have the same parent and are reused from case to case, so the earlier
            // placement must not leak into the new local values.
            placed.SetPositionAndRotation(position, rotation);
            // Position goes first and rotation second, the order that the combined call has to
            // reproduce.
            stepwise.SetPosition(position);
            stepwise.SetRotation(rotation);
            EXPECT_EQ(bits(placed.GetLocalPosition()), bits(stepwise.GetLocalPosition())) << parent->GetName();
            EXPECT_EQ(bits(placed.GetLocalRotation()), bits(stepwise.GetLocalRotation())) << parent->GetName();
        }
    }
}

} // namespace
