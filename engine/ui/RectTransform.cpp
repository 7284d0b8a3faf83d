/*
 * Turns anchors, pivot, offsets and local scale into a rectangle in screen pixels. A placement is
 * computed on demand by recursing up the parent rectangles to the screen, then applying PlaceIn on
 * the way back down. Nothing is cached, so a changed field shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
const RectTransform* parentRectOf(const RectTransform& i_Rect)
{
    // A parent without a RectTransform ends the chain: the rectangle is then placed against the
    // whole screen.
    const Transform* parent = i_Rect.GetTransform().GetParent();
    return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}
} // namespace

void RectTransform::Stretch()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(0.0f);
}

RectTransform::Placement RectTransform::ScreenPlacement(int i_Width, int i_Height)
{
    Placement screen;
    screen.rect.max = {static_cast<float>(i_Width), static_cast<float>(i_Height)};
    return screen;
}

RectTransform::Placement RectTransform::GetPlacement() const
{
    if (const RectTransform* parent = parentRectOf(*this)) {
        return PlaceIn(parent->GetPlacement());
    }
    const Screen& screen = GetScene().GetScreen();
    return PlaceIn(ScreenPlacement(screen.GetWidth(), screen.GetHeight()));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& i_Parent) const
{
    const Vector3& localScale = GetTransform().GetLocalScale();
    const Vector2 ownScale{localScale.x, localScale.y};
    // A scaled canvas covers the screen and counts in reference units.
    if (m_Scaler && m_Scaler->IsActiveAndEnabled() && !parentRectOf(*this)) {
        const Vector2 screen = i_Parent.rect.Size();
        // This early return ignores anchors, pivot and size delta; only the scale handed to the
        // children changes.
        return {i_Parent.rect, Vector2(m_Scaler->GetScaleFactor(screen.x, screen.y)) * ownScale};
    }
    const Vector2 parentSize = i_Parent.rect.Size();
    const Vector2 anchorLow = i_Parent.rect.min + parentSize * anchorMin;
    const Vector2 anchorHigh = i_Parent.rect.min + parentSize * anchorMax;
    // For a parent 800 pixels wide at 0 with childScale 2, centred anchors and pivot, sizeDelta
    // 100 and anchoredPosition 10 give a width of 200 and a pivot at 420, so the rectangle spans
    // 320 to 520.
    const Vector2 unscaled = (anchorHigh - anchorLow) + sizeDelta * i_Parent.childScale;
    const Vector2 pivotPoint =
        anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * i_Parent.childScale;
    const Vector2 size = unscaled * ownScale;
    Placement placement;
    placement.rect.min = pivotPoint - size * pivot;
    placement.rect.max = placement.rect.min + size;
    placement.childScale = i_Parent.childScale * ownScale;
    return placement;
}

Vector2 RectTransform::GetSize() const
{
    Placement parent;
    if (const RectTransform* parentRect = parentRectOf(*this)) {
        parent = parentRect->GetPlacement();
    } else {
        const Screen& screen = GetScene().GetScreen();
        parent = ScreenPlacement(screen.GetWidth(), screen.GetHeight());
    }
    const Vector2 span = parent.rect.Size() * (anchorMax - anchorMin);
    // The floor keeps the division finite when a parent is scaled to zero. This rectangle's own
    // local scale is left out.
    const Vector2 scale = glm::max(glm::abs(parent.childScale), Vector2(1e-6f));
    return span / scale + sizeDelta;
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
