#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"
#include "sdk/Scripts/Other/Pair.h"

namespace QuillfenSDK {

// Weighted templates: each item is a template and its weight.
class SceneObjectFloatPairScriptableCollection : public ScriptableCollectionBase<Pair<engine::Ref<engine::Template>, float>> {};

} // namespace QuillfenSDK
