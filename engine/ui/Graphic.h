#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace engine {

class RenderBatch;

// Base of everything drawn on the user-interface layer: placed by the
// RectTransform of its object, in screen space, on top of the world. While
// enabled it is drawn every frame after the world's renderers, lower sorting
// orders first and equal orders in hierarchy order (a parent before its
// children, siblings in order), faded by the canvas groups above it.
class Graphic : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }

    // The product of the alphas of the enabled canvas groups on this object
    // and its ancestors.
    float GetGroupAlpha() const;

    // Adds this element's triangles to the frame, filling or aligned in
    // i_Rect (screen pixels), in i_Color (the colour faded by the groups).
    // The render system skips elements without a RectTransform.
    virtual void Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_SortingOrder = 0;
    Color m_Color = Color::White();
};

} // namespace engine
