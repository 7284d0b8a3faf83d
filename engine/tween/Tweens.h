#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class Object;
class Transform;

// Making tweens. Every tween animates from the value its target has when the
// tween starts (after its delay, or when its sequence reaches it) to the
// given target value, over i_Duration seconds of game time with the default
// ease (OutQuad), once, unless its setters say otherwise. A new tween first
// moves in the tween system's next update, never inside the call that made
// it. Tweens of an engine object stop, without completing, once that object
// is destroyed. Negative or non-finite durations count as 0.
namespace tween {

Tween MovePosition(Transform& i_Transform, const Vector3& i_Target, float i_Duration);
Tween MoveLocalPosition(Transform& i_Transform, const Vector3& i_Target, float i_Duration);
Tween ScaleLocal(Transform& i_Transform, const Vector3& i_Target, float i_Duration);
// Rotations turn along the shorter arc (spherical interpolation).
Tween Rotate(Transform& i_Transform, const Quaternion& i_Target, float i_Duration);
Tween RotateLocal(Transform& i_Transform, const Quaternion& i_Target, float i_Duration);

// A colour, a number or a 2D vector through a getter and a setter (the
// user interface's tweens are built this way, see engine/ui/UITweens.h).
// With a target object the tween belongs to it (see SetTarget); the getter
// and setter are not called once it is destroyed.
Tween ColorTo(std::function<Color()> i_Getter, std::function<void(const Color&)> i_Setter, const Color& i_Target,
              float i_Duration, Object* i_Owner = nullptr);
Tween FloatTo(std::function<float()> i_Getter, std::function<void(float)> i_Setter, float i_Target,
              float i_Duration, Object* i_Owner = nullptr);
// A float written in place, without a getter and setter: the cheapest tween
// to run. The float must outlast the tween (a member of i_Owner, say).
Tween FloatTo(float& io_Value, float i_Target, float i_Duration, Object* i_Owner = nullptr);
Tween Vector2To(std::function<Vector2()> i_Getter, std::function<void(const Vector2&)> i_Setter,
                const Vector2& i_Target, float i_Duration, Object* i_Owner = nullptr);

// Shakes: the value jumps between random offsets of up to i_Strength on each
// axis, i_Vibrato times a second, each offset turned by up to i_Randomness
// degrees from the opposite of the one before; with i_FadeOut the offsets
// shrink towards the end. The shake ends where it began.
Tween ShakePosition(Transform& i_Transform, float i_Duration, const Vector3& i_Strength, float i_Vibrato = 10.0f,
                    float i_Randomness = 90.0f, bool i_FadeOut = true);
Tween ShakeScale(Transform& i_Transform, float i_Duration, const Vector3& i_Strength, float i_Vibrato = 10.0f,
                 float i_Randomness = 90.0f, bool i_FadeOut = true);
// Punches: the value swings out by i_Punch and back, i_Vibrato swings a
// second (at least one), dying away; i_Elasticity (0..1) is how far each
// swing goes past the start the other way. The punch ends where it began.
Tween PunchPosition(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, float i_Vibrato = 10.0f,
                    float i_Elasticity = 1.0f);
Tween PunchScale(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, float i_Vibrato = 10.0f,
                 float i_Elasticity = 1.0f);
// One hop of i_Height (world up) from where the object is to i_Target.
Tween Jump(Transform& i_Transform, const Vector3& i_Target, float i_Height, float i_Duration);

// An empty sequence (its default ease is Linear).
Sequence NewSequence();
// Calls i_Callback after i_Delay seconds of unscaled time (SetUpdate(false)
// for game time). Killing it first means it never runs.
Tween DelayedCall(float i_Delay, std::function<void()> i_Callback);

// See TweenSystem.
int KillTweensOf(const Object& i_Target, bool i_Complete = false);
bool IsTweening(const Object& i_Target);
void SetCapacity(int i_Tweens, int i_Sequences);

} // namespace tween
} // namespace engine
