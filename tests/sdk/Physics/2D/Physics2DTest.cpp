/*
 * Checks how a 2D body turns forces, gravity, drag and torque into motion each frame, and how an
 * explosion spins and pushes a list of such bodies. Forces and torque change the velocities at
 * once, while position and rotation follow on the next frame step. The explosion tests therefore
 * read velocities straight after the explosion, before a step could move or damp anything.
 * Scene().Build lets a test set all fields before the components are enabled, which the automatic
 * explosion depends on.
 */
#include "sdk/Scripts/Physics/2D/Explosion2D.h"
#include "sdk/Scripts/Physics/2D/Rigidbody2D.h"

#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace QuillfenSDK {
namespace {

using engine::Vector2;
using engine::Vector3;

class Physics2D : public testsupport::EngineTest {
protected:
    // Without a parent the body is independent of any explosion, so destroying the explosion's
    // object leaves it alive and the test has to destroy it separately.
    Rigidbody2D& MakeBody(const Vector3& i_Position, engine::SceneObject* i_Parent = nullptr)
    {
        engine::SceneObject& object = Scene().CreateObject("body", i_Parent);
        object.GetTransform().SetPosition(i_Position);
        return object.AddComponent<Rigidbody2D>();
    }
};

TEST_F(Physics2D, BodyIntegratesGravityDragAndSpinOnTheChosenClock)
{
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        // Seconds the body should integrate over: the full 0.1 when it ignores the time scale,
        // otherwise 0.1 times the scale, so 0.05 at half speed and nothing at zero.
        float expectedDt;
    };
    const float dt = 0.1f;
    for (const Case& c : {Case{true, 1.0f, dt}, Case{true, 0.0f, dt}, Case{false, 0.0f, 0.0f}, Case{false, 0.5f, dt * 0.5f}}) {
        Engine().GetClock().SetTimeScale(c.timeScale);
        Rigidbody2D& body = MakeBody({1, 2, 0});
        body.m_Gravity = -10.0f;
        body.m_IgnoreTimeScale = c.ignoreTimeScale;
        // Torque adds directly to the angular velocity in degrees per second, so 90 turns the body
        // by 9 degrees in a 0.1 s step.
        body.AddTorque(90.0f);
        StepSeconds(dt);
        const float step = c.expectedDt;
        // Despite its name, the getter returns the step in seconds and not the clock's factor: 0.1
        // at a scale of 1.
        EXPECT_FLOAT_EQ(body.GetTimeScale(), step);
        EXPECT_NEAR(body.GetVelocity().y, -10.0f * step, 1e-6f);
        // Velocity is updated before position, so the fall already counts in the first frame: with
        // a 0.1 s step the velocity becomes -1 and y goes from 2 to 1.9.
        EXPECT_NEAR(body.GetTransform().GetPosition().y, 2.0f - 10.0f * step * step, 1e-6f);
        EXPECT_FLOAT_EQ(body.GetTransform().GetPosition().x, 1.0f);
        const Vector3 turned = body.GetTransform().GetRotation() * engine::math::kRight;
        // The y part of the rotated right vector is the sine of the angle, so a positive spin has
        // to turn counterclockwise.
        EXPECT_NEAR(turned.y, std::sin(glm::radians(90.0f * step)), 1e-5f) << "scale " << c.timeScale;
        Scene().Destroy(body.GetSceneObject());
    }
}

TEST_F(Physics2D, DragDampsLinearlyInTheFrameTime)
{
    Rigidbody2D& body = MakeBody({0, 0, 0});
    // Drag multiplies velocity by 1 - drag * dt: 1 - 2 * 0.1 keeps 0.8 of the linear speed, and 1
    // - 4 * 0.1 keeps 0.6 of the spin. Gravity stays at its default, which must be zero for the y
    // result to hold.
    body.m_Drag = 2.0f;
    body.m_AngularDrag = 4.0f;
    body.AddForce({10.0f, 0.0f});
    body.AddForce({0.0f, 5.0f});
    body.AddTorque(100.0f);
    StepSeconds(0.1f);
    EXPECT_NEAR(body.GetVelocity().x, 10.0f * 0.8f, 1e-5f);
    EXPECT_NEAR(body.GetVelocity().y, 5.0f * 0.8f, 1e-5f);
    EXPECT_NEAR(body.GetAngularVelocity(), 100.0f * 0.6f, 1e-4f);
    // The damped speed of 8 over 0.1 s gives 0.8; moving before damping would give 1.0.
    EXPECT_NEAR(body.GetTransform().GetPosition().x, 0.8f, 1e-5f) << "moves with the damped velocity";
}

