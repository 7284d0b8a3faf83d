#include "engine/ui/TextLabel.h"

#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"

#include <cmath>

namespace engine {

namespace {
float fractionOf(TextLabel::eHorizontalAlignment i_Alignment)
{
    switch (i_Alignment) {
    case TextLabel::eHorizontalAlignment::Left: return 0.0f;
    case TextLabel::eHorizontalAlignment::Right: return 1.0f;
    case TextLabel::eHorizontalAlignment::Center: break;
    }
    return 0.5f;
}

// From the bottom, as screen y runs.
float fractionOf(TextLabel::eVerticalAlignment i_Alignment)
{
    switch (i_Alignment) {
    case TextLabel::eVerticalAlignment::Bottom: return 0.0f;
    case TextLabel::eVerticalAlignment::Top: return 1.0f;
    case TextLabel::eVerticalAlignment::Middle: break;
    }
    return 0.5f;
}
} // namespace

void TextLabel::Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const
{
    if (m_Text.empty() || m_FontSize < 1) {
        return;
    }
    const RenderDevice::TextTexture text = io_Batch.GetDevice().GetTextTexture(*this, m_FontPath, m_Text, m_FontSize);
    if (!text.texture) {
        return;
    }
    const Vector2 size{static_cast<float>(text.width), static_cast<float>(text.height)};
    const Vector2 free = i_Rect.Size() - size;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const Vector2 min{std::round(i_Rect.min.x + free.x * fractionOf(m_HorizontalAlignment)),
                      std::round(i_Rect.min.y + free.y * fractionOf(m_VerticalAlignment))};
    io_Batch.AddScreenRect(text.texture, {0.0f, 0.0f, 1.0f, 1.0f}, min, min + size, i_Color);
}

} // namespace engine
