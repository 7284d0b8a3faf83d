#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace QuillfenSDK {

// Recolours a sprite to m_Color and back to m_DefaultColor, at once or over
// m_Duration; both ways use m_InEase (m_OutEase is kept with the component).
// A disable remembers the colour the sprite has then as the one to revert to.
class SpriteColorTween : public engine::Component {
public:
    engine::Color m_Color = engine::Color::White();
    engine::Color m_DefaultColor = engine::Color::White();
    float m_Duration = 0.0f;
    engine::Ease m_InEase = engine::Ease::Linear;
    engine::Ease m_OutEase = engine::Ease::Linear;
    engine::Ref<engine::SpriteRenderer> m_Renderer;

    void Apply(bool i_Animate) { colourTo(m_Color, i_Animate); }
    void Revert(bool i_Animate) { colourTo(m_DefaultColor, i_Animate); }

protected:
    void OnDisable() override;

private:
    void colourTo(const engine::Color& i_Color, bool i_Animate);
};

} // namespace QuillfenSDK
