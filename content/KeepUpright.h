#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BrindleLink::Content {

// Keeps its object unturned in the world, at a fixed world offset from its
// parent (set before the object is enabled): a ball's shading stays lit from
// the same side and its shadow falls the same way while the track turns it.
// The transform derives the placement when it is drawn, so a chain of balls
// pays nothing for it per frame.
class KeepUpright final : public engine::Component {
public:
    engine::Vector3 m_Offset{0.0f};

protected:
    void OnEnable() override { GetTransform().SetUpright(m_Offset); }
    void OnDisable() override
    {
        if (!IsDestroying()) {
            GetTransform().ReleaseUpright();
        }
    }
};

} // namespace BrindleLink::Content
