/*
 * Finds the first button in a given state and changes it, and measures the distance between two
 * buttons. Both changing methods walk a copy of the list, so a change to the list made during the
 * call cannot invalidate their loop. The measurement only reads, so it walks Items itself.
 */
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LevelDataViewRuntimeScriptbleCollection.h"

#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"

#include "engine/math/Math.h"

namespace QuillfenSDK {

namespace {

engine::Vector2 screenCenter(const LevelDataView& i_View)
{
    const auto* rect = i_View.GetComponent<engine::RectTransform>();
    if (!rect) {
        throw engine::MissingReferenceError("'" + i_View.GetSceneObject().GetName() + "': a level button needs a RectTransform");
    }
    return rect->GetScreenRect().Center();
}

} // namespace

void LevelDataViewRuntimeScriptbleCollection::BreakLockOnFirstLockedView()
{
    for (const engine::Ref<LevelDataView>& view : CopyItems(false)) {
        if (view.IsSet() && view->IsLocked()) {
            view->BreakLock();
            // Stops here, so one call unlocks at most one button.
            return;
        }
    }
}

void LevelDataViewRuntimeScriptbleCollection::ForceNormalOnSelectedView()
{
    for (const engine::Ref<LevelDataView>& view : CopyItems(false)) {
        if (view.IsSet() && view->IsSelected()) {
            view->ForceNormalBackground();
            return;
        }
    }
}

float LevelDataViewRuntimeScriptbleCollection::GetDistanceBetweenViews() const
{
    const LevelDataView* first = nullptr;
    for (const engine::Ref<LevelDataView>& view : Items) {
        // Unset entries are passed over, so in a list of unset, A, unset, B the distance is taken
        // from A to B.
        if (!view.IsSet()) {
            continue;
        }
        if (!first) {
            first = view.Get();
        } else {
            return glm::distance(screenCenter(*first), screenCenter(*view));
        }
    }
    return 0.0f;
}

} // namespace QuillfenSDK
