#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMaterial.h"

namespace QuillfenSDK {

// Restyles a text label (the one on its own scene object, wired at design
// time): its font first, then its shared material.
class TextMaterialSetter : public engine::Component {
public:
    engine::Ref<engine::TextLabel> m_Text;
    engine::Ref<engine::TextMaterial> m_Material;
    engine::Ref<engine::FontAsset> m_FontAsset;

    void Apply() { Apply(m_Material, m_FontAsset); }
    void Apply(engine::Ref<engine::TextMaterial> i_Material, engine::Ref<engine::FontAsset> i_FontAsset)
    {
        if (m_Text) {
            m_Text->SetFontAsset(std::move(i_FontAsset));
            m_Text->SetSharedMaterial(std::move(i_Material));
        }
    }
};

} // namespace QuillfenSDK
