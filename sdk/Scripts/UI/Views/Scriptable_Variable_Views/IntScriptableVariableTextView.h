#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Other/TextOverride.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableVariableViewBase.h"

#include <string>
#include <vector>

namespace QuillfenSDK {

// An integer as text: the value plus m_Addon (a zero-based level shown from
// one), in m_Format's "{0}" when a format is given, or the first override of
// that shown value.
class IntScriptableVariableTextView : public ScriptableVariableViewBase<int> {
public:
    engine::Ref<engine::TextLabel> m_Text;
    int m_Addon = 0;
    std::vector<TextOverride> m_TextOverrides;
    std::string m_Format; // empty: the number alone

protected:
    void OnValueChanged(int i_Value) override
    {
        TextOverride::Show(RequiredReference(m_Text, *this, "m_Text"), i_Value + m_Addon, m_TextOverrides, m_Format);
    }
};

} // namespace QuillfenSDK
