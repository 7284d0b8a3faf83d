#include "sdk/Scripts/Systems/Collectable_System/CollectableSystem.h"

#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void CollectableSystem::Collect()
{
    auto& linked = RequiredReference(m_LinkedCollectables, *this, "m_LinkedCollectables");
    if (linked.GetItemCount() < m_MinCollectedAmount) {
        linked.Clear();
        OnCollectFail.Invoke();
        return;
    }
    // Collected balls leave the list through their own wiring, so walk a copy.
    const auto link = linked.CopyItems(false);
    OnCollect.Invoke();
    for (const auto& ball : link) {
        if (ball) {
            ball->Collect();
        }
    }
}

} // namespace QuillfenSDK
