#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"

namespace QuillfenSDK {

// Collects the current link, or drops it when it is too short. It must run
// on release before the link system clears the link, since clearing empties
// the linked lists.
class CollectableSystem : public engine::Component {
public:
    engine::Ref<CollectableObjectRuntimeScriptableCollection> m_LinkedCollectables;
    int m_MinCollectedAmount = 0;
    engine::CallbackList<> OnCollectFail;
    engine::CallbackList<> OnCollect;

    void Collect();
};

} // namespace QuillfenSDK
