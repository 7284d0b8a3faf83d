/*
 * Works out how a colour looks under a saturation and a tint: Apply blends each channel towards
 * the colour's grey, then multiplies by the tint.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
constexpr Color kGreyedTint{0.85f, 0.85f, 0.85f, 1.0f};
}

Material::Material(eLook i_Look)
    : Material(i_Look == eLook::Greyed ? 0.0f : 1.0f, i_Look == eLook::Greyed ? kGreyedTint : Color::White())
{
}

Material::Material(float i_Saturation, Color i_Tint) : m_Saturation(std::clamp(i_Saturation, 0.0f, 1.0f)), m_Tint(i_Tint) {}

Color Material::Apply(const Color& i_Color) const
{
    // Rec. 601 luma: what a grey of the same brightness looks like.
    const float grey = 0.299f * i_Color.r + 0.587f * i_Color.g + 0.114f * i_Color.b;
    // Pure red has a grey of 0.299; at saturation 0 all three channels become 0.299, and the
    // greyed tint then makes them about 0.254.
    auto mix = [&](float i_Channel) { return grey + (i_Channel - grey) * m_Saturation; };
    return {mix(i_Color.r) * m_Tint.r, mix(i_Color.g) * m_Tint.g, mix(i_Color.b) * m_Tint.b, i_Color.a * m_Tint.a};
}

} // namespace engine
