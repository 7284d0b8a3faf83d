#include "engine/render/Renderer.h"

#include "engine/scene/Scene.h"

namespace engine {

void Renderer::OnEnable()
{
    GetScene().GetRegistry<Renderer>().Add(*this);
}

void Renderer::OnDisable()
{
    GetScene().GetRegistry<Renderer>().Remove(*this);
}

void Renderer::SetSortingOrder(int i_Order)
{
    m_SortingOrder = i_Order;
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

Color Renderer::Finish(const Color& i_Color) const
{
    const Material* material = m_Material.Get();
    return material ? material->Apply(i_Color) : i_Color;
}

} // namespace engine
