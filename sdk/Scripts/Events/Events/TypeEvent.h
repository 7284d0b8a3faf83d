/*
 * Event asset whose raise carries a reference to a TypeBase; dispatch is inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeEvent : public EventBase<engine::Ref<TypeBase>> {};

} // namespace QuillfenSDK
