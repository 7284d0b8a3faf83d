/*
 * Maps linear progress to eased progress and converts eases to and from their names. Most families
 * are written once as an In curve, from which out and inOut derive the other two by mirroring; for
 * bounce the Out curve is the base instead. EvaluateEase clamps progress first, and the curves
 * rely on that.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

constexpr float kPiF = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// Halving in inOut would also halve the dip below 0, so InOutBack takes a larger constant: its In
// curve dips to about -0.2, which becomes -0.1, the same depth as plain InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own lowest point. They meet at 1: at t =
// 1/2.75 the first gives 1, and the second gives 0.25 + 0.75.
float outBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Builds InOut from In: the first half is In compressed, the second its mirror.
template <class F>
float inOut(F i_In, float t)
{
    // The halves meet at 0.5 because i_In(1) is 1. With inQuad, t = 0.75 gives 1 - 0.25 * 0.5 =
    // 0.875.
    return t < 0.5f ? i_In(2.0f * t) * 0.5f : 1.0f - i_In(2.0f - 2.0f * t) * 0.5f;
}

// Plays the In curve backwards and upside down: with inQuad, t = 0.25 gives 1 - 0.5625 = 0.4375.
template <class F>
float out(F i_In, float t)
{
    return 1.0f - i_In(1.0f - t);
}

float inSine(float t) { return 1.0f - std::cos(t * kPiF * 0.5f); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
// The power alone would give about 0.001 at t = 0, so the start is set to exactly 0.
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Needs t no greater than 1, or the square root yields NaN.
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float inBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1.0f) * t - kBackInOut); }
float inElastic(float t)
{
    // The ends are returned exactly, as the formula gives about -0.0005 at t = 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float period = 0.3f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPiF) / period);
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

struct EaseEntry {
    Ease ease;
    const char* name;
};

// A new ease needs an entry here and a higher count. A count above the number of entries leaves
// null names, which TryParseEase would hand to strcmp.
constexpr std::array<EaseEntry, 32> kNames{{
    {Ease::Unset, "Unset"},
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

} // namespace

float EvaluateEase(Ease i_Ease, float i_T)
{
    const float t = i_T <= 0.0f ? 0.0f : (i_T >= 1.0f ? 1.0f : i_T);
    switch (i_Ease) {
    // Recurses once only, because kDefaultEase is itself a real curve; making it Unset would
    // recurse without end.
    case Ease::Unset: return EvaluateEase(kDefaultEase, t);
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return out(inSine, t);
    case Ease::InOutSine: return inOut(inSine, t);
    case Ease::InQuad: return inQuad(t);
    case Ease::OutQuad: return out(inQuad, t);
    case Ease::InOutQuad: return inOut(inQuad, t);
    case Ease::InCubic: return inCubic(t);
    case Ease::OutCubic: return out(inCubic, t);
    case Ease::InOutCubic: return inOut(inCubic, t);
    case Ease::InQuart: return inQuart(t);
    case Ease::OutQuart: return out(inQuart, t);
    case Ease::InOutQuart: return inOut(inQuart, t);
    case Ease::InQuint: return inQuint(t);
    case Ease::OutQuint: return out(inQuint, t);
    case Ease::InOutQuint: return inOut(inQuint, t);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : out(inExpo, t);
    case Ease::InOutExpo: return inOut(inExpo, t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return out(inCirc, t);
    case Ease::InOutCirc: return inOut(inCirc, t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return out(inBack, t);
    case Ease::InOutBack: return inOut(inBackInOut, t);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return out(inElastic, t);
    case Ease::InOutElastic: return inOut(inElastic, t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOut(inBounce, t);
    }
    return t;
}

const char* EaseName(Ease i_Ease)
{
    for (const auto& entry : kNames) {
        if (entry.ease == i_Ease) {
            return entry.name;
        }
    }
    return "";
}

// Matches the whole name, case included, and leaves o_Ease untouched when nothing matches. i_Name
// must not be null.
bool TryParseEase(const char* i_Name, Ease& o_Ease)
{
    for (const auto& entry : kNames) {
        if (std::strcmp(entry.name, i_Name) == 0) {
            o_Ease = entry.ease;
            return true;
        }
    }
    return false;
}

} // namespace engine
