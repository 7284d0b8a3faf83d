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

Color Renderer::Finish(const Color& i_Color) const
{
    const Material* material = m_Material.Get();
    return material ? material->Apply(i_Color) : i_Color;
}

} // namespace engine
