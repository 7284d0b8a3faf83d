#pragma once

#include "engine/ui/Layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// A column, top to bottom (the level map's buttons, a list in a scroll view).
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace engine
