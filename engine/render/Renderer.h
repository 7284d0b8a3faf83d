#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class RenderBatch;
class RenderOrder;

// Base of everything drawn in the game world. While enabled it is drawn each
// frame by the render system, lower sorting orders first; equal orders keep
// the order in which the renderers were enabled.
class Renderer : public Component {
public:
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int i_Order);

    // The shared material; unset draws the normal look.
    const Ref<Material>& GetSharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<Material> i_Material);

    // A static renderer (a backdrop, a track) rarely changes. Static
    // renderers drawn before every other renderer are drawn once into a
    // picture the render system keeps, and drawn again only when one of them
    // changes (what it draws, its transform) or the view does.
    bool IsStatic() const { return m_Static; }
    void SetStatic(bool i_Static);

    // Counts changes of what Draw adds, apart from the transform.
    std::uint64_t GetDrawVersion() const { return m_DrawVersion; }

    // Adds this renderer's triangles to the frame.
    virtual void Draw(RenderBatch& io_Batch) const = 0;

    // The world-space box around what it draws; a point at its object's
    // position when it draws nothing.
    virtual Bounds GetBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // i_Color as the shared material shows it.
    Color Finish(const Color& i_Color) const;
    // What Draw adds has changed (every setter of a renderer calls it).
    void MarkChanged() { ++m_DrawVersion; }

private:
    friend class RenderOrder;

    int m_SortingOrder = 0;
    Ref<Material> m_Material;
    bool m_Static = false;
    std::uint64_t m_DrawVersion = 0;
    // Its place in the scene's RenderOrder while enabled.
    bool m_Listed = false;
    std::uint64_t m_EnabledAt = 0;
    std::size_t m_OrderSlot = 0;
};

} // namespace engine
