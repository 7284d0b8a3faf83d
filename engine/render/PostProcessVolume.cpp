#include "engine/render/PostProcessVolume.h"

#include "engine/render/RenderBatch.h"

#include <cmath>

namespace engine {

float Vignette::GetDarkening(const Vector2& i_Uv) const
{
    // Distance from the centre, reaching further in with the intensity; the
    // clear part is an ellipse following the screen's shape.
    const Vector2 d = (i_Uv - Vector2(0.5f)) * (1.5f * m_Intensity);
    const float clear = std::clamp(1.0f - glm::dot(d, d), 0.0f, 1.0f);
    return 1.0f - std::pow(clear, 5.0f * m_Smoothness);
}

void PostProcessVolume::DrawOnScreen(RenderBatch& io_Batch) const
{
    const VolumeProfile* profile = m_Profile.Get();
    const Vignette* vignette = profile ? profile->TryGet<Vignette>() : nullptr;
    if (!vignette || vignette->GetIntensity() <= 0.0f) {
        return;
    }
    m_Colors.resize(static_cast<std::size_t>((kGridColumns + 1) * (kGridRows + 1)));
    std::size_t at = 0;
    for (int row = 0; row <= kGridRows; ++row) {
        for (int column = 0; column <= kGridColumns; ++column) {
            Color color = vignette->m_Color;
            color.a *= vignette->GetDarkening({static_cast<float>(column) / kGridColumns, static_cast<float>(row) / kGridRows});
            m_Colors[at++] = RenderBatch::ToSdl(color);
        }
    }
    io_Batch.AddScreenGrid(kGridColumns, kGridRows, m_Colors);
}

} // namespace engine
