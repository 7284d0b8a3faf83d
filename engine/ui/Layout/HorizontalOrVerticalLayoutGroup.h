#pragma once

#include "engine/ui/Layout/LayoutGroup.h"

namespace engine {

// Children one after another along an axis (a row or a column) with spacing
// between them. Each child takes its preferred size along the axis, grown
// by its share of the leftover space when it is flexible (or when the group
// forces expansion); across the axis it keeps its size unless the group
// controls it, then it fills the inner rectangle (or takes its preferred
// size without force-expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    LayoutSizes CalculateSizes() const override;

protected:
    // 0 lays out a row, 1 a column (top to bottom).
    explicit HorizontalOrVerticalLayoutGroup(int i_Axis) : m_Axis(i_Axis) {}
    void setChildren(const Vector2& i_Inner) override;

private:
    bool controls(int i_Axis) const { return i_Axis == 0 ? controlChildWidth : controlChildHeight; }
    bool forceExpand(int i_Axis) const { return i_Axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int m_Axis;
};

} // namespace engine
