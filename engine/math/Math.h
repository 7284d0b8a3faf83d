#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstddef>
#include <string>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;

// Linear RGBA colour with float channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float i_R, float i_G, float i_B, float i_A = 1.0f) : r(i_R), g(i_G), b(i_B), a(i_A) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Inline: procedural art mixes colours per pixel.
inline Color Lerp(const Color& i_A, const Color& i_B, float i_T)
{
    return {i_A.r + (i_B.r - i_A.r) * i_T, i_A.g + (i_B.g - i_A.g) * i_T, i_A.b + (i_B.b - i_A.b) * i_T,
            i_A.a + (i_B.a - i_A.a) * i_T};
}

namespace math {

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
inline const Vector3 kForward{0.0f, 0.0f, 1.0f};
inline const Vector3 kUp{0.0f, 1.0f, 0.0f};
inline const Vector3 kRight{1.0f, 0.0f, 0.0f};

// The rotation that turns +z to i_Forward and +y as close to i_Up as possible.
// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& i_Forward, const Vector3& i_Up = kUp);

// Whether LookRotation(i_Forward, i_Up) is a turn about z: forward along +z,
// up in the xy plane (a ball on a flat track).
inline bool IsTurnAboutZ(const Vector3& i_Forward, const Vector3& i_Up)
{
    return i_Forward.x == 0.0f && i_Forward.y == 0.0f && i_Forward.z > 0.0f && i_Up.z == 0.0f;
}

// Such turns for i_Count ups at once, given one array per coordinate: the w
// and z components of LookRotation(+z, up), to the bit (x and y are 0). Over
// plain arrays, so the roots and divisions of several ups share instructions.
void TurnsAboutZ(std::size_t i_Count, const float* i_UpX, const float* i_UpY, float* o_W, float* o_Z);

// Rotation by Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(const Vector3& i_Degrees);

float Clamp01(float i_Value);
float InverseLerp(float i_A, float i_B, float i_Value);

// Squared 3D distance; 2D points take depth 0.
inline float SqrDistance(const Vector3& i_A, const Vector3& i_B)
{
    const Vector3 d = i_A - i_B;
    return glm::dot(d, d);
}

// Distance of a point from the segment from i_A to i_B; a segment of no
// length is its point. Inline: procedural art calls it per pixel.
inline float SegmentDistance(const Vector2& i_Point, const Vector2& i_A, const Vector2& i_B)
{
    const Vector2 along = i_B - i_A;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(i_Point - i_A, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(i_Point - (i_A + along * t));
}

} // namespace math

// Text forms, e.g. "(1.00, 2.00)" and "RGBA(1.000, 0.000, 0.000, 1.000)".
std::string ToString(const Vector2& i_Value);
std::string ToString(const Vector3& i_Value);
std::string ToString(const Color& i_Value);

} // namespace engine
