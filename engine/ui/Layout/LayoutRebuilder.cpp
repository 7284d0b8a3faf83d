#include "engine/ui/Layout/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void rebuild(SceneObject& io_Object)
{
    if (!io_Object.IsActiveInHierarchy()) {
        return;
    }
    if (LayoutGroup* group = io_Object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        group->Rebuild(); // applies its own content size fitter first
    } else if (ContentSizeFitter* fitter = io_Object.GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) {
        fitter->Apply();
    }
    for (Transform* child : io_Object.GetTransform().GetChildren()) {
        rebuild(child->GetSceneObject());
    }
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& io_Root)
{
    rebuild(io_Root.GetSceneObject());
}

} // namespace engine
