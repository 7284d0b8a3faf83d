#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Other/Pair.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

#include <vector>

namespace QuillfenSDK::BrindleLink {

// While enabled, a collected ball that does not count for an open goal
// breaks into its type's fragments where it was; a ball still needed for a
// goal flies there instead. Types without fragments are skipped.
class BallFractureSpawner : public engine::Component {
public:
    std::vector<Pair<engine::Ref<TypeBase>, engine::Ref<engine::Template>>> m_Templates;
    engine::Ref<TypeVector3Event> m_CollectedTypeEvent;
    engine::Ref<LevelGoalViewRuntimeScriptableCollection> m_LevelGoalViews;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void spawn(engine::Ref<TypeBase> i_Type, engine::Vector3 i_Position);

    engine::Subscription m_OnCollected; // while enabled
};

} // namespace QuillfenSDK::BrindleLink
