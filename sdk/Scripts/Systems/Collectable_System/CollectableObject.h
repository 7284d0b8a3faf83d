#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Events/Events/TypeVector3Event.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace QuillfenSDK {

// A ball that can be collected: collecting publishes its type's colours,
// announces its type and position, and normally destroys the ball. The
// destroy waits for the end of the frame; a ball already on its way out is
// not collected again in the meantime (two rockets reaching it in one frame
// must count it once).
class CollectableObject : public engine::Component {
public:
    engine::Ref<CollectableType> Type;
    engine::Ref<TypeVector3Event> m_Vector3CollectedEvent;
    bool m_DestroyOnCollect = true;
    engine::CallbackList<> OnCollect;

    void Collect();
};

} // namespace QuillfenSDK
