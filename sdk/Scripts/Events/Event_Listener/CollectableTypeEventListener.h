/*
 * Listener component for events that carry a reference to a collectable type; its behaviour is
 * inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace QuillfenSDK {

class CollectableTypeEventListener : public EventListenerBase<engine::Ref<CollectableType>> {};

} // namespace QuillfenSDK
