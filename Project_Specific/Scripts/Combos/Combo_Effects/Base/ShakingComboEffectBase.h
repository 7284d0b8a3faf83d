#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"

namespace QuillfenSDK::BrindleLink {

// What the rocket and bomb combo balls share: a picture that shakes before
// the effect goes off, the balls the effect collects, and one running
// sequence that a restart or a disable kills without completing it.
class ShakingComboEffectBase : public engine::Component {
public:
    engine::Ref<CollectableObjectRuntimeScriptableCollection> m_AllCollectables;
    engine::Ref<engine::SceneObject> m_Visual;
    float m_ShakeDuration = 1.0f;
    float m_ShakeStrength = 0.1f;
    int m_ShakeVibrato = 30;

    // Starts the effect; a second call restarts it from the beginning.
    virtual void StartSequence() = 0;

protected:
    void OnDisable() override { m_Tween.Kill(); }

    // Kills the running sequence (not completed) and starts an empty one.
    engine::Sequence& restartSequence();
    // The shake of the picture, fading out, with full randomness.
    engine::Tween shakeVisual() const;
    engine::SceneObject& visual() const;
    CollectableObjectRuntimeScriptableCollection& allCollectables() const;

private:
    engine::Sequence m_Tween;
};

} // namespace QuillfenSDK::BrindleLink
