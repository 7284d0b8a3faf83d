/*
 * Measures and fills a grid of equal cells. CalculateSizes reports the room the grid needs and
 * setChildren places the children; both take the column count from columnsFor and the extent from
 * gridSize, so the measured and the placed grid follow the same rules.
 */
#include "engine/ui/Layout/GridLayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::columnsFor(float i_InnerWidth) const
{
    if (columnCount > 0) {
        return columnCount;
    }
    // The last column needs no gap after it, so one spacing is added to the width before dividing:
    // width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of zero or
    // less falls back to one column.
    const float step = cellSize.x + spacing.x;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((i_InnerWidth + spacing.x) / step))) : 1;
}

namespace {
Vector2 gridSize(int i_Columns, int i_Rows, const Vector2& i_Cell, const Vector2& i_Spacing)
{
    const Vector2 count{static_cast<float>(i_Columns), static_cast<float>(i_Rows)};
    // A count of zero would make the gap term negative, hence the floor at zero.
    return glm::max(count * i_Cell + (count - Vector2(1.0f)) * i_Spacing, Vector2(0.0f));
}
} // namespace

LayoutSizes GridLayoutGroup::CalculateSizes() const
{
    const int count = static_cast<int>(children().size());
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = own ? own->GetSize().x - padding.left - padding.right : 0.0f;
    const int columns = std::max(1, std::min(columnsFor(width), std::max(count, 1)));
    // Rounds up so a part-filled last row counts: 7 children in 3 columns take 3 rows.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    LayoutSizes sizes;
    sizes.min = sizes.preferred = gridSize(count == 0 ? 0 : columns, rows, cellSize, spacing) +
                                  Vector2(padding.left + padding.right, padding.top + padding.bottom);
    return sizes;
}

void GridLayoutGroup::setChildren(const Vector2& i_Inner)
{
    const auto& items = children();
    if (items.empty()) {
        return;
    }
    const int count = static_cast<int>(items.size());
    const int columns = std::min(columnsFor(i_Inner.x), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 used = gridSize(columns, rows, cellSize, spacing);
    // A grid larger than the inner rectangle starts at its top-left corner and runs over the far
    // edges.
    const Vector2 start{std::max(i_Inner.x - used.x, 0.0f) * alignmentFraction(0),
                        std::max(i_Inner.y - used.y, 0.0f) * alignmentFraction(1)};
    for (int i = 0; i < count; ++i) {
        const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        place(*items[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

} // namespace engine
