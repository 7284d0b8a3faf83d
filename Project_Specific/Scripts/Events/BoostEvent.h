/*
 * Fixes the generic event's payload to a boost reference; all behaviour comes from EventBase.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Events/Events/Base/EventBase.h"

namespace QuillfenSDK::BrindleLink {

class BoostEvent : public EventBase<engine::Ref<BoostBase>> {};

} // namespace QuillfenSDK::BrindleLink
