/*
 * Gives a list of boost references its own named type; all its behaviour comes from the collection
 * base.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"

namespace QuillfenSDK::BrindleLink {

class BoostScriptableCollection : public ScriptableCollectionBase<engine::Ref<BoostBase>> {};

} // namespace QuillfenSDK::BrindleLink
