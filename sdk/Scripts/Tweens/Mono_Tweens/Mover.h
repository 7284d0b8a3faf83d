#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Moves its object to a destination in local (self) or world space, over a
// fixed duration or at a speed, optionally relative to where it starts; with
// m_AutoMove, every enabling moves it to its destination transform (or the
// one a variable holds). One move at a time: a new one or a disable stops
// the running one where it stands. A speed that is not positive moves at once.
class Mover : public engine::Component {
public:
    enum class eSpace { World, Self };

    float m_Delay = 0.0f;
    bool m_UseSpeed = false;
    float m_Duration = 0.0f;
    float m_Speed = 0.0f;
    engine::Ease m_Ease = engine::Ease::Unset;
    bool m_AutoMove = false;
    bool m_UseScriptableVariable = false;
    engine::Ref<engine::Transform> m_Destination;
    engine::Ref<TransformRuntimeScriptableVariable> m_DestinationVariable;
    eSpace m_Space = eSpace::Self;
    bool m_IsRelative = false;
    engine::Vector3 m_DefaultMoveDestination{0.0f};
    engine::CallbackList<> OnComplete;
    engine::Tween m_Tween;

    void Move(engine::Transform& i_Destination);
    void Move();
    void KillTweens() { m_Tween.Kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override { KillTweens(); }

private:
    float getDuration(const engine::Vector3& i_Destination) const;
    void finish(engine::Tween i_Tween);
};

} // namespace QuillfenSDK
