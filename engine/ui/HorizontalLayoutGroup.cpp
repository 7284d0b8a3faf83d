/*
 * Collects the active children that have a rectangle, totals their widths and gaps, then walks a
 * left edge across the row.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

void HorizontalLayoutGroup::Rebuild()
{
    std::vector<RectTransform*> row;
    for (Transform* child : GetTransform().GetChildren()) {
        SceneObject& object = child->GetSceneObject();
        if (RectTransform* rect = object.GetComponent<RectTransform>(); rect && object.IsActiveSelf()) {
            row.push_back(rect);
        }
    }
    // Without this return, size() - 1 would wrap around for an empty row.
    if (row.empty()) {
        return;
    }
    float width = spacing * static_cast<float>(row.size() - 1);
    for (const RectTransform* rect : row) {
        width += rect->sizeDelta.x;
    }
    // Widths 100 and 50 with spacing 10 total 160, so centres land at -30 and 55.
    float left = -0.5f * width;
    for (RectTransform* rect : row) {
        rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.5f);
        rect->anchoredPosition = {left + 0.5f * rect->sizeDelta.x, 0.0f};
        left += rect->sizeDelta.x + spacing;
    }
}

} // namespace engine
