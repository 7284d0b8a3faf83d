#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <limits>
#include <type_traits>
#include <vector>

namespace QuillfenSDK::PositionQueries {

// World position of a listed scene object, transform or component.
inline engine::Vector3 WorldPositionOf(const engine::SceneObject& i_Object) { return i_Object.GetTransform().GetPosition(); }
inline engine::Vector3 WorldPositionOf(const engine::Transform& i_Transform) { return i_Transform.GetPosition(); }
template <class T>
    requires(std::is_base_of_v<engine::Component, T> && !std::is_same_v<T, engine::Transform>)
engine::Vector3 WorldPositionOf(const T& i_Component)
{
    return i_Component.GetTransform().GetPosition();
}

// The set entry nearest to i_Origin by squared 3D distance, other than
// i_Exclude. The best starts at the largest finite float and is replaced
// only by a strictly smaller distance, so ties go to the earlier entry.
template <class T>
engine::Ref<T> FindClosest(const std::vector<engine::Ref<T>>& i_Items, const engine::Vector3& i_Origin,
                           const engine::Ref<T>& i_Exclude = {})
{
    float best = std::numeric_limits<float>::max();
    engine::Ref<T> result;
    for (const engine::Ref<T>& item : i_Items) {
        if (!item || (i_Exclude && item == i_Exclude)) {
            continue;
        }
        const float distance = engine::math::SqrDistance(WorldPositionOf(*item), i_Origin);
        if (distance < best) {
            best = distance;
            result = item;
        }
    }
    return result;
}

// The mean world position of the set entries; (0,0,0) and false when there
// is none. Destroyed entries are left out of the mean rather than counted as
// the origin, which would pull the centre towards it.
template <class T>
bool GetMeanPosition(const std::vector<engine::Ref<T>>& i_Items, engine::Vector3& o_Center)
{
    engine::Vector3 sum{0.0f};
    int count = 0;
    for (const engine::Ref<T>& item : i_Items) {
        if (item) {
            sum += WorldPositionOf(*item);
            ++count;
        }
    }
    o_Center = count > 0 ? sum / static_cast<float>(count) : engine::Vector3{0.0f};
    return count > 0;
}

} // namespace QuillfenSDK::PositionQueries
