/*
 * Listener component for events that carry a reference to a TypeBase; its behaviour is inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeEventListener : public EventListenerBase<engine::Ref<TypeBase>> {};

} // namespace QuillfenSDK
