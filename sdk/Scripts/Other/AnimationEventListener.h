#pragma once

#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>

namespace QuillfenSDK {

// Turns an animation clip's event named "AnimationEvent" on the animator of
// its own scene object into the invocation of OnAnimationEvent.
class AnimationEventListener : public engine::Component {
public:
    engine::CallbackList<> OnAnimationEvent;

    void AnimationEvent() { OnAnimationEvent.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_Subscription.Reset(); }

private:
    void onAnimatorEvent(std::string i_Name);

    engine::Subscription m_Subscription;
};

} // namespace QuillfenSDK
