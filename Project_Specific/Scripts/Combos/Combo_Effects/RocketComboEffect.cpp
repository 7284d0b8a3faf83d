/*
 * Builds one sequence holding the shake and the flights of all set rockets, and cleans up when it
 * completes. launch detaches each rocket while the sequence is being built, before any flight
 * begins, so destroying the ball no longer covers them. That is why both finish and OnDestroy go
 * through destroyRockets.
 */
#include "Project_Specific/Scripts/Combos/Combo_Effects/RocketComboEffect.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace QuillfenSDK::BrindleLink {

void RocketComboEffect::StartSequence()
{
    engine::Sequence& sequence = restartSequence();
    engine::Ref<engine::SceneObject> picture(visual());
    sequence.Append(shakeVisual().OnComplete([picture] {
        if (picture) {
            picture->SetActive(false);
        }
    }));
    for (const auto& rocket : m_Rockets) {
        if (rocket) {
            launch(sequence, *rocket);
        }
    }
    // Completion waits for the longest part: with the defaults a launched rocket ends at 0.8 + 1.5
    // = 2.3 seconds, even if the shake is shorter.
    sequence.OnComplete([this] { finish(); });
}

void RocketComboEffect::launch(engine::Sequence& io_Sequence, engine::Transform& i_Rocket)
{
    if (i_Rocket.GetChildCount() == 0) {
        throw engine::MissingReferenceError("'" + GetSceneObject().GetName() + "': rocket '" +
                                            i_Rocket.GetSceneObject().GetName() + "' has no flame child");
    }
    // Free of the combo ball from now on, but still in its level; a restart
    // finds it already detached.
    i_Rocket.SetParent(GetTransform().GetParent(), true);
    engine::Ref<engine::Transform> rocket(i_Rocket);
    engine::Ref<engine::SceneObject> flame(i_Rocket.GetChild(0).GetSceneObject());
    engine::Ref<CollectableObjectRuntimeScriptableCollection> balls(allCollectables());
    // The offset is fixed here, when the sequence is built, so turning the rocket later does not
    // bend its path. The defaults cover 15 units in 1.5 seconds, 10 units per second.
    engine::Tween move = engine::tween::MovePosition(i_Rocket, i_Rocket.GetUp() * m_RocketDistance, m_RocketDuration)
                             .SetRelative()
                             .SetEase(engine::Ease::Linear)
                             .OnUpdate([rocket, balls] {
                                 if (rocket && balls) {
                                     balls->CollectAllItemsInRadius(engine::Vector2(rocket->GetPosition()), kRocketReach);
                                 }
                             });
    io_Sequence.InsertCallback(kRocketStartTime, [flame] {
        if (flame) {
            flame->SetActive(true);
        }
    });
    io_Sequence.Insert(kRocketStartTime, move);
}

void RocketComboEffect::destroyRockets()
{
    for (const auto& rocket : m_Rockets) {
        if (rocket) {
            GetScene().Destroy(rocket->GetSceneObject());
        }
    }
    // Emptying the list leaves a second call, such as OnDestroy after finish, with nothing to do.
    m_Rockets.clear();
}

void RocketComboEffect::finish()
{
    destroyRockets();
    GetScene().Destroy(GetSceneObject());
}

} // namespace QuillfenSDK::BrindleLink
