/*
 * Holds what a sprite is drawn with: the picture, a colour and two mirroring flags. The setters
 * store a value and then call MarkChanged, even when the value is the same as before; a new setter
 * for something Draw uses has to do so too.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, multiplied by a colour, and
// optionally mirrored. Without a sprite it draws nothing.
class SpriteRenderer final : public Renderer {
public:
    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> i_Sprite)
    {
        m_Sprite = std::move(i_Sprite);
        MarkChanged();
    }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color)
    {
        m_Color = i_Color;
        MarkChanged();
    }

    bool GetFlipX() const { return m_FlipX; }
    void SetFlipX(bool i_Flip)
    {
        m_FlipX = i_Flip;
        MarkChanged();
    }
    bool GetFlipY() const { return m_FlipY; }
    void SetFlipY(bool i_Flip)
    {
        m_FlipY = i_Flip;
        MarkChanged();
    }

    void Draw(RenderBatch& io_Batch) const override;
    Bounds GetBounds() const override;

private:
    Ref<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    // Mutable because Draw is const yet passes its address to AddSprite as a non-const memo.
    mutable RenderDevice::TextureMemo m_Texture;
};

} // namespace engine
