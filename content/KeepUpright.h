#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace BrindleLink::Content {

// Keeps its object unturned in the world, at a fixed world offset from its
// parent, after the frame's movement: a ball's shading stays lit from the
// same side and its shadow falls the same way while the track turns it.
class KeepUpright final : public engine::Component {
public:
    engine::Vector3 m_Offset{0.0f};

protected:
    void OnLateStep() override
    {
        engine::Transform& transform = GetTransform();
        const engine::Transform* parent = transform.GetParent();
        const engine::Vector3 origin = parent ? parent->GetPosition() : engine::Vector3(0.0f);
        transform.SetPositionAndRotation(origin + m_Offset, engine::math::kIdentity);
    }
};

} // namespace BrindleLink::Content
