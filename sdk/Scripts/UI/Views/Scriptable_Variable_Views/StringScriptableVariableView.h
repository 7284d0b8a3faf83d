/*
 * Puts the text it receives into a label unchanged, an empty text included.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableVariableViewBase.h"

#include <string>

namespace QuillfenSDK {

// A text variable shown by a label.
class StringScriptableVariableView : public ScriptableVariableViewBase<std::string> {
public:
    engine::Ref<engine::TextLabel> m_Text;

protected:
    // The parameter is this call's own copy, so it can be moved from.
    void OnValueChanged(std::string i_Value) override { RequiredReference(m_Text, *this, "m_Text").SetText(std::move(i_Value)); }
};

} // namespace QuillfenSDK
