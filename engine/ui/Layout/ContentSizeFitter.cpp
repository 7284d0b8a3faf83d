#include "engine/ui/Layout/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout/LayoutElement.h"
#include "engine/ui/Layout/LayoutGroup.h"
#include "engine/ui/Layout/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply()
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || (horizontalFit == eFit::Unconstrained && verticalFit == eFit::Unconstrained)) {
        return;
    }
    const LayoutSizes sizes = layout::SizesOf(*rect);
    // What the anchors' span gives the rectangle already, in its own units.
    const Vector2 span = rect->GetSize() - rect->sizeDelta;
    const eFit fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] != eFit::Unconstrained) {
            const float target = fits[axis] == eFit::MinSize ? sizes.min[axis] : sizes.preferred[axis];
            rect->sizeDelta[axis] = target - span[axis];
        }
    }
}

void ContentSizeFitter::OnLateStep()
{
    // A group on the same object lays the chain out, fit included.
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if ((!group || !group->IsActiveAndEnabled()) && !LayoutRebuilder::IsInsideLayoutChain(GetSceneObject())) {
        LayoutRebuilder::RebuildChain(GetSceneObject());
    }
}

} // namespace engine
