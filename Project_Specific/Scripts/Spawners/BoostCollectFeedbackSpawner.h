#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/BoostButtonRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/UI/Feedbacks/BoostCollectFeedback.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

namespace QuillfenSDK::BrindleLink {

// After a purchase (m_OnBoostPurchaseEvent, while enabled) sends the boost's
// icon from the spawn point to the boost's button; a boost without a button
// gets none. A spawn point with a RectTransform starts the icon where the
// screen shows that rectangle.
class BoostCollectFeedbackSpawner : public engine::Component {
public:
    engine::Ref<TransformRuntimeScriptableVariable> m_Container;
    engine::Ref<TransformRuntimeScriptableVariable> m_SpawnPoint;
    engine::ComponentTemplate<BoostCollectFeedback> m_Template;
    engine::Ref<BoostButtonRuntimeScriptableCollection> m_BoostButtons;
    engine::Ref<BoostEvent> m_OnBoostPurchaseEvent;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }

private:
    void spawn(engine::Ref<BoostBase> i_Boost);

    engine::Subscription m_Listening;
};

} // namespace QuillfenSDK::BrindleLink
