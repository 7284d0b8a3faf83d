#include "engine/ui/Layout/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class T>
T* active(const SceneObject& i_Object)
{
    T* component = i_Object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

bool takesPart(const SceneObject& i_Object)
{
    return i_Object.IsActiveInHierarchy() && i_Object.GetComponent<RectTransform>() &&
           (active<LayoutGroup>(i_Object) || active<ContentSizeFitter>(i_Object));
}

void rebuildAll(SceneObject& io_Object, bool i_IsRoot)
{
    if (!io_Object.IsActiveInHierarchy()) {
        return;
    }
    if (takesPart(io_Object) && (i_IsRoot || LayoutRebuilder::HeadsLayoutChain(io_Object))) {
        LayoutRebuilder::RebuildChain(io_Object);
    }
    for (Transform* child : io_Object.GetTransform().GetChildren()) {
        rebuildAll(child->GetSceneObject(), false);
    }
}
} // namespace

// Sizes bottom-up: the children's fitters before this object's.
void LayoutRebuilder::fitSizes(SceneObject& io_Object)
{
    for (Transform* child : io_Object.GetTransform().GetChildren()) {
        if (takesPart(child->GetSceneObject())) {
            fitSizes(child->GetSceneObject());
        }
    }
    if (ContentSizeFitter* fitter = active<ContentSizeFitter>(io_Object)) {
        fitter->Apply();
    }
}

// Places top-down. The fitter runs again first: the parent may just have
// changed what a stretched rectangle spans.
void LayoutRebuilder::place(SceneObject& io_Object)
{
    if (ContentSizeFitter* fitter = active<ContentSizeFitter>(io_Object)) {
        fitter->Apply();
    }
    if (LayoutGroup* group = active<LayoutGroup>(io_Object)) {
        group->layOutChildren();
    }
    for (Transform* child : io_Object.GetTransform().GetChildren()) {
        if (takesPart(child->GetSceneObject())) {
            place(child->GetSceneObject());
        }
    }
}

bool LayoutRebuilder::HeadsLayoutChain(const SceneObject& i_Object)
{
    const Transform* parent = i_Object.GetTransform().GetParent();
    return takesPart(i_Object) && !(parent && takesPart(parent->GetSceneObject()));
}

void LayoutRebuilder::RebuildChain(SceneObject& io_Head)
{
    fitSizes(io_Head);
    place(io_Head);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& io_Root)
{
    rebuildAll(io_Root.GetSceneObject(), true);
}

} // namespace engine
