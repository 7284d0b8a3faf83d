/*
 * Gives a list asset of templates without weights, using the lookups and random pick of its base.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"

namespace QuillfenSDK {

class SceneObjectScriptableCollection : public ScriptableCollectionBase<engine::Ref<engine::Template>> {};

} // namespace QuillfenSDK
