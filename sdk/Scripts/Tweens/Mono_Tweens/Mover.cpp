/*
 * Turns a destination into one tween on the object's own transform, with its duration either fixed
 * or worked out from distance and speed. Both Move overloads stop the old tween, choose the tween
 * kind by space and pass it to finish, which applies the common settings and stores the handle
 * that KillTweens needs. Enabling goes through the overload that takes a transform.
 */
#include "sdk/Scripts/Tweens/Mono_Tweens/Mover.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

float Mover::getDuration(const engine::Vector3& i_Destination) const
{
    if (!m_UseSpeed) {
        return m_Duration;
    }
    // Written as a negated test so that NaN is caught along with zero and negative speeds, before
    // the division below.
    if (!(m_Speed > 0.0f)) {
        return 0.0f;
    }
    const engine::Transform& own = GetTransform();
    const engine::Vector3 start = m_Space == eSpace::Self ? own.GetLocalPosition() : own.GetPosition();
    // A relative destination is an offset, so the start is added to make the distance equal its
    // length. From (1,0,0) with offset (3,4,0) and speed 5, the distance is 5 and the move takes 1
    // second.
    const engine::Vector3 target = m_IsRelative ? i_Destination + start : i_Destination;
    return glm::length(start - target) / m_Speed;
}

void Mover::finish(engine::Tween i_Tween)
{
    m_Tween = i_Tween.SetRelative(m_IsRelative).SetDelay(m_Delay).SetEase(m_Ease).OnComplete([this] { OnComplete.Invoke(); });
}

// The destination's position is read once, so the move does not follow it if it moves later.
void Mover::Move(engine::Transform& i_Destination)
{
    KillTweens();
    engine::Transform& own = GetTransform();
    if (m_Space == eSpace::Self) {
        // The destination's own local coordinates, used as they are.
        const engine::Vector3 destination = i_Destination.GetLocalPosition();
        finish(engine::tween::MoveLocalPosition(own, destination, getDuration(destination)));
    } else {
        const engine::Vector3 destination = i_Destination.GetPosition();
        finish(engine::tween::MovePosition(own, destination, getDuration(destination)));
    }
}

void Mover::Move()
{
    KillTweens();
    const engine::Vector3 destination = m_DefaultMoveDestination;
    const float duration = getDuration(destination);
    engine::Transform& own = GetTransform();
    if (m_Space == eSpace::World) {
        finish(engine::tween::MovePosition(own, destination, duration));
    } else if (engine::RectTransform* rect = GetComponent<engine::RectTransform>()) {
        // An object with a RectTransform moves by its anchored position, which takes only x and y.
        finish(engine::tween::MoveAnchoredPosition(*rect, {destination.x, destination.y}, duration));
    } else {
        finish(engine::tween::MoveLocalPosition(own, destination, duration));
    }
}

void Mover::OnEnable()
{
    if (!m_AutoMove) {
        return;
    }
    if (m_UseScriptableVariable) {
        const engine::Ref<engine::Transform> destination =
            RequiredReference(m_DestinationVariable, *this, "m_DestinationVariable").GetValue();
        Move(RequiredReference(destination, *this, "m_DestinationVariable's value"));
    } else {
        Move(RequiredReference(m_Destination, *this, "m_Destination"));
    }
}

} // namespace QuillfenSDK
