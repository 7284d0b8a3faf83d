/*
 * Covers small scene helpers: searching a transform tree by name, toggling objects, projecting a
 * point onto a ray, and components that steer or destroy their object. The component tests advance
 * the engine by fixed steps and then read the resulting transform or object reference.
 */
#include "sdk/Scripts/Extensions/TransformExtensions.h"
#include "sdk/Scripts/Other/CircularLookAt2D.h"
#include "sdk/Scripts/Other/ForceRotation.h"
#include "sdk/Scripts/Other/SelfDestroyer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

class TransformHelpers : public testsupport::EngineTest {
protected:
    engine::SceneObject& Child(engine::SceneObject& i_Parent, const std::string& i_Name)
    {
        auto& child = Scene().CreateObject(i_Name);
        child.GetTransform().SetParent(&i_Parent.GetTransform());
        return child;
    }
};

TEST_F(TransformHelpers, DeepChildSearchPrefersNearerLevelsAndReportsTypedMisses)
{
    auto& root = Scene().CreateObject("root");
    auto& first = Child(root, "first");
    // This target sits under the first child, so a depth-first search would meet it before the
    // direct child of the same name.
    auto& nested = Child(first, "target");
    auto& direct = Child(root, "target");
    auto& deep = Child(nested, "leaf");
    // The nested target has no renderer, so the typed search below succeeds through the direct
    // child.
    direct.AddComponent<engine::SpriteRenderer>();

    engine::Transform* rootTransform = &root.GetTransform();
    EXPECT_EQ(TransformExtensions::FindDeepChild(rootTransform, "target"), &direct.GetTransform());
    EXPECT_EQ(TransformExtensions::FindDeepChild(rootTransform, "leaf"), &deep.GetTransform());
    // A slash makes the name a path, which reaches the deeper target hidden by the nearer one.
    EXPECT_EQ(TransformExtensions::FindDeepChild(rootTransform, "first/target"), &nested.GetTransform());
    EXPECT_EQ(TransformExtensions::FindDeepChild(rootTransform, "missing"), nullptr);
    EXPECT_EQ(TransformExtensions::FindDeepChild(nullptr, "target"), nullptr);
    EXPECT_TRUE(TakeFaults().empty()); // the plain search is silent

    EXPECT_EQ(TransformExtensions::FindDeepChild<engine::SceneObject>(rootTransform, "first"), &first);
    EXPECT_NE(TransformExtensions::FindDeepChild<engine::SpriteRenderer>(rootTransform, "target"), nullptr);
    EXPECT_EQ(TransformExtensions::FindDeepChild<engine::SpriteRenderer>(rootTransform, "leaf"), nullptr);
    // The leaf object exists but lacks the requested component. The typed search reports that as
    // not found, with a single fault naming the search root.
    EXPECT_EQ(TakeFaults(), (std::vector<std::string>{"FindDeepChild didn't find: 'leaf' on SceneObject: 'root'"}));
}

TEST_F(TransformHelpers, SetInactiveTrueDeactivatesAndFalseActivates)
{
    auto& object = Scene().CreateObject("panel");
    SceneObjectExtensions::SetInactive(object, true);
    EXPECT_FALSE(object.IsActiveSelf());
    SceneObjectExtensions::SetInactive(object, false);
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(TransformHelpers, ClosestPointOnARayNeverLiesBehindItsOrigin)
{
    struct Case {
        engine::Vector2 point;
        engine::Vector3 expected;
    };
    const std::vector<Case> cases{
        {{3.0f, 2.0f}, {3.0f, 1.0f, 0.0f}},
        {{-4.0f, 5.0f}, {1.0f, 1.0f, 0.0f}}, // behind: the origin
        {{1.0f, 7.0f}, {1.0f, 1.0f, 0.0f}},  // square to the origin
    };
    for (const auto& c : cases) {
        // For the point (3, 2) the offset from the origin is (2, 1), of which 2 lies along the
        // ray, giving (3, 1). For (-4, 5) that share is -5 and is held at 0, the origin.
        EXPECT_EQ(RayExtensions::GetClosestPointOnRay({1.0f, 1.0f}, {1.0f, 0.0f}, c.point), c.expected);
    }
}

TEST_F(TransformHelpers, LookAtStaysWithinItsCircleAndRestsWhenDisabled)
{
    auto& eye = Scene().CreateObject("eye");
    // Kept inactive so that the component has its visual, radius and target mode before it starts
    // to run.
    eye.SetActive(false);
    auto& pupil = Child(eye, "pupil");
    pupil.GetTransform().SetLocalPosition({0.1f, 0.2f, 0.0f});
    auto& look = eye.AddComponent<CircularLookAt2D>();
    look.m_Visual = pupil.GetTransform();
    look.m_RadiusLimit = 1.0f;
    look.m_IsLookAtPosition = true;
    eye.SetActive(true);
    const struct {
        engine::Vector2 target;
        engine::Vector3 expected;
    } cases[] = {{{3.0f, 4.0f}, {0.6f, 0.8f, 0.0f}}, {{0.3f, 0.4f}, {0.3f, 0.4f, 0.0f}}};
    // The target (3, 4) is 5 away and is pulled in to the limit of 1, giving (0.6, 0.8). The
    // target (0.3, 0.4) is only 0.5 away and is used unchanged.
    for (const auto& c : cases) {
        look.m_LookAtPosition = c.target;
        StepSeconds(0.02f);
        const auto at = pupil.GetTransform().GetPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        EXPECT_EQ(at.z, 0.0f);
    }
    look.SetEnabled(false);
    // Disabling puts the visual back at the local position it had before the component ran.
    EXPECT_EQ(pupil.GetTransform().GetLocalPosition(), (engine::Vector3{0.1f, 0.2f, 0.0f}));
}

TEST_F(TransformHelpers, ForcedRotationIgnoresTheParentAndSelfDestroyerWaitsForGameTime)
{
    auto& parent = Scene().CreateObject("parent");
    auto& child = Child(parent, "child");
    child.AddComponent<ForceRotation>().m_EulerAngles = {0.0f, 0.0f, 30.0f};
    // Inherited normally, the child would end up at 110 degrees; it has to stay at 30.
    parent.GetTransform().SetRotation(engine::math::Euler({0.0f, 0.0f, 80.0f}));
    StepSeconds(0.02f);
    const engine::Quaternion expected = engine::math::Euler({0.0f, 0.0f, 30.0f});
    const engine::Quaternion actual = child.GetTransform().GetRotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w), 1.0f, 1e-5f);

    auto& doomed = Scene().CreateObject("doomed");
    doomed.SetActive(false);
    auto& destroyer = doomed.AddComponent<SelfDestroyer>();
    destroyer.m_AutoDestroy = true;
    destroyer.m_Lifetime = 0.5f;
    engine::Ref<engine::SceneObject> ref(doomed);
    doomed.SetActive(true);
    Engine().GetClock().SetTimeScale(0.0f);
    // These steps add up to 1.5 seconds, three times the lifetime, but count for nothing at time
    // scale 0.
    for (int i = 0; i < 30; ++i) {
        StepSeconds(0.05f);
    }
    EXPECT_TRUE(ref.IsSet()); // a paused clock holds it back
    Engine().GetClock().SetTimeScale(1.0f);
    // Eleven steps make 0.55 seconds; ten would land right on the 0.5 limit and hang on rounding.
    for (int i = 0; i < 11; ++i) {
        StepSeconds(0.05f);
    }
    EXPECT_FALSE(ref.IsSet());
}

} // namespace
} // namespace QuillfenSDK
