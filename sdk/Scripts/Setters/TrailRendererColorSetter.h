/*
 * Hands a start and an end colour, from the fields or from the caller, to a trail renderer. The
 * shorter forms of Apply pass on to the two-colour one, which holds the check that makes a missing
 * renderer a no-op.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Sets a trail's start and end colours.
class TrailRendererColorSetter : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> m_Renderer;
    engine::Color m_StartColor = engine::Color::White();
    engine::Color m_EndColor = engine::Color::White();

    void Apply() { Apply(m_StartColor, m_EndColor); }
    void Apply(engine::Color i_Color) { Apply(i_Color, i_Color); }
    void Apply(engine::Color i_StartColor, engine::Color i_EndColor)
    {
        if (m_Renderer) {
            m_Renderer->SetStartColor(i_StartColor);
            m_Renderer->SetEndColor(i_EndColor);
        }
    }
};

} // namespace QuillfenSDK
