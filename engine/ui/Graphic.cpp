/*
 * Adds a graphic to the scene's UserInterface while it is enabled, and works out its fade by
 * walking up the parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UserInterface.h"

namespace engine {

void Graphic::OnEnable()
{
    GetScene().GetService<UserInterface>().add(*this);
}

void Graphic::OnDisable()
{
    GetScene().GetService<UserInterface>().remove(*this);
}

float Graphic::GetGroupAlpha() const
{
    float alpha = 1.0f;
    // Starts at the object itself; an alpha of 0.5 here under a parent's 0.5 gives 0.25.
    for (const Transform* t = &GetTransform(); t; t = t->GetParent()) {
        if (const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
            alpha *= group->alpha;
        }
    }
    return alpha;
}

} // namespace engine
