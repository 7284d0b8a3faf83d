#pragma once

#include "engine/ui/Layout/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row from the top-left, with
// spacing between cells. With a fixed column count the rows follow from the
// number of children; otherwise as many columns as fit the width.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    // Columns per row; 0 or less fits as many as the width allows.
    int columnCount = 0;

    LayoutSizes CalculateSizes() const override;

protected:
    void setChildren(const Vector2& i_Inner) override;

private:
    int columnsFor(float i_InnerWidth) const;
};

} // namespace engine
