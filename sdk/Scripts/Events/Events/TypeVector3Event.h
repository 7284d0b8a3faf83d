/*
 * Event asset whose raise carries a TypeBase reference, then a 3D vector; dispatch is inherited.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK {

class TypeVector3Event : public EventBase<engine::Ref<TypeBase>, engine::Vector3> {};

} // namespace QuillfenSDK
