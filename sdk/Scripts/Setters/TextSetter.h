#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace QuillfenSDK {

// Shows a number in a text label after a prefix. m_Formatting is a standard
// numeric format: empty for plain decimal, "D<n>" for at least n digits,
// "N<n>" with thousands separators and "F<n>" fixed-point, n decimals (0 if
// left out). Another format is an authoring fault and fails with an error
// naming it.
class TextSetter : public engine::Component {
public:
    engine::Ref<engine::TextLabel> m_Text;
    std::string m_Prefix;
    std::string m_Formatting;

    void SetIntToText(int i_Value);

    static std::string FormatNumber(int i_Value, const std::string& i_Format);
};

} // namespace QuillfenSDK
