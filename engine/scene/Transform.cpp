/*
 * Derives world placement from local values and the chain of parents, and keeps the results until
 * something above or here changes. Getters fill the caches on demand, parents first; setters
 * convert world values into the parent's space, store them as local ones and drop the caches from
 * here down. An upright transform bypasses its local position and rotation. Reparenting and
 * reordering edit one sibling list, which belongs to the parent or, for a root, to the scene.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Scaling the rotation's columns gives translation * rotation * scale without multiplying three
// matrices.
Matrix4 trs(const Vector3& i_Position, const Quaternion& i_Rotation, const Vector3& i_Scale)
{
    Matrix4 m = glm::mat4_cast(i_Rotation);
    m[0] *= i_Scale.x;
    m[1] *= i_Scale.y;
    m[2] *= i_Scale.z;
    m[3] = Vector4(i_Position, 1.0f);
    return m;
}
} // namespace

void Transform::invalidateSubtree()
{
    m_Cached = 0;
    for (Transform* child : m_Children) {
        child->invalidate();
    }
}

const Matrix4& Transform::GetLocalToWorldMatrix() const
{
    if (!(m_Cached & kWorldCached)) {
        if (m_Upright && m_Parent) {
            // Reading the parent's matrix caches it, so its changes reach this one.
            const Vector3 origin(m_Parent->GetLocalToWorldMatrix()[3]);
            // The offset is added along world axes: a parent at (10, 0, 0) with offset (0, 2, 0)
            // gives (10, 2, 0) however the parent is turned.
            m_World = trs(origin + m_UprightOffset, math::kIdentity, m_Parent->GetLossyScale() * m_LocalScale);
        } else {
            const Matrix4 local = trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
            m_World = m_Parent ? m_Parent->GetLocalToWorldMatrix() * local : local;
        }
        m_Cached |= kWorldCached;
    }
    return m_World;
}

const Matrix4& Transform::cacheWorldToLocal() const
{
    // Reading the world matrix also sets its flag here and up the chain, so a later change above
    // reaches this inverse.
    m_WorldInverse = glm::inverse(GetLocalToWorldMatrix());
    m_Cached |= kInverseCached;
    return m_WorldInverse;
}

Vector3 Transform::GetPosition() const
{
    // The local position is not used while upright, so the answer comes from the matrix's
    // translation column.
    if (m_Upright && m_Parent) {
        return Vector3(GetLocalToWorldMatrix()[3]);
    }
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(const Vector3& i_Position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(i_Position) : i_Position);
}

Quaternion Transform::GetRotation() const
{
    // Cached at the root too: a cached child relies on its parent's flag to
    // hear of the parent's changes.
    if (!(m_Cached & kRotationCached)) {
        m_WorldRotation = m_Upright ? math::kIdentity : m_Parent ? m_Parent->GetRotation() * m_LocalRotation : m_LocalRotation;
        m_Cached |= kRotationCached;
    }
    return m_WorldRotation;
}

const Quaternion& Transform::cacheInverseRotation() const
{
    m_InverseWorldRotation = glm::inverse(GetRotation());
    m_Cached |= kInverseRotationCached;
    return m_InverseWorldRotation;
}

void Transform::SetRotation(const Quaternion& i_Rotation)
{
    // World rotation is parent * local, so the parent's inverse goes on the left to recover the
    // local one.
    SetLocalRotation(m_Parent ? m_Parent->inverseRotation() * i_Rotation : i_Rotation);
}

void Transform::Rotate(const Vector3& i_EulerDegrees, bool i_InOwnSpace)
{
    const Quaternion turn = math::Euler(i_EulerDegrees);
    if (i_InOwnSpace) {
        // A turn multiplied on the right is about the object's own axes; on the left, below, about
        // the world's.
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

Vector3 Transform::GetLossyScale() const
{
    // A plain product per axis that ignores rotations between the levels: parent (2, 1, 1) and
    // local (3, 1, 1) give (6, 1, 1) even when the child is turned. It is not cached, so each call
    // climbs to the root.
    return m_Parent ? m_Parent->GetLossyScale() * m_LocalScale : m_LocalScale;
}

Vector3 Transform::GetForward() const { return GetRotation() * math::kForward; }
Vector3 Transform::GetUp() const { return GetRotation() * math::kUp; }
Vector3 Transform::GetRight() const { return GetRotation() * math::kRight; }

Vector3 Transform::TransformPoint(const Vector3& i_Point) const
{
    return Vector3(GetLocalToWorldMatrix() * Vector4(i_Point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& i_Point) const
{
    return Vector3(worldToLocal() * Vector4(i_Point, 1.0f));
}

void Transform::SetUpright(const Vector3& i_WorldOffset)
{
    m_Upright = true;
    m_UprightOffset = i_WorldOffset;
    invalidateSubtree();
}

void Transform::ReleaseUpright()
{
    if (!m_Upright) {
        return;
    }
    // Read while still upright, because clearing the flag brings the unused local position back
    // into force.
    const Vector3 position = GetPosition();
    m_Upright = false;
    invalidateSubtree();
    SetPositionAndRotation(position, math::kIdentity);
}

bool Transform::IsChildOf(const Transform& i_Ancestor) const
{
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // parenting an object to itself.
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == &i_Ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<Transform*>& Transform::siblings() const
{
    return m_Parent ? m_Parent->m_Children : GetSceneObject().GetScene().m_Roots;
}

void Transform::SetParent(Transform* i_Parent, bool i_WorldPositionStays)
{
    if (i_Parent == m_Parent) {
        return;
    }
    // Both checks throw before anything changes, so a refused move leaves the hierarchy as it was.
    if (i_Parent && i_Parent->IsChildOf(*this)) {
        throw std::logic_error("cannot parent '" + GetSceneObject().GetName() + "' under its own descendant");
    }
    // A teardown frees what was under the object when it began, plus what is
    // made there meanwhile; a move in or out of it would free a live object
    // or keep a destroyed one.
    if (GetSceneObject().m_TearingDown || (i_Parent && i_Parent->GetSceneObject().m_TearingDown)) {
        throw std::logic_error("cannot move '" + GetSceneObject().GetPath() + "' into or out of an object being destroyed");
    }
    // World values depend on the parent, so they are taken before it is replaced.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();

    // siblings() follows m_Parent: this call yields the old list, and the one after the assignment
    // yields the new.
    std::erase(siblings(), this);
    m_Parent = i_Parent;
    siblings().push_back(this);
    invalidate();

    if (i_WorldPositionStays) {
        SetPositionAndRotation(position, rotation);
        const Vector3 parentScale = m_Parent ? m_Parent->GetLossyScale() : Vector3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3; where the parent's scale is
        // zero, the world value is kept to avoid dividing by it.
        SetLocalScale(Vector3(parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                              parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y,
                              parentScale.z != 0.0f ? scale.z / parentScale.z : scale.z));
    }
    // Active state depends on the ancestors, so it may differ under the new parent.
    GetSceneObject().GetScene().refreshSubtree(GetSceneObject());
}

std::size_t Transform::GetSiblingIndex() const
{
    const auto& list = siblings();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(std::size_t i_Index)
{
    auto& list = siblings();
    std::erase(list, this);
    // The index counts positions after removal: in A, B, C, moving A to 2 gives B, C, A. Larger
    // indices are clamped to the end.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(i_Index, list.size())), this);
}

void Transform::SetAsLastSibling()
{
    // The size is one past the last index once this transform is removed, and the clamp turns it
    // into the end.
    SetSiblingIndex(siblings().size());
}

} // namespace engine
