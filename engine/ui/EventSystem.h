#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/System.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace engine {

class Scene;

// The user-interface layer's pointer queries. A raycast hits every active
// object with an enabled RectTransform whose screen rectangle holds the
// point, unless a CanvasGroup on it or above it stops raycasts. Reach it as
// GetSystem<EventSystem>() of the engine.
class EventSystem final : public System {
public:
    explicit EventSystem(Engine& i_Engine);

    struct RaycastResult {
        Ref<SceneObject> sceneObject;
    };

    // All hits at a screen position (pixels, origin bottom-left), in scene order.
    std::vector<RaycastResult> RaycastAll(const Vector2& i_ScreenPosition) const;

private:
    const Scene& m_Scene;
};

} // namespace engine
