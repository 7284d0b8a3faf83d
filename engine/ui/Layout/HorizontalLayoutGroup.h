#pragma once

#include "engine/ui/Layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// A row, left to right (centred by default: the goal bar's slots).
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

} // namespace engine
