#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <type_traits>

namespace QuillfenSDK {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The descendant named i_Name (a direct child may also be given as a
    // slash-separated path), breadth first at each level: the direct
    // children are searched before any grandchild. None without a parent.
    static engine::Transform* FindDeepChild(engine::Transform* i_Parent, const std::string& i_Name);

    // The found child's scene object, or its component T; a miss is
    // reported to the engine's fault log and gives none.
    template <class T>
    static T* FindDeepChild(engine::Transform* i_Parent, const std::string& i_Name)
    {
        T* result = nullptr;
        if (engine::Transform* found = FindDeepChild(i_Parent, i_Name)) {
            if constexpr (std::is_same_v<T, engine::SceneObject>) {
                result = &found->GetSceneObject();
            } else {
                result = found->GetSceneObject().template GetComponent<T>();
            }
        }
        if (!result) {
            reportMiss(i_Parent, i_Name);
        }
        return result;
    }

private:
    static void reportMiss(const engine::Transform* i_Parent, const std::string& i_Name);
};

class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    static void SetInactive(engine::SceneObject& i_SceneObject, bool i_Inactive);
};

class RayExtensions {
public:
    RayExtensions() = delete;

    // The closest point to i_Point on the ray from i_Origin along the unit
    // i_Direction, never behind the origin; z is 0.
    static engine::Vector3 GetClosestPointOnRay(engine::Vector2 i_Origin, engine::Vector2 i_Direction,
                                                engine::Vector2 i_Point);
};

} // namespace QuillfenSDK
