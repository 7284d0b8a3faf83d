#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"
#include "sdk/Scripts/UI/Feedbacks/CollectableTypeCollectFeedback.h"

namespace QuillfenSDK::BrindleLink {

// While enabled, a collected ball that still counts for an open goal sends
// a flying copy from where it was to its goal's icon.
class CollectableTypeCollectFeedbackSpawner : public engine::Component {
public:
    engine::ComponentTemplate<CollectableTypeCollectFeedback> m_Template;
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
