#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/UI/Feedbacks/IntResourceCollectFeedback.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Sends one resource feedback per call: from the spawn point to the
// destination point, crediting the given reward when it lands.
class IntScriptableResourceFeedbackSpawner : public engine::Component {
public:
    engine::Ref<IntScriptableResource> m_Resource;
    engine::ComponentTemplate<IntResourceCollectFeedback> m_Template;
    engine::Ref<TransformRuntimeScriptableVariable> m_Parent;
    engine::Ref<TransformRuntimeScriptableVariable> m_SpawnPoint;
    engine::Ref<TransformRuntimeScriptableVariable> m_DestinationPoint;

    void spawn(int i_RewardAmount);
};

} // namespace QuillfenSDK
