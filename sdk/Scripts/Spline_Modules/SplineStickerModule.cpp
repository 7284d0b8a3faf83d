/*
 * Poses the object from one spline sample each time Stick runs; without a spline or a valid sample
 * the transform stays unchanged.
 */
#include "sdk/Scripts/Spline_Modules/SplineStickerModule.h"

#include "engine/scene/Transform.h"

namespace QuillfenSDK {

void SplineStickerModule::Stick()
{
    engine::Vector3 position;
    engine::Vector3 tangent;
    engine::Vector3 up;
    if (m_Spline && m_Spline->Evaluate(m_T, position, tangent, up)) {
        GetTransform().SetPositionAndRotation(position, engine::math::LookRotation(up, tangent));
    }
}

} // namespace QuillfenSDK
