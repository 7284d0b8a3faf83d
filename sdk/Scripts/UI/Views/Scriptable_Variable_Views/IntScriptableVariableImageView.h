#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/UI/Views/Base/ScriptableVariableViewBase.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/IntScriptableVariable.h"

#include <algorithm>

namespace QuillfenSDK {

// An integer as the fill of an image (a progress bar): value / maximum,
// clamped to 0..1; an empty fill when the maximum is 0.
class IntScriptableVariableImageView : public ScriptableVariableViewBase<int> {
public:
    engine::Ref<engine::UIImage> m_Image;
    engine::Ref<IntScriptableVariable> m_MaxValue;

protected:
    void OnValueChanged(int i_Value) override
    {
        const int max = RequiredReference(m_MaxValue, *this, "m_MaxValue").GetValue();
        const float fill = max == 0 ? 0.0f : std::clamp(static_cast<float>(i_Value) / static_cast<float>(max), 0.0f, 1.0f);
        RequiredReference(m_Image, *this, "m_Image").SetFillAmount(fill);
    }
};

} // namespace QuillfenSDK
