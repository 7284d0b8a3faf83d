/*
 * Evaluates the spline in its own space, then carries all three results through one local-to-world
 * matrix.
 */
#include "engine/spline/SplineContainer.h"

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// With w = 0 the matrix's translation drops out. A scale of 2 makes a unit vector 2 long, so it is
// divided back to length 1.
Vector3 direction(const Matrix4& i_Matrix, const Vector3& i_Local)
{
    const Vector3 world = Vector3(i_Matrix * Vector4(i_Local, 0.0f));
    const float length = glm::length(world);
    return length > 1e-6f ? world / length : Vector3(0.0f);
}
} // namespace

bool SplineContainer::Evaluate(float i_T, Vector3& o_Position, Vector3& o_Tangent, Vector3& o_Up) const
{
    Vector3 position;
    Vector3 tangent;
    Vector3 up;
    if (!m_Spline.Evaluate(i_T, position, tangent, up)) {
        o_Position = o_Tangent = o_Up = Vector3(0.0f);
        return false;
    }
    const Matrix4 toWorld = GetTransform().GetLocalToWorldMatrix();
    o_Position = Vector3(toWorld * Vector4(position, 1.0f));
    o_Tangent = direction(toWorld, tangent);
    o_Up = direction(toWorld, up);
    return true;
}

} // namespace engine
