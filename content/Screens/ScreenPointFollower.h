#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace BrindleLink::Content {

// Keeps a user-interface rectangle where the main camera shows its
// transform's world position, so an icon moved by world tweens (a coin
// flying to its counter) is drawn over the panels. Its rectangle is
// anchored at its parent's lower left corner, which must lie at the
// screen's.
class ScreenPointFollower final : public engine::Component {
protected:
    void OnLateStep() override
    {
        auto* rect = GetComponent<engine::RectTransform>();
        const engine::Camera* camera = engine::Camera::GetMain(GetScene());
        if (!rect || !camera) {
            return;
        }
        const engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().GetPosition());
        const engine::Transform* parent = GetTransform().GetParent();
        const auto* parentRect = parent ? parent->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
        const engine::Vector2 scale = parentRect ? parentRect->GetPlacement().childScale : engine::Vector2(1.0f);
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = engine::Vector2(screen.x, screen.y) / scale;
    }
};

} // namespace BrindleLink::Content
