#include "sdk/Scripts/Other/AnimationEventListener.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace QuillfenSDK {

void AnimationEventListener::OnEnable()
{
    if (auto* animator = GetComponent<engine::Animator>()) {
        m_Subscription = animator->m_OnEvent.Subscribe(this, &AnimationEventListener::onAnimatorEvent);
    }
}

void AnimationEventListener::onAnimatorEvent(std::string i_Name)
{
    // A clip event calls the operation it names, as its author wrote it.
    if (i_Name == "AnimationEvent") {
        AnimationEvent();
    }
}

} // namespace QuillfenSDK
