#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RenderBatch;

// Base of everything drawn on the user-interface layer: placed by the
// RectTransform of its object, in screen space, on top of the world. While
// enabled it is drawn every frame after the world's renderers: canvas layers
// in their sorting order, then lower graphic sorting orders first, then
// hierarchy order (a parent before its children, siblings in order), faded
// by the canvas groups above it and clipped by the masks above it. A raycast
// target is hit by the pointer (the topmost one under it takes the event).
class Graphic : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }

    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool i_Target) { m_RaycastTarget = i_Target; }

    // The product of the alphas of the enabled canvas groups on this object
    // and its ancestors.
    float GetGroupAlpha() const;

    // What a graphic draws with: its screen rectangle, the screen pixels per
    // canvas unit (for borders and font sizes) and its colour, faded.
    struct DrawArgs {
        RectTransform::Rect rect;
        Vector2 scale{1.0f};
        Color color;
        Vector2 screenSize{1.0f};
    };
    // Adds this element's triangles to the frame.
    virtual void Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const = 0;

    // The rectangle the pointer hits, given the drawn one (the whole screen
    // for a dimmer).
    virtual RectTransform::Rect GetHitRect(const RectTransform::Rect& i_Drawn, const Vector2& i_ScreenSize) const
    {
        (void)i_ScreenSize;
        return i_Drawn;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_SortingOrder = 0;
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace engine
