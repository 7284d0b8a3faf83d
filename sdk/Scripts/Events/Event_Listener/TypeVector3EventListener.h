/*
 * Listener component for events that carry a TypeBase reference and a 3D vector, in that order;
 * behaviour is inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Events/Event_Listener/Base/EventListenerBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeVector3EventListener : public EventListenerBase<engine::Ref<TypeBase>, engine::Vector3> {};

} // namespace QuillfenSDK
