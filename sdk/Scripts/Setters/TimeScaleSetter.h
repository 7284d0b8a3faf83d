#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuillfenSDK {

// Changes the game clock's time scale, at once or gradually. The gradual
// change runs on real time: on game time a change towards 0 would slow
// itself down and one starting from 0 would never move. A disabled setter
// always leaves the game at normal speed.
class TimeScaleSetter : public engine::Component {
public:
    float m_TargetTimeScale = 0.0f;
    bool m_UseTween = true;
    float m_TransitionDuration = 0.2f;

    void Apply() { changeTo(m_TargetTimeScale); }
    void Revert() { changeTo(1.0f); }
    void InstantRevert();

protected:
    void OnDisable() override { InstantRevert(); }

private:
    void changeTo(float i_TimeScale);

    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
