#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace math {

namespace {

// LookRotation for forward +z and an up in the xy plane: a turn about z by
// the angle from +y to the up, built from the half angle directly instead of
// through a 3D basis (two roots and one division instead of four of each).
// The quaternion that turns +y onto the unit up u is (1 + u.y, 0, 0, -u.x)
// normalised; near a half turn (u.y close to -1) the same rotation is written
// as (-u.x, 0, 0, 1 - u.y) normalised, which does not cancel. Scaled by the
// up's length l: (l + |u.y|, -u.x) has the squared norm 2 l (l + |u.y|). An up
// without length gives the identity, as the basis does. Selects instead of
// branches, so a loop of these vectorises.
inline void turnAboutZ(float i_UpX, float i_UpY, float& o_W, float& o_Z)
{
    const float length = std::sqrt(i_UpX * i_UpX + i_UpY * i_UpY);
    const float along = length + std::abs(i_UpY);
    const float scale = 1.0f / std::sqrt(2.0f * length * along);
    const float lengthwise = along * scale;
    const float across = -i_UpX * scale;
    const bool upper = i_UpY >= 0.0f;
    const bool directed = !(length < 1e-6f);
    o_W = !directed ? 1.0f : upper ? lengthwise : across;
    o_Z = !directed ? 0.0f : upper ? across : lengthwise;
}

} // namespace

void TurnsAboutZ(std::size_t i_Count, const float* __restrict i_UpX, const float* __restrict i_UpY,
                 float* __restrict o_W, float* __restrict o_Z)
{
    // Whole groups of four first: the compiler vectorises a loop whose count
    // it knows to be one, and the rest is done one by one.
    const std::size_t whole = i_Count & ~std::size_t(3);
    for (std::size_t i = 0; i < whole; ++i) {
        turnAboutZ(i_UpX[i], i_UpY[i], o_W[i], o_Z[i]);
    }
    for (std::size_t i = whole; i < i_Count; ++i) {
        turnAboutZ(i_UpX[i], i_UpY[i], o_W[i], o_Z[i]);
    }
}

Quaternion LookRotation(const Vector3& i_Forward, const Vector3& i_Up)
{
    if (IsTurnAboutZ(i_Forward, i_Up)) {
        float w = 1.0f;
        float z = 0.0f;
        turnAboutZ(i_Up.x, i_Up.y, w, z);
        return Quaternion(w, 0.0f, 0.0f, z);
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
