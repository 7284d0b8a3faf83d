#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Hands out a uniform random integer from m_MinValue up to but excluding
// m_MaxValue (m_MinValue for an empty range), on the engine's shared
// random numbers.
class IntRandomizer : public engine::Component {
public:
    int m_MinValue = 0;
    int m_MaxValue = 0;
    bool m_Auto = false;
    float m_Delay = 0.0f;
    engine::CallbackList<int> m_OnRandomized;

    void Randomize();

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
