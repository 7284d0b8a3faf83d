#include "engine/ui/UIImage.h"

#include "engine/render/RenderBatch.h"

namespace engine {

void UIImage::Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const
{
    io_Batch.AddScreenSprite(m_Sprite.Get(), i_Rect.min, i_Rect.max, i_Color);
}

} // namespace engine
