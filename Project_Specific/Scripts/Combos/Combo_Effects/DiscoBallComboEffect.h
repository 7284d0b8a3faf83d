#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Events/Events/TypeEvent.h"

#include <vector>

namespace QuillfenSDK::BrindleLink {

// The disco ball picks the ball type that helps the goals most, fires a
// projectile at each ball of it in turn while pulsing, marks each ball as its
// projectile lands, and half a second (real time) after the last projectile
// collects every ball of the type and removes itself. Balls that vanish on
// the way lose their projectile and their mark.
class DiscoBallComboEffect : public engine::Component {
public:
    engine::Ref<CollectableObjectRuntimeScriptableCollection> m_AllCollectables;
    engine::Ref<engine::Template> m_TrailTemplate;
    engine::Ref<engine::Template> m_CollectableHighlightTemplate;
    // May be unset.
    engine::Ref<TypeEvent> m_HighlightTypeEvent;
    engine::Ref<LevelGoalRuntimeScriptableCollection> m_LevelGoals;
    engine::CallbackList<> m_OnShoot;
    engine::CallbackList<> m_OnExplode;
    float m_JumpSpeed = 5.0f;
    float m_ShootInterval = 0.1f;

    // Real seconds between the last projectile's end and the final collection.
    static constexpr float kExplodeDelay = 0.5f;

    void StartSequence();

    const engine::Ref<TypeBase>& GetTargetType() const { return m_TargetType; }

protected:
    void OnDisable() override;

private:
    engine::Ref<TypeBase> chooseTargetType() const;
    void shoot(std::size_t i_Index);
    bool isTargetGone(std::size_t i_Index) const;
    bool isAnyProjectileTweenActive() const;
    engine::Routine tryKillExtraProjectileTweens();
    engine::Routine checkForProjectileTweensCompleted();
    void killTweens();

    std::vector<engine::Ref<engine::SceneObject>> m_EffectObjects;
    std::vector<engine::Tween> m_PunchTweens;
    // The four lists below are aligned: entry i of each belongs to target i.
    std::vector<engine::Tween> m_ProjectileTweens; // none once killed
    std::vector<engine::Ref<CollectableObject>> m_TargetCollectables;
    std::vector<engine::Ref<engine::Transform>> m_Projectiles;
    std::vector<engine::Ref<engine::SceneObject>> m_ProjectileHighlights;
    engine::Ref<TypeBase> m_TargetType;
};

} // namespace QuillfenSDK::BrindleLink
