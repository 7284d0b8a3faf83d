#pragma once

#include "Project_Specific/Scripts/UI/Views/LevelGoalView.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK::BrindleLink {

// The live goal slots, with the type queries of the flying copies and the
// fragments. Slots that are gone or not bound to a goal yet are skipped.
class LevelGoalViewRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<LevelGoalView>> {
public:
    // The icon position of the first slot of that type; false and the origin when there is none.
    bool GetViewIconPosition(const engine::Ref<TypeBase>& i_Type, engine::Vector3& o_Position) const;
    // Whether a slot of that type still needs balls.
    bool IsGoalNotAchieved(const engine::Ref<TypeBase>& i_Type) const;
    bool HasViewOfType(const engine::Ref<TypeBase>& i_Type) const;

private:
    // The first bound slot of the type that also passes i_Also; null when none.
    template <class Predicate>
    const LevelGoalView* findView(const engine::Ref<TypeBase>& i_Type, Predicate i_Also) const;
};

} // namespace QuillfenSDK::BrindleLink
