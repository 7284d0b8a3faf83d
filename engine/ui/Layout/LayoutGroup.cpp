/*
 * Holds what the layout groups share: choosing and measuring children, turning a top-left position
 * into rectangle fields, and entering the layout pass. Rebuild and the late step both go through
 * LayoutRebuilder, which calls back layOutChildren; that passes the padded inner size to the
 * derived group's setChildren, which positions each child through place.
 */
#include "engine/ui/Layout/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace layout {
bool TakesPart(const RectTransform& i_Rect)
{
    const SceneObject& object = i_Rect.GetSceneObject();
    if (!object.IsActiveSelf()) {
        return false;
    }
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    return !(element && element->IsActiveAndEnabled() && element->ignoreLayout);
}

LayoutSizes SizesOf(const RectTransform& i_Rect)
{
    const SceneObject& object = i_Rect.GetSceneObject();
    LayoutSizes sizes;
    // A row or column group calls SizesOf for its own children, so nested groups are measured
    // recursively. A disabled group counts as a plain rectangle.
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        sizes = group->CalculateSizes();
    } else {
        sizes.min = sizes.preferred = i_Rect.GetSize();
    }
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
        const auto take = [](float& o_Size, float i_Override) {
            if (i_Override >= 0.0f) {
                o_Size = i_Override;
            }
        };
        take(sizes.min.x, element->minWidth);
        take(sizes.min.y, element->minHeight);
        take(sizes.preferred.x, element->preferredWidth);
        take(sizes.preferred.y, element->preferredHeight);
        take(sizes.flexible.x, element->flexibleWidth);
        take(sizes.flexible.y, element->flexibleHeight);
    }
    // The minimum wins over a smaller preferred size: minWidth 80 with preferredWidth 50 gives 80.
    // Row and column shrinking relies on preferred never being below minimum.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}
} // namespace layout

const std::vector<RectTransform*>& LayoutGroup::children() const
{
    // Clearing keeps the capacity, so repeated layouts reuse the storage. A returned reference
    // shows the new contents after the next call.
    m_Children.clear();
    for (Transform* child : GetTransform().GetChildren()) {
        if (RectTransform* rect = child->GetSceneObject().GetComponent<RectTransform>(); rect && layout::TakesPart(*rect)) {
            m_Children.push_back(rect);
        }
    }
    return m_Children;
}

float LayoutGroup::alignmentFraction(int i_Axis) const
{
    // Relies on the enum's order, three columns per row: MiddleRight is 5, so x gives 2 and a
    // fraction of 1, y gives 1 and a fraction of 0.5.
    const int index = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(i_Axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::place(RectTransform& io_Child, const Vector2& i_TopLeft, const Vector2& i_Size) const
{
    io_Child.anchorMin = io_Child.anchorMax = {0.0f, 1.0f};
    io_Child.pivot = Vector2(0.5f);
    io_Child.sizeDelta = i_Size;
    // The anchor is the parent's top-left corner and y points up, so distances down are negated.
    // Without padding, a 100 by 40 child at (10, 20) gets (60, -40), its centre.
    io_Child.anchoredPosition = {padding.left + i_TopLeft.x + 0.5f * i_Size.x, -(padding.top + i_TopLeft.y + 0.5f * i_Size.y)};
}

void LayoutGroup::Rebuild()
{
    if (RectTransform* own = GetComponent<RectTransform>()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
    }
}

void LayoutGroup::OnLateStep()
{
    // Only the head of a chain starts the pass; a nested group is laid out by its head's pass.
    if (!LayoutRebuilder::IsInsideLayoutChain(GetSceneObject())) {
        LayoutRebuilder::RebuildChain(GetSceneObject());
    }
}

void LayoutGroup::layOutChildren()
{
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    const Vector2 inner = own->GetSize() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    // Padding wider than the rectangle yields an inner size of zero, never a negative one.
    setChildren(glm::max(inner, Vector2(0.0f)));
}

} // namespace engine
