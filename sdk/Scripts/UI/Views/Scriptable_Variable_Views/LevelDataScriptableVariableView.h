#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Level_Data/Base/LevelDataBase.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableVariableViewBase.h"

namespace QuillfenSDK {

// The selected level data by its text form, "<name> (<type>)"; with no
// level data the label is left as it was.
class LevelDataScriptableVariableView : public ScriptableVariableViewBase<engine::Ref<LevelDataBase>> {
public:
    engine::Ref<engine::TextLabel> m_Text;

    // The engine's text form of an asset.
    static std::string TextOf(const LevelDataBase& i_Data);

protected:
    void OnValueChanged(engine::Ref<LevelDataBase> i_Value) override;
};

} // namespace QuillfenSDK
