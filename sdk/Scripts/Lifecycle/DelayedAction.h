#pragma once

#include "sdk/Scripts/Lifecycle/Base/ScheduledAction.h"

namespace QuillfenSDK {

// Invokes its callbacks after a delay of unscaled time. Only the latest
// scheduled call is remembered: an earlier one still fires, and Cancel or a
// disable stops only the latest.
class DelayedAction : public engine::Component {
public:
    bool m_AutoCall = false;
    float m_Delay = 0.0f;
    engine::CallbackList<> m_Action;

    void Act(float i_Delay) { m_Tween = ScheduleAction(*this, i_Delay, m_Action); }
    void Cancel() { m_Tween.Kill(); }

protected:
    void OnEnable() override
    {
        if (m_AutoCall) {
            Act(m_Delay);
        }
    }
    void OnDisable() override { Cancel(); }

private:
    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