// Each body gets a spin, then a push of d * force * (1 - t) * k; the draws
// come from the engine's seeded generator in that order, so a generator with
// the same seed predicts them.
TEST_F(Physics2D, ExplosionPushFallsOffBetweenTheRadii)
{
    struct Case {
        const char* name;
        float minRadius;
        float maxRadius;
        Vector2 offset; // body position relative to the centre
        float strength; // expected 1 - t
    };
    // Between the radii t is (distance - min) / (max - min), so distance 4 with radii 2 and 6
    // gives 0.5. The push scales with the offset itself and not with a unit direction, which is
    // why it grows inside the inner radius and vanishes at the centre. Equal radii would make that
    // division zero by zero or worse, so they need their own row.
    const Case cases[] = {
        {"inside the inner radius, grows with the distance", 2.0f, 6.0f, {1.0f, 0.0f}, 1.0f},
        {"at the inner radius", 2.0f, 6.0f, {0.0f, 2.0f}, 1.0f},
        {"halfway between the radii", 2.0f, 6.0f, {-4.0f, 0.0f}, 0.5f},
        {"at the outer radius", 2.0f, 6.0f, {0.0f, -6.0f}, 0.0f},
        {"beyond the outer radius", 2.0f, 6.0f, {8.0f, 0.0f}, 0.0f},
        {"equal radii push fully at any distance", 3.0f, 3.0f, {30.0f, 40.0f}, 1.0f},
        {"at the centre: no push", 2.0f, 6.0f, {0.0f, 0.0f}, 1.0f},
    };
    const Vector2 centre{5.0f, -1.0f};
    for (const Case& c : cases) {
        // Both generators restart from the same seed in each case; otherwise draws from an earlier
        // case would shift the predictions.
        Engine().GetRandom().Seed(42);
        engine::Random predicted(42);
        Explosion2D* explosion = nullptr;
        Rigidbody2D* body = nullptr;
        Scene().Build("explosion", [&](engine::SceneObject& i_Root) {
            // The centre is position plus offset: (4, -3) + (1, 2) = (5, -1). The depths of 7 and
            // -5 differ on purpose of the check, since only x and y may count towards the
            // distance.
            i_Root.GetTransform().SetPosition({4.0f, -3.0f, 7.0f});
            explosion = &i_Root.AddComponent<Explosion2D>();
            explosion->m_ExplosionOffset = {1.0f, 2.0f};
            explosion->m_ExplosionForce = 3.0f;
            explosion->m_MinExplosionRadius = c.minRadius;
            explosion->m_MaxExplosionRadius = c.maxRadius;
            explosion->m_MinTorque = -20.0f;
            explosion->m_MaxTorque = 20.0f;
            body = &MakeBody(Vector3(centre + c.offset, -5.0f));
            // With an empty transform reference, the body's own position decides the push.
            explosion->m_Rigidbodies.emplace_back(engine::Ref<Rigidbody2D>(body), engine::Ref<engine::Transform>());
        });
        explosion->Explode();
        const float spin = predicted.Range(-20.0f, 20.0f);
        const float k = predicted.Range(0.5f, 1.5f);
        EXPECT_FLOAT_EQ(body->GetAngularVelocity(), spin) << c.name;
        EXPECT_NEAR(body->GetVelocity().x, c.offset.x * 3.0f * c.strength * k, 1e-4f) << c.name;
        EXPECT_NEAR(body->GetVelocity().y, c.offset.y * 3.0f * c.strength * k, 1e-4f) << c.name;
        Scene().Destroy(explosion->GetSceneObject());
        Scene().Destroy(body->GetSceneObject());
        StepSeconds(0.0f);
    }
}

