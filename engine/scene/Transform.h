#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

// Position, rotation and scale of a scene object, relative to its parent.
// Every scene object has exactly one, created with it. The world matrix, its
// inverse and the world rotation are cached until the transform or one of
// its ancestors changes, so placing many children of one parent, or reading
// a placement several times a frame, does not rebuild the chain of parents.
class Transform final : public Component {
public:
    Vector3 GetPosition() const;
    void SetPosition(const Vector3& i_Position);
    const Vector3& GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& i_Position)
    {
        m_LocalPosition = i_Position;
        invalidate();
    }

    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& i_Rotation);
    const Quaternion& GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& i_Rotation)
    {
        m_LocalRotation = i_Rotation;
        invalidate();
    }
    // Always inline, as a mover places many objects a frame: the values stay
    // in registers (left to itself the compiler calls it once the parent's
    // conversion is inline too).
    [[gnu::always_inline]] void SetPositionAndRotation(const Vector3& i_Position, const Quaternion& i_Rotation)
    {
        // Both local values first, then one drop of the caches below.
        if (m_Parent) {
            m_LocalPosition = throughMatrix(m_Parent->worldToLocal(), i_Position); // InverseTransformPoint
            m_LocalRotation = m_Parent->inverseRotation() * i_Rotation;
        } else {
            m_LocalPosition = i_Position;
            m_LocalRotation = i_Rotation;
        }
        invalidate();
    }
    // Asks the memory for what SetPositionAndRotation reads and writes, so a
    // mover can fetch many objects' while it works out their placements.
    void PrefetchPlacement() const { __builtin_prefetch(&m_Parent, 1); }
    // Turns by Euler angles in degrees, in the object's own space or in world space.
    void Rotate(const Vector3& i_EulerDegrees, bool i_InOwnSpace = true);

    const Vector3& GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& i_Scale)
    {
        m_LocalScale = i_Scale;
        invalidate();
    }
    Vector3 GetLossyScale() const;

    Vector3 GetForward() const;
    Vector3 GetUp() const;
    Vector3 GetRight() const;

    const Matrix4& GetLocalToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& i_Point) const;
    Vector3 InverseTransformPoint(const Vector3& i_Point) const;

    Transform* GetParent() const { return m_Parent; }
    // Moves the object under a new parent (null: to the scene root). With
    // i_WorldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* i_Parent, bool i_WorldPositionStays = true);
    std::size_t GetChildCount() const { return m_Children.size(); }
    Transform& GetChild(std::size_t i_Index) const { return *m_Children.at(i_Index); }
    const std::vector<Transform*>& GetChildren() const { return m_Children; }
    bool IsChildOf(const Transform& i_Ancestor) const;

    // Keeps the object unturned in the world at i_WorldOffset from its
    // parent's position, whatever the parent does: the world placement is
    // derived from the parent's when it is read, so following a parent that
    // moves every frame costs nothing until the object is drawn. Meanwhile
    // the local position and rotation are not used; the local scale applies
    // on top of the parent's. Released, the object stays where it was,
    // turned along with its parent from then on.
    void SetUpright(const Vector3& i_WorldOffset);
    void ReleaseUpright();
    bool IsUpright() const { return m_Upright; }

    // Position among the parent's children (or among the scene's roots).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t i_Index);
    void SetAsLastSibling();

private:
    friend class Scene;
    std::vector<Transform*>& siblings() const;
    // The inverses, cached: the look at the cache inline (a mover reads its
    // balls' parent's for every ball), the work out of line.
    const Matrix4& worldToLocal() const { return m_Cached & kInverseCached ? m_WorldInverse : cacheWorldToLocal(); }
    const Quaternion& inverseRotation() const
    {
        return m_Cached & kInverseRotationCached ? m_InverseWorldRotation : cacheInverseRotation();
    }
    const Matrix4& cacheWorldToLocal() const;
    const Quaternion& cacheInverseRotation() const;
    // i_Matrix * (i_Point, 1), summed in the order glm sums it, inline.
    static Vector3 throughMatrix(const Matrix4& i_Matrix, const Vector3& i_Point)
    {
        return Vector3((i_Matrix[0] * i_Point.x + i_Matrix[1] * i_Point.y) + (i_Matrix[2] * i_Point.z + i_Matrix[3] * 1.0f));
    }
    // Drops the cached world values here and below. A transform with nothing
    // cached has nothing cached below it either, so the walk stops there.
    void invalidate()
    {
        if (m_Cached != 0) {
            invalidateSubtree();
        }
    }
    void invalidateSubtree();

    enum : std::uint8_t { kWorldCached = 1, kInverseCached = 2, kRotationCached = 4, kInverseRotationCached = 8 };

    // What every placement reads and writes, together (40 bytes, so mostly
    // one cache line): the parent, the cache flags and the local values. Not
    // aligned to a line: that pads every object, and tweens of many
    // transforms then reach over more memory pages (about a sixth slower),
    // for no gain the mover's benchmark could tell from noise.
    Transform* m_Parent = nullptr;
    mutable std::uint8_t m_Cached = 0;
    bool m_Upright = false;
    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};
    Vector3 m_UprightOffset{0.0f};
    std::vector<Transform*> m_Children;
    mutable Quaternion m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Quaternion m_InverseWorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Matrix4 m_World{1.0f};
    mutable Matrix4 m_WorldInverse{1.0f};
};

} // namespace engine
