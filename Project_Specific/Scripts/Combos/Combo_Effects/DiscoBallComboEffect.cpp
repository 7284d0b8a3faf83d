/*
 * Turns one trigger into a timed volley. StartSequence settles the type and its targets, queues
 * every shot up front with growing delays, then hands over to two routines: one prunes shots whose
 * target has gone, the other waits for the volley to end, collects the type and destroys the
 * object. Both watch m_ProjectileTweens, whose index ties a shot to its target, projectile and
 * mark. m_EffectObjects separately records what shoot spawns, so OnDisable can destroy whatever is
 * left.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/DiscoBallComboEffect.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>

namespace QuillfenSDK::BrindleLink {

void DiscoBallComboEffect::StartSequence()
{
    auto& balls = RequiredReference(m_AllCollectables, *this, "m_AllCollectables");
    m_TargetType = chooseTargetType();
    // A null type gives an empty list, so it takes the same early exit below as a type without
    // balls.
    m_TargetCollectables = m_TargetType ? balls.GetAllCollectablesOfType(m_TargetType) : std::vector<engine::Ref<CollectableObject>>{};
    if (m_TargetCollectables.empty()) {
        GetScene().Destroy(GetSceneObject());
        return;
    }
    if (m_HighlightTypeEvent) {
        m_HighlightTypeEvent->Raise(m_TargetType);
    }
    // Ends any earlier run before new shots are pushed, since the aligned lists must start empty
    // together. killTweens does not touch the highlights, hence the separate clear.
    killTweens();
    m_ProjectileHighlights.clear();
    for (std::size_t i = 0; i < m_TargetCollectables.size(); ++i) {
        shoot(i);
    }
    // The shots must exist first: with no active projectile tween both routines leave their loops
    // at once.
    StartRoutine(tryKillExtraProjectileTweens());
    StartRoutine(checkForProjectileTweensCompleted());
}

// The unachieved goal whose type has the most balls it still needs on the
// board (the earlier goal on a tie); the most numerous type when no goal can
// be helped.
engine::Ref<TypeBase> DiscoBallComboEffect::chooseTargetType() const
{
    const auto& balls = *m_AllCollectables;
    engine::Ref<TypeBase> best;
    int bestScore = 0;
    for (const auto& goal : RequiredReference(m_LevelGoals, *this, "m_LevelGoals").CopyItems(false)) {
        const int required = goal ? goal->GetRequiredAmount().GetValue() : 0;
        if (required <= 0) {
            continue;
        }
        const engine::Ref<TypeBase> type(goal->GetType());
        // Capped by both need and supply. With 12 needed and 5 on the board the score is 5; with 4
        // needed and 9 on the board it is 4, so the first goal wins.
        const int score = std::min(required, balls.GetCountOfTypes(type));
        if (score > bestScore) {
            best = type;
            bestScore = score;
        }
    }
    return bestScore > 0 ? best : balls.GetTypeOfLargestAmount();
}

void DiscoBallComboEffect::shoot(std::size_t i_Index)
{
    const engine::Vector3 target = m_TargetCollectables[i_Index]->GetTransform().GetPosition();
    const engine::Vector3 origin = GetTransform().GetPosition();
    engine::Scene& scene = GetScene();

    engine::SceneObject& projectile =
        scene.Instantiate(RequiredReference(m_TrailTemplate, *this, "m_TrailTemplate"), origin, engine::math::kIdentity);
    m_Projectiles.emplace_back(projectile.GetTransform());
    m_EffectObjects.emplace_back(projectile);

    engine::SceneObject& mark = scene.Instantiate(
        RequiredReference(m_CollectableHighlightTemplate, *this, "m_CollectableHighlightTemplate"), target, engine::math::kIdentity);
    mark.SetActive(false);
    m_ProjectileHighlights.emplace_back(mark);
    m_EffectObjects.emplace_back(mark);

    // Shots are spaced evenly: at the default interval of 0.1 the shot with index 3 starts after
    // 0.3 seconds, together with its punch, which lasts one interval.
    const float delay = static_cast<float>(i_Index) * m_ShootInterval;
    m_PunchTweens.push_back(
        engine::tween::PunchScale(GetTransform(), engine::Vector3(0.3f), m_ShootInterval, 10.0f, 1.0f).SetDelay(delay));

    // Flight time grows with distance, so speed stays constant: 10 units at the default speed of 5
    // take 2 seconds. Later shots may therefore land before earlier ones.
    const float flight = glm::distance(origin, target) / m_JumpSpeed;
    engine::Sequence shot = engine::tween::NewSequence();
    shot.Append(engine::tween::Jump(projectile.GetTransform(), target, 1.0f, flight).SetEase(engine::Ease::Linear));
    shot.InsertCallback(0.0, [this] { m_OnShoot.Invoke(); });
    // Held as a Ref and tested on landing, because the pruning routine may have destroyed the mark
    // by then.
    engine::Ref<engine::SceneObject> landedMark(mark);
    shot.SetDelay(delay).OnComplete([landedMark] {
        if (landedMark) {
            landedMark->SetActive(true);
        }
    });
    m_ProjectileTweens.push_back(shot);
}

bool DiscoBallComboEffect::isTargetGone(std::size_t i_Index) const
{
    // A deactivated ball counts as gone too, not just a destroyed one.
    const CollectableObject* target = m_TargetCollectables[i_Index].Get();
    return target == nullptr || !target->GetSceneObject().IsActiveInHierarchy();
}

bool DiscoBallComboEffect::isAnyProjectileTweenActive() const
{
    return std::ranges::any_of(m_ProjectileTweens, [](const engine::Tween& i_Tween) { return i_Tween.IsActive(); });
}

engine::Routine DiscoBallComboEffect::tryKillExtraProjectileTweens()
{
    while (isAnyProjectileTweenActive()) {
        for (std::size_t i = 0; i < m_ProjectileTweens.size(); ++i) {
            if (!isTargetGone(i)) {
                continue;
            }
            if (m_ProjectileTweens[i].IsActive()) {
                m_ProjectileTweens[i].Kill();
                // The entry is blanked rather than erased, so the indices of the other lists still
                // match.
                m_ProjectileTweens[i] = engine::Tween();
                if (m_Projectiles[i]) {
                    GetScene().Destroy(m_Projectiles[i]->GetSceneObject());
                }
            }
            // Outside the tween check, so a mark also goes when its ball vanishes after the
            // projectile has landed.
            if (m_ProjectileHighlights[i]) {
                GetScene().Destroy(*m_ProjectileHighlights[i]);
            }
        }
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine DiscoBallComboEffect::checkForProjectileTweensCompleted()
{
    while (isAnyProjectileTweenActive()) {
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForSecondsRealtime{kExplodeDelay};
    m_AllCollectables->CollectAllOfType(m_TargetType);
    m_OnExplode.Invoke();
    GetScene().Destroy(GetSceneObject());
}

void DiscoBallComboEffect::killTweens()
{
    // Leaves m_EffectObjects alone: objects already spawned stay listed there until OnDisable
    // destroys them.
    for (auto* tweens : {&m_PunchTweens, &m_ProjectileTweens}) {
        for (const engine::Tween& tween : *tweens) {
            tween.Kill();
        }
        tweens->clear();
    }
    StopAllRoutines();
    m_Projectiles.clear();
}

void DiscoBallComboEffect::OnDisable()
{
    killTweens();
    for (const auto& object : m_EffectObjects) {
        if (object) {
            GetScene().Destroy(*object);
        }
    }
    m_EffectObjects.clear();
}

} // namespace QuillfenSDK::BrindleLink
