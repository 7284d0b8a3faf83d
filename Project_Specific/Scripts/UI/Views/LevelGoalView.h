#pragma once

#include "Project_Specific/Scripts/Level_Goal/LevelGoal.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"

#include <memory>

namespace QuillfenSDK::BrindleLink {

class LevelGoalViewRuntimeScriptableCollection;

// One slot of the goal bar: the goal type's icon, the number still needed
// and a tick from the first time the number reaches 0 after Init. It is in
// its list while enabled and lights up (OnTypeSelected) while the selected
// type is its goal's type.
class LevelGoalView : public engine::Component {
public:
    engine::Ref<engine::UIImage> m_IconImage;
    engine::Ref<engine::SceneObject> m_Tick;
    engine::Ref<engine::TextLabel> m_RequiredAmountText;
    engine::Ref<TypeRuntimeScriptableVariable> m_SelectedType;
    engine::Ref<LevelGoalViewRuntimeScriptableCollection> m_Collection;
    engine::CallbackList<> OnTypeSelected;
    engine::CallbackList<> OnTypeDeselected;
    engine::CallbackList<> OnTextChanged;
    engine::CallbackList<> OnGoalAchieved;

    // Binds the slot to a goal and follows its amount from now on.
    void Init(std::shared_ptr<LevelGoal> i_LevelGoal);

    // The icon's position in the game world, where flying copies land.
    engine::Vector3 GetIconPosition() const;

    // The goal shown; none until Init.
    const std::shared_ptr<LevelGoal>& GetLevelGoal() const { return m_LevelGoal; }
    bool IsGoalAchieved() const { return m_GoalAchieved; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onRequiredAmountChanged(int i_Value);
    void onSelectedTypeChanged(engine::Ref<TypeBase> i_Type);

    bool m_GoalAchieved = false;
    std::shared_ptr<LevelGoal> m_LevelGoal;
    engine::Subscription m_OnSelectedTypeChanged; // while enabled
    engine::Subscription m_OnRequiredAmountChanged; // from Init until disabled or bound again
};

} // namespace QuillfenSDK::BrindleLink
