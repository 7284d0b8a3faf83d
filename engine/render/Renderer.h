#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderBatch;

// Base of everything drawn in the game world. While enabled it is drawn each
// frame by the render system, lower sorting orders first; equal orders keep
// the order in which the renderers were enabled.
class Renderer : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order) { m_SortingOrder = i_Order; }

    // The shared material; unset draws the normal look.
    const Ref<Material>& GetSharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<Material> i_Material) { m_Material = std::move(i_Material); }

    // Adds this renderer's triangles to the frame.
    virtual void Draw(RenderBatch& io_Batch) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // i_Color as the shared material shows it.
    Color Finish(const Color& i_Color) const;

private:
    int m_SortingOrder = 0;
    Ref<Material> m_Material;
};

} // namespace engine
