/*
 * Event asset whose raise hands receivers a reference to a collectable type; dispatch is
 * inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"
#include "sdk/Scripts/Types/CollectableType.h"

namespace QuillfenSDK {

class CollectableTypeEvent : public EventBase<engine::Ref<CollectableType>> {};

} // namespace QuillfenSDK