TEST_F(Physics2D, ExplosionUsesTheStandInExplodesOnceAndGoesAfterItsLifetime)
{
    Explosion2D* explosion = nullptr;
    Rigidbody2D* child = nullptr;
    engine::Transform* standIn = nullptr;
    engine::SceneObject& root = Scene().Build("explosion", [&](engine::SceneObject& i_Root) {
        explosion = &i_Root.AddComponent<Explosion2D>();
        explosion->m_ExplosionForce = 1.0f;
        explosion->m_Lifetime = 1.0f;
        explosion->m_AutoExplode = true;
        child = &MakeBody({0.0f, 0.0f, 0.0f}, &i_Root);
        standIn = &Scene().CreateObject("stand-in").GetTransform();
        standIn->SetPosition({0.0f, 2.0f, 0.0f});
        explosion->m_Rigidbodies.emplace_back(engine::Ref<Rigidbody2D>(child), engine::Ref<engine::Transform>(standIn));
    });
    ASSERT_TRUE(explosion->HasExploded()) << "auto explode on enable";
    const Vector2 pushed = child->GetVelocity();
    EXPECT_EQ(pushed.x, 0.0f);
    // At full strength the push is 2 * 1 * k, and k lies between 0.5 and 1.5, which gives 1 to 3.
    EXPECT_GE(pushed.y, 1.0f) << "pushed away from the centre along the stand-in's offset";
    EXPECT_LE(pushed.y, 3.0f);

    explosion->Explode();
    EXPECT_EQ(child->GetVelocity(), pushed) << "a second explosion changes nothing";

    // These references can still be queried after their targets are destroyed, unlike the raw
    // pointers above.
    engine::Ref<engine::SceneObject> rootRef(root), childRef(child->GetSceneObject());
    // The first step ends at 0.6 s, inside the 1 s lifetime, and the second at 1.2 s, past it.
    StepSeconds(0.6f);
    EXPECT_TRUE(rootRef.IsSet());
    StepSeconds(0.6f);
    EXPECT_FALSE(rootRef.IsSet());
    EXPECT_FALSE(childRef.IsSet()) << "bodies under the explosion go with it";
}

TEST_F(Physics2D, ResolveDependenciesListsBodiesOfTheObjectAndItsActiveChildren)
{
    Explosion2D* explosion = nullptr;
    std::vector<Rigidbody2D*> expected;
    Scene().Build("explosion", [&](engine::SceneObject& i_Root) {
        explosion = &i_Root.AddComponent<Explosion2D>();
        expected.push_back(&i_Root.AddComponent<Rigidbody2D>());
        expected.push_back(&MakeBody({}, &i_Root));
        engine::SceneObject& hidden = Scene().CreateObject("hidden", &i_Root);
        hidden.AddComponent<Rigidbody2D>();
        // This body is left out of the expected list because its object is inactive.
        hidden.SetActive(false);
        expected.push_back(&MakeBody({}, &i_Root));
    });
    // The blank entry must disappear: the list is rebuilt, not extended, so the size has to be
    // three, with the root's own body first and the children in creation order.
    explosion->m_Rigidbodies.emplace_back();
    explosion->resolveDependencies();
    ASSERT_EQ(explosion->m_Rigidbodies.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(explosion->m_Rigidbodies[i].Item1.Get(), expected[i]);
        EXPECT_FALSE(explosion->m_Rigidbodies[i].Item2.IsSet());
    }

    const Explosion2D::BodyPair copy = explosion->m_Rigidbodies[1].Clone();
    EXPECT_NE(&copy, &explosion->m_Rigidbodies[1]);
    EXPECT_EQ(copy.Item1.Get(), expected[1]) << "a clone refers to the same body";
}

} // namespace
} // namespace QuillfenSDK
