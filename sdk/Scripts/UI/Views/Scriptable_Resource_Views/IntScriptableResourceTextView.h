#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/Other/TextOverride.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableResourceViewBase.h"

#include <vector>

namespace QuillfenSDK {

// A resource's amount as text (the coin counter), with overrides.
class IntScriptableResourceTextView : public ScriptableResourceViewBase<int> {
public:
    engine::Ref<engine::TextLabel> m_Text;
    std::vector<TextOverride> m_TextOverrides;

protected:
    void OnValueChanged(int i_Value) override { TextOverride::Show(RequiredReference(m_Text, *this, "m_Text"), i_Value, m_TextOverrides); }
};

} // namespace QuillfenSDK
