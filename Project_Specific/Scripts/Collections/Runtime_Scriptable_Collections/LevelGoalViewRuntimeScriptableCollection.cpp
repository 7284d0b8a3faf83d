/*
 * Answers type queries about the goal slots through one shared search. findView walks the list in
 * order and returns the first slot that fits both the type and an extra condition; the public
 * methods differ only in that condition and in what they read from the result.
 */
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalViewRuntimeScriptableCollection.h"

namespace QuillfenSDK::BrindleLink {

// The template body can stay in this source file because it is private and its callers are all
// here.
template <class Predicate>
const LevelGoalView* LevelGoalViewRuntimeScriptableCollection::findView(const engine::Ref<TypeBase>& i_Type,
                                                                        Predicate i_Also) const
{
    for (const engine::Ref<LevelGoalView>& item : Items) {
        const LevelGoalView* view = item.Get();
        if (!view || !view->GetLevelGoal()) {
            continue;
        }
        const LevelGoal& goal = *view->GetLevelGoal();
        if (engine::Ref<TypeBase>(goal.GetType()) == i_Type && i_Also(goal)) {
            return view;
        }
    }
    return nullptr;
}

bool LevelGoalViewRuntimeScriptableCollection::GetViewIconPosition(const engine::Ref<TypeBase>& i_Type,
                                                                   engine::Vector3& o_Position) const
{
    const LevelGoalView* view = findView(i_Type, [](const LevelGoal&) { return true; });
    o_Position = view ? view->GetIconPosition() : engine::Vector3(0.0f);
    return view != nullptr;
}

bool LevelGoalViewRuntimeScriptableCollection::IsGoalNotAchieved(const engine::Ref<TypeBase>& i_Type) const
{
    // The amount is part of the search, not a test on its result: with two slots of one type at 0
    // and 3, the first is passed over and the second gives true.
    return findView(i_Type, [](const LevelGoal& i_Goal) { return i_Goal.GetRequiredAmount().GetValue() > 0; }) != nullptr;
}

bool LevelGoalViewRuntimeScriptableCollection::HasViewOfType(const engine::Ref<TypeBase>& i_Type) const
{
    return findView(i_Type, [](const LevelGoal&) { return true; }) != nullptr;
}

} // namespace QuillfenSDK::BrindleLink
