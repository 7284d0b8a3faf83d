#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QuillfenSDK {

// Keeps its object on the top centre of a renderer's world bounds (a label
// or a marker riding on a sprite), after the frame's moves.
class BoundsSticker : public engine::Component {
public:
    engine::Ref<engine::Renderer> m_TargetRenderer;

protected:
    void OnLateStep() override
    {
        if (m_TargetRenderer) {
            const engine::Bounds bounds = m_TargetRenderer->GetBounds();
            GetTransform().SetPosition(bounds.Center() + engine::Vector3(0.0f, bounds.Size().y * 0.5f, 0.0f));
        }
    }
};

} // namespace QuillfenSDK
