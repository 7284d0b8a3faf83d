/*
 * Compares squared distances, which avoids a square root; a position exactly at the reach still
 * counts as close enough.
 */
#include "Project_Specific/Scripts/Other/DistanceChecker.h"

#include "engine/scene/Transform.h"

namespace QuillfenSDK::BrindleLink {

void DistanceChecker::Check(engine::Ref<TypeBase>, engine::Vector3 i_Position)
{
    if (engine::math::SqrDistance(GetTransform().GetPosition(), i_Position) <= m_DistanceSqr) {
        m_OnCloseEnough.Invoke();
    }
}

} // namespace QuillfenSDK::BrindleLink
