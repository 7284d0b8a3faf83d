#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// The button of one level on the level map. Against the selected level index
// s it is locked (s < LevelIndex: the lock only, no number), the current
// level (LevelIndex = s) or a played one (LevelIndex < s). The look is
// computed by Init only, so a change of s shows after the next refresh; a
// click on a played level raises m_SelectLevelEvent with its index.
class LevelDataView : public Button {
public:
    engine::Ref<engine::TextLabel> m_LevelText;
    engine::Ref<engine::SceneObject> m_LockedBackground;
    engine::Ref<engine::SceneObject> m_SelectedBackground;
    engine::Ref<engine::SceneObject> m_NormalBackground;
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelIndex;
    engine::CallbackList<> m_OnBreakLock;
    engine::Ref<IntEvent> m_SelectLevelEvent;

    int GetLevelIndex() const { return m_LevelIndex; }
    bool IsLocked() const { return selectedLevel() < m_LevelIndex; }
    bool IsSelected() const { return selectedLevel() == m_LevelIndex; }

    // Stands for level i_LevelIndex (zero-based) and shows it as it is now.
    void Init(int i_LevelIndex);
    void Click() override;
    // The unlock animation.
    void BreakLock() { m_OnBreakLock.Invoke(); }
    // Turns the current level into a played one with a pop of the normal
    // background and the number (the Scaler on each of them).
    void ForceNormalBackground();

private:
    int selectedLevel() const;

    int m_LevelIndex = 0;
};

} // namespace QuillfenSDK
