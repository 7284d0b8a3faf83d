#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A veil over the whole screen, whatever its rectangle, in its colour
// (a translucent black by default): placed as the first child of a modal
// panel it darkens everything drawn before the panel and, as a raycast
// target with no handler, keeps the pointer from reaching it.
class ModalDimmer final : public Graphic {
public:
    ModalDimmer() { SetColor({0.0f, 0.0f, 0.0f, 0.6f}); }

    void Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const override;
    RectTransform::Rect GetHitRect(const RectTransform::Rect& i_Drawn, const Vector2& i_ScreenSize) const override;
};

} // namespace engine
