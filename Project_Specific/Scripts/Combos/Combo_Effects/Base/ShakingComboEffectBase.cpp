/*
 * Supplies derived combo effects with a fresh sequence, the shake tween to put in it and checked
 * access to the references they need.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/Base/ShakingComboEffectBase.h"

#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

engine::Sequence& ShakingComboEffectBase::restartSequence()
{
    // Stops the old sequence before its handle is overwritten, so two never run at once.
    m_Tween.Kill();
    m_Tween = engine::tween::NewSequence();
    // Returned by reference, so steps the caller appends go into the stored sequence that
    // OnDisable kills.
    return m_Tween;
}

engine::Tween ShakingComboEffectBase::shakeVisual() const
{
    return engine::tween::ShakePosition(visual().GetTransform(), m_ShakeDuration, engine::Vector3(m_ShakeStrength),
                                        static_cast<float>(m_ShakeVibrato), 90.0f, true);
}

engine::SceneObject& ShakingComboEffectBase::visual() const { return RequiredReference(m_Visual, *this, "m_Visual"); }

CollectableObjectRuntimeScriptableCollection& ShakingComboEffectBase::allCollectables() const
{
    return RequiredReference(m_AllCollectables, *this, "m_AllCollectables");
}

} // namespace QuillfenSDK::BrindleLink
