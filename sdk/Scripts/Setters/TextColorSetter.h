#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

namespace QuillfenSDK {

// Colours a text label (the one on its own scene object, wired at design time).
class TextColorSetter : public engine::Component {
public:
    engine::Ref<engine::TextLabel> m_Text;
    engine::Color m_Color = engine::Color::White();

    void Apply() { Apply(m_Color); }
    void Apply(engine::Color i_Color)
    {
        if (m_Text) {
            m_Text->SetColor(i_Color);
        }
    }
};

} // namespace QuillfenSDK
