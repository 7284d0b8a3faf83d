#pragma once

#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK {

// Invokes io_Action after i_Delay seconds of unscaled time, so a paused or
// slowed game clock does not hold it back. The call belongs to i_Owner: it
// never runs once the owner is destroyed, and the list is reached only then.
inline engine::Tween ScheduleAction(engine::Component& i_Owner, float i_Delay, engine::CallbackList<>& io_Action)
{
    engine::CallbackList<>* action = &io_Action;
    return engine::tween::DelayedCall(i_Delay, [action] { action->Invoke(); }).SetTarget(i_Owner);
}

// What OnCreatedAction and OnStartedAction share: at their moment they act
// once, at once or after a delay that a disable cancels for good.
class OneMomentActionBase : public engine::Component {
public:
    bool m_UseDelay = false;
    float m_Delay = 0.0f;
    engine::CallbackList<> m_Action;

protected:
    void act()
    {
        if (!m_UseDelay) {
            m_Action.Invoke();
            return;
        }
        m_Tween.Kill();
        m_Tween = ScheduleAction(*this, m_Delay, m_Action);
    }
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::Tween m_Tween;
};

} // namespace QuillfenSDK
