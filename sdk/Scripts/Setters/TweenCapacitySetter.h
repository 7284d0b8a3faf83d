#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

// Readies the tween pool for that many tweens and sequences when created.
class TweenCapacitySetter : public engine::Component {
public:
    int m_MaxTweeners = 200;
    int m_MaxSequences = 50;

protected:
    void OnCreate() override { engine::tween::SetCapacity(m_MaxTweeners, m_MaxSequences); }
};

} // namespace QuillfenSDK
