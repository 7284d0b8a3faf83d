#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplineContainer.h"

namespace QuillfenSDK {

// Places its object at a fixed normalised position on a spline, facing
// along the spline's up vector with its up axis along the track.
class SplineStickerModule : public engine::Component {
public:
    engine::Ref<engine::SplineContainer> m_Spline;
    // Normalised position on the spline (0 to 1).
    float m_T = 0.0f;

    void Stick();

protected:
    void OnEnable() override { Stick(); }
};

} // namespace QuillfenSDK
