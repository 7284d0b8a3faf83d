#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::DrawOnScreen(RenderBatch& io_Batch) const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    Color color = m_Color;
    color.a *= GetGroupAlpha();
    if (color.a <= 0.0f) {
        return;
    }
    Draw(io_Batch, rect->GetScreenRect(), color);
}

float Graphic::GetGroupAlpha() const
{
    float alpha = 1.0f;
    for (const Transform* t = &GetTransform(); t; t = t->GetParent()) {
        for (const CanvasGroup* group : t->GetSceneObject().GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled()) {
                alpha *= group->alpha;
            }
        }
    }
    return alpha;
}

} // namespace engine
