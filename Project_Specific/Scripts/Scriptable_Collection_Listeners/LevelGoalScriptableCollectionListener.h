/*
 * Binds the collection listener base to shared pointers to level goals; its whole behaviour is
 * inherited from that base.
 */
#pragma once

#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"
#include "sdk/Scripts/Scriptable_Collection_Listeners/Base/ScriptableCollectionListenerBase.h"

#include <memory>

namespace QuillfenSDK::BrindleLink {

class LevelGoalScriptableCollectionListener : public ScriptableCollectionListenerBase<std::shared_ptr<LevelGoal>> {};

} // namespace QuillfenSDK::BrindleLink
