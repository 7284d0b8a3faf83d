#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"

namespace QuillfenSDK {

// The live level buttons in creation order (the first is the current
// level's), with the steps of the map's win animation.
class LevelDataViewRuntimeScriptbleCollection : public RuntimeScriptableCollectionBase<engine::Ref<LevelDataView>> {
public:
    // The first locked button plays its unlock animation; none if nothing is locked.
    void BreakLockOnFirstLockedView();
    // The first current-level button turns into a played one (ForceNormalBackground).
    void ForceNormalOnSelectedView();
    // The column's spacing: the on-screen (x, y) distance in pixels between
    // the first two buttons; 0 with fewer than two.
    float GetDistanceBetweenViews() const;
};

} // namespace QuillfenSDK
