#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace engine {

namespace math {

namespace {

// LookRotation for forward +z and an up in the xy plane (a ball turning on a
// flat track): a turn about z by the angle from +y to the up, built from the
// half angle directly instead of through a 3D basis (two roots and one
// division instead of four of each). The quaternion that turns +y onto the
// unit up u is (1 + u.y, 0, 0, -u.x) normalised; near a half turn (u.y close
// to -1) the same rotation is written as (-u.x, 0, 0, 1 - u.y) normalised,
// which does not cancel. Empty when the up has no length.
std::optional<Quaternion> turnAboutZ(const Vector3& i_Up)
{
    const float length = std::sqrt(i_Up.x * i_Up.x + i_Up.y * i_Up.y);
    if (length < 1e-6f) {
        return std::nullopt;
    }
    // Scaled by the length: (length + up.y, -up.x) has the squared norm 2 length (length + up.y).
    if (i_Up.y >= 0.0f) {
        const float w = length + i_Up.y;
        const float scale = 1.0f / std::sqrt(2.0f * length * w);
        return Quaternion(w * scale, 0.0f, 0.0f, -i_Up.x * scale);
    }
    const float z = length - i_Up.y;
    const float scale = 1.0f / std::sqrt(2.0f * length * z);
    return Quaternion(-i_Up.x * scale, 0.0f, 0.0f, z * scale);
}

} // namespace

Quaternion LookRotation(const Vector3& i_Forward, const Vector3& i_Up)
{
    if (i_Forward.x == 0.0f && i_Forward.y == 0.0f && i_Forward.z > 0.0f && i_Up.z == 0.0f) {
        if (const auto turn = turnAboutZ(i_Up)) {
            return *turn;
        }
    }
    const float length = glm::length(i_Forward);
    if (length < 1e-6f) {
        return kIdentity;
    }
    const Vector3 forward = i_Forward / length;
    Vector3 right = glm::cross(i_Up, forward);
    if (glm::length(right) < 1e-6f) {
        // Up parallel to forward: pick any perpendicular right.
        right = glm::cross(std::abs(forward.y) < 0.99f ? kUp : kRight, forward);
    }
    right = glm::normalize(right);
    const Vector3 up = glm::cross(forward, right);
    const glm::mat3 basis(right, up, forward);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Euler(const Vector3& i_Degrees)
{
    const Vector3 r = glm::radians(i_Degrees);
    const Quaternion qx = glm::angleAxis(r.x, kRight);
    const Quaternion qy = glm::angleAxis(r.y, kUp);
    const Quaternion qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

float Clamp01(float i_Value)
{
    return std::clamp(i_Value, 0.0f, 1.0f);
}

float InverseLerp(float i_A, float i_B, float i_Value)
{
    if (i_A == i_B) {
        return 0.0f;
    }
    return Clamp01((i_Value - i_A) / (i_B - i_A));
}

} // namespace math

std::string ToString(const Vector2& i_Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", i_Value.x, i_Value.y);
    return text;
}

std::string ToString(const Vector3& i_Value)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", i_Value.x, i_Value.y, i_Value.z);
    return text;
}

std::string ToString(const Color& i_Value)
{
    char text[96];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", i_Value.r, i_Value.g, i_Value.b, i_Value.a);
    return text;
}

} // namespace engine
