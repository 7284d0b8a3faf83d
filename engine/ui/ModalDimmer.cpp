/*
 * Drawing and hit testing both use the screen size and ignore the laid-out rectangle, so the
 * darkened and the blocked area match.
 */
#include "engine/ui/ModalDimmer.h"

#include "engine/render/RenderBatch.h"

namespace engine {

void ModalDimmer::Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const
{
    io_Batch.AddScreenRect(nullptr, {0.0f, 0.0f, 1.0f, 1.0f}, Vector2(0.0f), i_Args.screenSize, i_Args.color);
}

RectTransform::Rect ModalDimmer::GetHitRect(const RectTransform::Rect&, const Vector2& i_ScreenSize) const
{
    return {Vector2(0.0f), i_ScreenSize};
}

} // namespace engine
