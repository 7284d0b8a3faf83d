/*
 * Keeps a renderer listed in its scene's RenderOrder while it is enabled, and counts the changes
 * made through its setters.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::OnEnable()
{
    GetScene().GetService<RenderOrder>().Add(*this);
    m_Listed = true;
}

void Renderer::OnDisable()
{
    GetScene().GetService<RenderOrder>().Remove(*this);
    m_Listed = false;
}

void Renderer::SetSortingOrder(int i_Order)
{
    const int before = m_SortingOrder;
    m_SortingOrder = i_Order;
    // RenderOrder gets the old value because m_SortingOrder already holds the new one. An unlisted
    // renderer needs no move: OnEnable adds it with whatever order it has by then.
    if (m_Listed && before != i_Order) {
        GetScene().GetService<RenderOrder>().Move(*this, before);
    }
    MarkChanged();
}

void Renderer::SetSharedMaterial(Ref<Material> i_Material)
{
    m_Material = std::move(i_Material);
    MarkChanged();
}

void Renderer::SetStatic(bool i_Static)
{
    m_Static = i_Static;
    MarkChanged();
}

Bounds Renderer::GetBounds() const
{
    return Bounds::At(GetTransform().GetPosition());
}

Color Renderer::Finish(const Color& i_Color) const
{
    const Material* material = m_Material.Get();
    return material ? material->Apply(i_Color) : i_Color;
}

} // namespace engine
