#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// A well-mixed value in [0, 1) for (seed, index): the shake's random choices
// are a function of its seed, so they need no storage and replay alike.
float hashUnit(std::uint32_t i_Seed, std::uint32_t i_Index)
{
    std::uint64_t x = (std::uint64_t(i_Seed) << 32) ^ i_Index;
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return float(x >> 40) / float(1u << 24);
}

int segmentCount(const TweenNode& i_Node)
{
    return std::max(2, int(std::lround(i_Node.vibrato * i_Node.duration)));
}

} // namespace

Vector3 ShakeOffset(const TweenNode& i_Node, float i_P)
{
    // Way points: 0, then each one roughly opposite the one before (turned by
    // up to `shape` degrees at random), then 0 again.
    const int segments = segmentCount(i_Node);
    const float x = std::clamp(i_P, 0.0f, 1.0f) * float(segments);
    const int k = std::min(int(x), segments - 1);
    const float spread = glm::radians(i_Node.shape);
    float angle = 0.0f;
    Vector3 points[2]{Vector3(0.0f), Vector3(0.0f)};
    for (int i = 1; i <= k + 1 && i < segments; ++i) {
        const float turn = (hashUnit(i_Node.seed, std::uint32_t(i)) * 2.0f - 1.0f) * spread;
        angle = i == 1 ? hashUnit(i_Node.seed, 0u) * 2.0f * kPi : angle + kPi + turn;
        if (i >= k) {
            const float depth = hashUnit(i_Node.seed, std::uint32_t(i) + 0x10000u) * 2.0f - 1.0f;
            const float decay = i_Node.fadeOut ? float(segments - i) / float(segments) : 1.0f;
            points[i - k] = Vector3(i_Node.strength) * Vector3(std::cos(angle), std::sin(angle), depth) * decay;
        }
    }
    return glm::mix(points[0], points[1], x - float(k));
}

Vector3 PunchOffset(const TweenNode& i_Node, float i_P)
{
    const float p = std::clamp(i_P, 0.0f, 1.0f);
    const float oscillations = std::max(1.0f, i_Node.vibrato * float(i_Node.duration));
    float wave = std::sin(2.0f * kPi * oscillations * p);
    if (wave < 0.0f) {
        wave *= std::clamp(i_Node.shape, 0.0f, 1.0f);
    }
    return Vector3(i_Node.strength) * wave * (1.0f - p);
}

float JumpHeight(const TweenNode& i_Node, float i_P)
{
    const float p = std::clamp(i_P, 0.0f, 1.0f);
    return i_Node.shape * 4.0f * p * (1.0f - p);
}

} // namespace engine::detail
