/*
 * Throws a bomb at the pressed spot and collects the balls chosen at the press when it lands.
 * Select subscribes Use to the mouse press; Use gathers the targets and hands them to throwBomb,
 * whose tween sequence moves and spins the bomb. Completion of that sequence calls land, and land
 * ends in BoostBase::Use, which spends the use and deselects.
 */
#include "Project_Specific/Scripts/Boosts/BombBoost.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <cmath>
#include <memory>

namespace QuillfenSDK::BrindleLink {

namespace {

// Uniform over the unit sphere: a uniform height and a uniform turn about it.
engine::Vector3 randomAxis(engine::Random& io_Random)
{
    const float z = io_Random.Range(-1.0f, 1.0f);
    const float turn = io_Random.Range(0.0f, 2.0f * engine::kPi);
    // Radius of the circle at height z, which gives the axis length 1: z = 0.6 gives 0.8. The max
    // keeps rounding from passing a negative number to sqrt.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

} // namespace

void BombBoost::Select()
{
    BoostBase::Select();
    m_OnMouseDown = RequiredReference(m_MouseDownEvent, *this, "m_MouseDownEvent").Subscribe(this, &BombBoost::Use);
}

void BombBoost::Deselect()
{
    BoostBase::Deselect();
    // Also covers a boost cancelled before any throw, which would otherwise still react to the
    // next press.
    m_OnMouseDown.Reset();
}

void BombBoost::Use()
{
    const engine::Vector2 spot = RequiredReference(m_MouseWorldPosition, *this, "m_MouseWorldPosition").GetValue();
    std::vector<engine::Ref<CollectableObject>> targets;
    if (!RequiredReference(m_CollectableObjects, *this, "m_CollectableObjects").GetCollectablesInRadius(spot, m_EffectRadius, targets)) {
        // With no ball in reach the selection and the subscription both stay, so the player can
        // press again and no use is lost.
        return;
    }
    IsEffectActive = true;
    // Dropped before the throw, so another press during the flight cannot throw a second bomb.
    m_OnMouseDown.Reset();
    OnUseInitiated.Invoke();
    throwBomb({spot.x, spot.y, 0.0f}, std::move(targets));
}

void BombBoost::throwBomb(const engine::Vector3& i_Target, std::vector<engine::Ref<CollectableObject>> i_Targets)
{
    engine::Engine& engine = engine::Engine::Current();
    const engine::Transform& spawn =
        RequiredReference(RequiredReference(m_BoostSpawnPoint, *this, "m_BoostSpawnPoint").GetValue(), *this, "m_BoostSpawnPoint.Value");
    engine::Transform& level =
        RequiredReference(RequiredReference(LevelTransform, *this, "LevelTransform").GetValue(), *this, "LevelTransform.Value");
    engine::SceneObject& bomb = engine.GetScene().Instantiate(RequiredReference(m_BombTemplate, *this, "m_BombTemplate"),
                                                              spawn.GetPosition(), spawn.GetRotation(), &level.GetSceneObject());

    engine::Sequence flight = engine::tween::NewSequence();
    flight.Append(engine::tween::Jump(bomb.GetTransform(), i_Target + m_DestinationOffset, m_JumpPower, m_JumpDuration)
                      .SetEase(engine::Ease::Linear));
    // Drawn once per throw and captured by value, so the bomb keeps one spin axis for the whole
    // flight.
    const engine::Vector3 axis = randomAxis(engine.GetRandom());
    engine::Ref<engine::SceneObject> thrown(bomb);
    // Each update turns by a larger angle than the last, so the spin speeds up in flight.
    flight.OnUpdate([this, thrown, axis, angle = 0.0f]() mutable {
        if (thrown) {
            engine::Transform& transform = thrown->GetTransform();
            transform.SetLocalRotation(transform.GetLocalRotation() * glm::angleAxis(glm::radians(angle), axis));
        }
        // Increased after the turn, so the first update turns by 0. At a speed of 360 and updates
        // of 0.1 s the turns are 0, 36 and 72 degrees.
        angle += engine::Engine::Current().GetClock().GetUnscaledDeltaTime() * m_RotationSpeed;
    });
    // Shared ownership keeps the list alive after this method returns, and lets the callback pass
    // it to land as a mutable reference.
    auto targets = std::make_shared<std::vector<engine::Ref<CollectableObject>>>(std::move(i_Targets));
    flight.OnComplete([this, thrown, targets] {
        if (thrown) {
            engine::Engine::Current().GetScene().Destroy(*thrown);
        }
        land(*targets);
    });
    // An unloaded boost takes its flight with it.
    flight.SetTarget(*this);
}

void BombBoost::land(std::vector<engine::Ref<CollectableObject>>& io_Targets)
{
    for (const auto& target : io_Targets) {
        // The targets were fixed at the press, so a ball may have gone during the flight; it is
        // skipped.
        if (target) {
            target->Collect();
        }
    }
    // The qualified name matters: a plain Use() would call the override and treat the landing as
    // another press.
    BoostBase::Use();
}

} // namespace QuillfenSDK::BrindleLink
