#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenSDK {

// Moves a user-interface rectangle's anchored position, on enable when
// m_Auto says so, or when told to.
class RectTransformAnchoredPositionSetter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Target;
    bool m_Auto = false;
    engine::Vector2 m_Position{0.0f};

    void Set() { Set(m_Position); }
    void Set(engine::Vector2 i_Position)
    {
        if (m_Target) {
            m_Target->anchoredPosition = i_Position;
        }
    }

protected:
    void OnEnable() override
    {
        if (m_Auto) {
            Set();
        }
    }
};

} // namespace QuillfenSDK
