/*
 * Relays changes of a collection of LinkableObject references to wiring; the base supplies all the
 * behaviour, and the class only fixes the type.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Scriptable_Collection_Listeners/Base/ScriptableCollectionListenerBase.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

namespace QuillfenSDK {

class LinkableObjectScriptableCollectionListener : public ScriptableCollectionListenerBase<engine::Ref<LinkableObject>> {};

} // namespace QuillfenSDK
