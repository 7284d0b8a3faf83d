/*
 * Relays changes of a collection of scene object references; it listens to the
 * ScriptableCollectionBase type, like its siblings.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Scriptable_Collection_Listeners/Base/ScriptableCollectionListenerBase.h"

namespace QuillfenSDK {

class SceneObjectRuntimeScriptableCollectionListener : public ScriptableCollectionListenerBase<engine::Ref<engine::SceneObject>> {};

} // namespace QuillfenSDK
