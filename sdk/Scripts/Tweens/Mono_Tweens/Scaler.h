#pragma once

#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Scales its object evenly to a size; with m_ForceStartScale every enabling
// first jumps to m_StartScale, with m_AutoScale it then scales to m_Scale.
class Scaler : public engine::Component {
public:
    float m_Delay = 0.0f;
    float m_Duration = 0.0f;
    bool m_AutoScale = false;
    float m_Scale = 0.0f;
    bool m_ForceStartScale = false;
    engine::Vector3 m_StartScale{0.0f};
    engine::Ease m_Ease = engine::Ease::Unset;
    engine::CallbackList<> OnComplete;
    engine::Tween m_Tween;

    void Scale(float i_Scale);
    // Pops up from nothing.
    void ScaleFromZero(float i_Scale);

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }
};

} // namespace QuillfenSDK
