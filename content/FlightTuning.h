#pragma once

#include "content/GameData.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"

namespace BrindleLink::Content {

// Tunes a burst-then-move pair of scriptable tweens from authored data.
void TuneFlight(const GameData::Flight& i_Flight, QuillfenSDK::BurstScriptableTween& o_Burst,
                QuillfenSDK::MoveScriptableTween& o_Move);

} // namespace BrindleLink::Content
