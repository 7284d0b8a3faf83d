#pragma once

#include "engine/math/Math.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RenderBatch;

// Base of everything drawn on the user-interface layer: placed by the
// RectTransform of its object, in screen space, on top of the world (drawn
// as a ScreenDrawable), faded by the canvas groups above it.
class Graphic : public ScreenDrawable {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }

    // The product of the alphas of the enabled canvas groups on this object
    // and its ancestors.
    float GetGroupAlpha() const;

    // Adds this element's triangles to the frame, filling or aligned in
    // i_Rect (screen pixels), in i_Color (the colour faded by the groups).
    // Elements without a RectTransform, or faded out, are not drawn.
    virtual void Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const = 0;

    void DrawOnScreen(RenderBatch& io_Batch) const final;

private:
    Color m_Color = Color::White();
};

} // namespace engine
