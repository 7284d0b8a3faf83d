/*
 * Makes tweens by asking the engine's TweenSystem for a node, filling in that node's fields and
 * returning a handle that holds its id. The makers for transforms, values and delayed calls go
 * through make, some by way of to, shake or punch; NewSequence calls Create itself. Nothing is
 * read from or written to a target here: the node only records the goal or strength and how to
 * reach the value, and the system does the rest in its updates. The last three functions simply
 * forward to the system.
 */
#include "engine/tween/Tweens.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine::tween {

namespace {

using detail::TweenMotion;
using detail::TweenNode;
using detail::TweenProperty;

// Looked up on each call rather than cached, so the tweens go to whichever engine is current at
// that moment.
TweenSystem& tweens()
{
    return Engine::Current().GetSystem<TweenSystem>();
}

// A new tween and its node, for the maker to fill in.
template <class F>
Tween make(TweenProperty i_Property, TweenMotion i_Motion, Object* i_Target, float i_Duration, F&& i_Fill)
{
    TweenSystem& system = tweens();
    const TweenId id = system.Create(i_Property, i_Motion, i_Target, i_Duration);
    // The node is reached by reference and filled at once, before the handle goes out, so callers
    // never hold a half-described tween. i_Fill runs exactly once, which the fills that move their
    // callbacks rely on.
    i_Fill(system.NodeOf(id));
    return Tween(id);
}

Tween to(TweenProperty i_Property, Object& i_Target, const Vector4& i_End, float i_Duration)
{
    return make(i_Property, TweenMotion::To, &i_Target, i_Duration, [&](TweenNode& n) { n.end = i_End; });
}

Tween shake(TweenProperty i_Property, Transform& i_Transform, float i_Duration, const Vector3& i_Strength,
            float i_Vibrato, float i_Randomness, bool i_FadeOut)
{
    // One draw per shake, kept in the node, so the shake carries its own seed. Both bounds are
    // non-negative, so the cast to unsigned keeps the value.
    const auto seed = static_cast<std::uint32_t>(Engine::Current().GetRandom().Range(0, 1 << 30));
    return make(i_Property, TweenMotion::Shake, &i_Transform, i_Duration, [&](TweenNode& n) {
        n.strength = Vector4(i_Strength, 0.0f);
        n.vibrato = i_Vibrato;
        // The motions share the shape field: degrees of randomness for a shake, elasticity for a
        // punch, height for a jump.
        n.shape = i_Randomness;
        n.fadeOut = i_FadeOut;
        n.seed = seed;
    });
}

Tween punch(TweenProperty i_Property, Transform& i_Transform, const Vector3& i_Punch, float i_Duration,
            float i_Vibrato, float i_Elasticity)
{
    // No end value is set, because a punch comes back to its start; strength holds the outward
    // swing instead.
    return make(i_Property, TweenMotion::Punch, &i_Transform, i_Duration, [&](TweenNode& n) {
        n.strength = Vector4(i_Punch, 0.0f);
        n.vibrato = i_Vibrato;
        n.shape = i_Elasticity;
    });
}

// Fixes the channel order r, g, b, a as x, y, z, w. The setter made in ColorTo unpacks in the same
// order, so the two must change together.
Vector4 toVector(const Color& i_Color) { return {i_Color.r, i_Color.g, i_Color.b, i_Color.a}; }

} // namespace

Tween MovePosition(Transform& i_Transform, const Vector3& i_Target, float i_Duration)
{
    return to(TweenProperty::Position, i_Transform, Vector4(i_Target, 0.0f), i_Duration);
}

Tween MoveLocalPosition(Transform& i_Transform, const Vector3& i_Target, float i_Duration)
{
    return to(TweenProperty::LocalPosition, i_Transform, Vector4(i_Target, 0.0f), i_Duration);
}

Tween ScaleLocal(Transform& i_Transform, const Vector3& i_Target, float i_Duration)
{
    return to(TweenProperty::LocalScale, i_Transform, Vector4(i_Target, 0.0f), i_Duration);
}

Tween Rotate(Transform& i_Transform, const Quaternion& i_Target, float i_Duration)
{
    // The four components travel as a plain vector, x, y, z, w by name; the Rotation property is
    // what marks them as a quaternion.
    return to(TweenProperty::Rotation, i_Transform, {i_Target.x, i_Target.y, i_Target.z, i_Target.w}, i_Duration);
}

Tween RotateLocal(Transform& i_Transform, const Quaternion& i_Target, float i_Duration)
{
    return to(TweenProperty::LocalRotation, i_Transform, {i_Target.x, i_Target.y, i_Target.z, i_Target.w},
              i_Duration);
}

