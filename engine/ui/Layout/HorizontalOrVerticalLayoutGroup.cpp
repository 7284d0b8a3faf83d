/*
 * Measures and places children along one axis, with the same code serving rows and columns by
 * indexing vectors with along and across. CalculateSizes adds sizes up along the axis and takes
 * the largest across it. setChildren first totals the children's sizes, then derives each child's
 * final size from those totals, and last places them one after another.
 */
#include "engine/ui/Layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes() const
{
    const int along = m_Axis;
    const int across = 1 - m_Axis;
    LayoutSizes total;
    // This refers to the group's own list, which another children() call on the same group would
    // refill; measuring a nested group refreshes only that group's list.
    const auto& items = children();
    for (const RectTransform* child : items) {
        const LayoutSizes sizes = layout::SizesOf(*child);
        total.min[along] += sizes.min[along];
        total.preferred[along] += sizes.preferred[along];
        total.flexible[along] += sizes.flexible[along];
        total.min[across] = std::max(total.min[across], sizes.min[across]);
        total.preferred[across] = std::max(total.preferred[across], sizes.preferred[across]);
        total.flexible[across] = std::max(total.flexible[across], sizes.flexible[across]);
    }
    const float gaps = items.empty() ? 0.0f : spacing * static_cast<float>(items.size() - 1);
    const Vector2 pad{padding.left + padding.right, padding.top + padding.bottom};
    total.min[along] += gaps;
    total.preferred[along] += gaps;
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::setChildren(const Vector2& i_Inner)
{
    const int along = m_Axis;
    const int across = 1 - m_Axis;
    const std::vector<RectTransform*>& items = children();
    if (items.empty()) {
        return;
    }
    float sumMin = 0.0f;
    float sumPreferred = 0.0f;
    float sumFlexible = 0.0f;
    for (const RectTransform* child : items) {
        const LayoutSizes sizes = layout::SizesOf(*child);
        sumMin += sizes.min[along];
        sumPreferred += sizes.preferred[along];
        // Forced expansion gives each child a weight of at least 1, so inflexible children also
        // grow. sizeOf must use the same weights, or the shares would not add up to the extra
        // space.
        sumFlexible += forceExpand(along) ? std::max(sizes.flexible[along], 1.0f) : sizes.flexible[along];
    }
    const float gaps = spacing * static_cast<float>(items.size() - 1);
    const float room = i_Inner[along] - gaps;
    const float extra = room - sumPreferred;
    // Below the preferred total, controlled sizes shrink from preferred towards minimum.
    const float squeeze = sumPreferred > sumMin ? std::clamp((room - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f) : 1.0f;

    const auto sizeOf = [&](const RectTransform& i_Child) {
        const LayoutSizes sizes = layout::SizesOf(i_Child);
        Vector2 size = i_Child.GetSize();
        if (controls(along)) {
            const float flexible = forceExpand(along) ? std::max(sizes.flexible[along], 1.0f) : sizes.flexible[along];
            // Preferred sizes of 100 and 100 with weights 1 and 3 in a room of 280 leave 80 extra,
            // giving 120 and 160.
            size[along] = extra >= 0.0f ? sizes.preferred[along] + (sumFlexible > 0.0f ? extra * flexible / sumFlexible : 0.0f)
                                        : sizes.min[along] + (sizes.preferred[along] - sizes.min[along]) * squeeze;
        }
        if (controls(across)) {
            size[across] = forceExpand(across) ? i_Inner[across] : std::min(sizes.preferred[across], i_Inner[across]);
        }
        return size;
    };
    // Summed from the final sizes, since uncontrolled children keep their own size and may not
    // fill the room.
    float used = gaps;
    for (const RectTransform* child : items) {
        used += sizeOf(*child)[along];
    }
    // Children that overflow start at the near edge. Across the axis there is no such floor, so a
    // centred child that is too large sticks out on both sides.
    float position = std::max(i_Inner[along] - used, 0.0f) * alignmentFraction(along);
    for (RectTransform* child : items) {
        const Vector2 size = sizeOf(*child);
        Vector2 topLeft;
        topLeft[along] = position;
        topLeft[across] = (i_Inner[across] - size[across]) * alignmentFraction(across);
        place(*child, topLeft, size);
        position += size[along] + spacing;
    }
}

} // namespace engine
