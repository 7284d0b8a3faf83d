#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

// How a renderer's colours are finished: a saturation (1 keeps the colours,
// 0 turns them to grey) and a tint multiplied in afterwards. A renderer
// without a material draws as with the normal one.
class Material final : public Asset {
public:
    // The usual looks: as drawn, and greyed out (e.g. a button that cannot be pressed).
    enum class eLook { Normal, Greyed };

    explicit Material(eLook i_Look = eLook::Normal);
    Material(float i_Saturation, Color i_Tint);

    float GetSaturation() const { return m_Saturation; }
    const Color& GetTint() const { return m_Tint; }

    // i_Color as this material shows it.
    Color Apply(const Color& i_Color) const;

private:
    float m_Saturation;
    Color m_Tint;
};

} // namespace engine
