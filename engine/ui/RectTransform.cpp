#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace engine {

RectTransform::Rect RectTransform::GetScreenRect() const
{
    Rect parent;
    const Transform* parentTransform = GetTransform().GetParent();
    const RectTransform* parentRect = parentTransform ? parentTransform->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    if (parentRect) {
        parent = parentRect->GetScreenRect();
    } else {
        const Screen& screen = GetScene().GetScreen();
        parent.max = {static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight())};
    }
    const Vector2 parentSize = parent.Size();
    const Vector2 anchorLow = parent.min + parentSize * anchorMin;
    const Vector2 anchorHigh = parent.min + parentSize * anchorMax;
    const Vector2 size = (anchorHigh - anchorLow) + sizeDelta;
    const Vector2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
    Rect rect;
    rect.min = anchorPoint + anchoredPosition - size * pivot;
    rect.max = rect.min + size;
    return rect;
}

Vector3 RectTransform::GetWorldCenter() const
{
    const Camera* camera = Camera::GetMain(GetScene());
    if (!camera) {
        throw MissingReferenceError("'" + GetSceneObject().GetName() + "': no main camera to place the rectangle in the world");
    }
    const Vector2 centre = GetScreenRect().Center();
    // A screen point's z is its depth in front of the camera.
    return camera->ScreenToWorldPoint({centre.x, centre.y, -camera->GetTransform().GetPosition().z});
}

} // namespace engine
