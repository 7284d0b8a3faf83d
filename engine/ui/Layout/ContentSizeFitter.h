#pragma once

#include "engine/ui/Layout/LayoutController.h"

namespace engine {

// Sizes its object's rectangle to its content on each axis it fits: the
// minimum or the preferred size of the layout group on the same object (or
// of the element itself). A scroll view's content grows with its list. It
// is applied in the late step with the layout chain it belongs to (see
// LayoutRebuilder).
class ContentSizeFitter final : public LayoutController {
public:
    enum class eFit { Unconstrained, MinSize, PreferredSize };

    eFit horizontalFit = eFit::Unconstrained;
    eFit verticalFit = eFit::Unconstrained;

    // Sets the size now.
    void Apply();

protected:
    void OnLateStep() override;
};

} // namespace engine
