#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A user-interface picture over its RectTransform, multiplied by the colour
// and finished by the material (a greyed button). Without a sprite it fills
// the rectangle (or the filled part of it) with the colour.
// - Simple: the sprite stretched over the rectangle.
// - Sliced: the sprite's borders (Sprite::SetBorder) keep their size, in
//   canvas units times the pixels-per-unit multiplier; the edges stretch
//   along and the centre both ways. Borders wider than the rectangle shrink
//   in proportion. (Rounded panels and buttons of any size from one picture.)
// - Tiled: the sprite repeated at its own size from the bottom-left corner,
//   the last row and column cut.
// - Filled: only a part of the picture, the fill amount (0..1): horizontally
//   from the left or right, vertically from the bottom or top, or radially
//   around the centre from the fill origin, clockwise or not (progress bars,
//   cool-downs).
// With preserve aspect, simple and filled pictures keep the sprite's
// proportions, as large as fits and centred.
class UIImage final : public Graphic {
public:
    enum class eType { Simple, Sliced, Tiled, Filled };
    enum class eFillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep starts.
    enum class eFillOrigin { Bottom, Right, Top, Left };

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> i_Sprite) { m_Sprite = std::move(i_Sprite); }

    // Unset draws the normal look.
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> i_Material) { m_Material = std::move(i_Material); }

    eType GetType() const { return m_Type; }
    void SetType(eType i_Type) { m_Type = i_Type; }

    eFillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(eFillMethod i_Method) { m_FillMethod = i_Method; }
    eFillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(eFillOrigin i_Origin) { m_FillOrigin = i_Origin; }
    float GetFillAmount() const { return m_FillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float i_Amount);
    bool IsFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool i_Clockwise) { m_FillClockwise = i_Clockwise; }

    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool i_Preserve) { m_PreserveAspect = i_Preserve; }

    float GetPixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    // Values that are not positive count as 1.
    void SetPixelsPerUnitMultiplier(float i_Multiplier) { m_PixelsPerUnitMultiplier = i_Multiplier > 0.0f ? i_Multiplier : 1.0f; }

    void Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Material> m_Material;
    eType m_Type = eType::Simple;
    eFillMethod m_FillMethod = eFillMethod::Horizontal;
    eFillOrigin m_FillOrigin = eFillOrigin::Left;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
    mutable RenderDevice::TextureMemo m_Texture;
};

} // namespace engine
