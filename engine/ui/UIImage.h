#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A user-interface picture: the sprite stretched over its RectTransform,
// multiplied by the colour. Without a sprite it fills the rectangle with the
// colour. (Named apart from engine::Image, the pixel buffer.)
class UIImage final : public Graphic {
public:
    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> i_Sprite) { m_Sprite = std::move(i_Sprite); }

    void Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const override;

private:
    Ref<Sprite> m_Sprite;
};

} // namespace engine
