#include "engine/ui/Graphic.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::OnEnable()
{
    Engine::Current().GetSystem<RenderSystem>().addGraphic(*this);
}

void Graphic::OnDisable()
{
    Engine::Current().GetSystem<RenderSystem>().removeGraphic(*this);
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
