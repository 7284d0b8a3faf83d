/*
 * Searches the button list for the one that shows a given boost, and derives that button's world
 * position from the same search. Both queries write their output on failure too, so callers never
 * keep a stale value.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/BoostButtonRuntimeScriptableCollection.h"

#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenSDK::BrindleLink {

bool BoostButtonRuntimeScriptableCollection::GetBoostButton(const engine::Ref<BoostBase>& i_Boost,
                                                            engine::Ref<BoostButton>& o_Button) const
{
    for (const engine::Ref<BoostButton>& button : Items) {
        // Both references must be set; otherwise an unset boost would match a button that has
        // none.
        if (button.IsSet() && i_Boost.IsSet() && button->GetBoost() == i_Boost) {
            o_Button = button;
            return true;
        }
    }
    o_Button = nullptr;
    return false;
}

bool BoostButtonRuntimeScriptableCollection::GetBoostButtonPosition(const engine::Ref<BoostBase>& i_Boost,
                                                                    engine::Vector3& o_Position) const
{
    engine::Ref<BoostButton> button;
    o_Position = engine::Vector3(0.0f);
    if (!GetBoostButton(i_Boost, button)) {
        return false;
    }
    const auto* rect = button->GetComponent<engine::RectTransform>();
    // A missing button is a normal false, but a button without this component is a setup error and
    // throws.
    if (!rect) {
        throw engine::MissingReferenceError("'" + button->GetSceneObject().GetName() + "': a boost button needs a RectTransform");
    }
    o_Position = rect->GetWorldCenter();
    return true;
}

} // namespace QuillfenSDK::BrindleLink
