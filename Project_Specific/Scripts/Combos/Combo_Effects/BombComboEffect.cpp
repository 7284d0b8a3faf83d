/*
 * Runs a shake and a linear swell of the visual side by side, then collects around the ball and
 * swaps it for particles. Both tweens start at time 0 of the sequence from restartSequence, and
 * that sequence's completion is what calls explode.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/BombComboEffect.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

void BombComboEffect::StartSequence()
{
    engine::Sequence& sequence = restartSequence();
    sequence.Insert(0.0, shakeVisual());
    sequence.Insert(0.0, engine::tween::ScaleLocal(visual().GetTransform(), engine::Vector3(m_ExplosionRelativeScale),
                                                   m_ShakeDuration)
                             .SetRelative()
                             .SetEase(engine::Ease::Linear));
    sequence.OnComplete([this] { explode(); });
}

void BombComboEffect::explode()
{
    // One position serves both the collection and the particles, so they share a centre.
    const engine::Vector3 centre = GetTransform().GetPosition();
    allCollectables().CollectAllItemsInRadius(engine::Vector2(centre), m_ExplosionRadius);
    // The particles outlive the ball by a moment; they stay with its level.
    engine::Transform* level = GetTransform().GetParent();
    // A ball without a parent passes nullptr as the particles' parent.
    GetScene().Instantiate(RequiredReference(m_ExplosionParticles, *this, "m_ExplosionParticles"), centre,
                           engine::math::kIdentity, level ? &level->GetSceneObject() : nullptr);
    GetScene().Destroy(GetSceneObject());
}

} // namespace QuillfenSDK::BrindleLink