Tween ColorTo(std::function<Color()> i_Getter, std::function<void(const Color&)> i_Setter, const Color& i_Target,
              float i_Duration, Object* i_Owner)
{
    return make(TweenProperty::Custom, TweenMotion::To, i_Owner, i_Duration, [&](TweenNode& n) {
        n.end = toVector(i_Target);
        // Wraps the colour getter so that the node deals only in Vector4. The function is moved
        // out of the maker's own parameter and so lives in the node's extras.
        n.extras->getter = [get = std::move(i_Getter)] { return toVector(get()); };
        n.extras->setter = [set = std::move(i_Setter)](const Vector4& i_V) { set(Color(i_V.x, i_V.y, i_V.z, i_V.w)); };
    });
}

Tween FloatTo(std::function<float()> i_Getter, std::function<void(float)> i_Setter, float i_Target,
              float i_Duration, Object* i_Owner)
{
    return make(TweenProperty::Number, TweenMotion::To, i_Owner, i_Duration, [&](TweenNode& n) {
        n.end = Vector4(i_Target, 0.0f, 0.0f, 0.0f);
        // Numbers keep their float functions as they are, with no Vector4 wrapper around each
        // call; only the goal is widened, into x.
        n.extras->getNumber = std::move(i_Getter);
        n.extras->setNumber = std::move(i_Setter);
    });
}

Tween FloatTo(float& io_Value, float i_Target, float i_Duration, Object* i_Owner)
{
    return make(TweenProperty::Field, TweenMotion::To, i_Owner, i_Duration, [&](TweenNode& n) {
        n.end = Vector4(i_Target, 0.0f, 0.0f, 0.0f);
        // Only the address is kept. The value is not read here, so a change made to the float
        // before the tween starts still counts as its starting point.
        n.field = &io_Value;
    });
}

Tween Vector2To(std::function<Vector2()> i_Getter, std::function<void(const Vector2&)> i_Setter,
                const Vector2& i_Target, float i_Duration, Object* i_Owner)
{
    return make(TweenProperty::Custom, TweenMotion::To, i_Owner, i_Duration, [&](TweenNode& n) {
        n.end = Vector4(i_Target, 0.0f, 0.0f);
        // The unused z and w are 0 in the getter's result as in the end value, and the setter
        // drops them again.
        n.extras->getter = [get = std::move(i_Getter)] { return Vector4(get(), 0.0f, 0.0f); };
        n.extras->setter = [set = std::move(i_Setter)](const Vector4& i_V) { set(Vector2(i_V)); };
    });
}

Tween ShakePosition(Transform& i_Transform, float i_Duration, const Vector3& i_Strength, float i_Vibrato,
                    float i_Randomness, bool i_FadeOut)
{
    return shake(TweenProperty::Position, i_Transform, i_Duration, i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
}

Tween ShakeScale(Transform& i_Transform, float i_Duration, const Vector3& i_Strength, float i_Vibrato,
                 float i_Randomness, bool i_FadeOut)
{
    return shake(TweenProperty::LocalScale, i_Transform, i_Duration, i_Strength, i_Vibrato, i_Randomness, i_FadeOut);
}

Tween PunchPosition(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, float i_Vibrato,
                    float i_Elasticity)
{
    return punch(TweenProperty::Position, i_Transform, i_Punch, i_Duration, i_Vibrato, i_Elasticity);
}

Tween PunchScale(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, float i_Vibrato,
                 float i_Elasticity)
{
    return punch(TweenProperty::LocalScale, i_Transform, i_Punch, i_Duration, i_Vibrato, i_Elasticity);
}

Tween Jump(Transform& i_Transform, const Vector3& i_Target, float i_Height, float i_Duration)
{
    return make(TweenProperty::Position, TweenMotion::Jump, &i_Transform, i_Duration, [&](TweenNode& n) {
        n.end = Vector4(i_Target, 0.0f);
        n.shape = i_Height;
    });
}

Sequence NewSequence()
{
    TweenSystem& system = tweens();
    const TweenId id = system.Create(TweenProperty::None, TweenMotion::To, nullptr, 0.0);
    // The node starts with no property, target or duration, and is marked as a sequence before the
    // handle exists, so items can only be added to a marked node.
    system.NodeOf(id).isSequence = true;
    return Sequence(id);
}

Tween DelayedCall(float i_Delay, std::function<void()> i_Callback)
{
    // A tween that animates nothing: the delay is its duration and the callback its completion.
    // With i_Delay 2 it runs for two seconds and then calls back.
    return make(TweenProperty::None, TweenMotion::To, nullptr, i_Delay, [&](TweenNode& n) {
        n.unscaled = true;
        n.extras->onComplete = std::move(i_Callback);
    });
}

int KillTweensOf(const Object& i_Target, bool i_Complete)
{
    return tweens().KillTweensOf(i_Target, i_Complete);
}

bool IsTweening(const Object& i_Target)
{
    return tweens().IsTweening(i_Target);
}

void SetCapacity(int i_Tweens, int i_Sequences)
{
    tweens().SetCapacity(i_Tweens, i_Sequences);
}

} // namespace engine::tween
