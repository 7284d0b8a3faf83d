#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Layout/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenSDK {

// Lays out a user-interface subtree now rather than in the frame's late
// step (a list just filled, measured in the same frame).
class ForceLayoutRebuild : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Layout;

    void ForceRebuild()
    {
        if (m_Layout) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Layout);
        }
    }
};

} // namespace QuillfenSDK
