#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/TransformRuntimeScriptableCollection.h"
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

#include <vector>

namespace QuillfenSDK {

// Draws the current link: each ball that joins the linked-transforms list is
// joined by a line to its nearest linked neighbour, and the first ball of a
// link brings an elastic line between two dummies that follow the link
// system's closest-ball position and link point. Clearing the list removes
// every line; a ball that merely leaves the list keeps its lines until then.
class TransformLinkSpawner : public engine::Component {
public:
    engine::Ref<TransformRuntimeScriptableCollection> m_Objects;
    engine::Ref<Vector2RuntimeScriptableVariable> m_LinkPoint;
    engine::Ref<Vector2RuntimeScriptableVariable> m_ClosestLinkObjectPosition;
    engine::ComponentTemplate<TransformLink> m_TransformLinkTemplate;

    void Clear();

    const std::vector<engine::Ref<TransformLink>>& GetTransformLinks() const { return m_TransformLinks; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateStep() override { updateDummyObjects(); }

private:
    void updateDummyObjects();
    void createTranformLink(engine::Ref<engine::Transform> i_Object);
    void createTranformLink(engine::Ref<engine::Transform> i_Start, engine::Ref<engine::Transform> i_End);

    engine::Ref<engine::Transform> m_ClosestObjectDummy;
    engine::Ref<engine::Transform> m_LinkPointObjectDummy;
    std::vector<engine::Ref<TransformLink>> m_TransformLinks;
    engine::Subscriptions m_Listening; // to m_Objects while enabled
};

} // namespace QuillfenSDK
