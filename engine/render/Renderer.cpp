#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Renderer::OnEnable()
{
    Engine::Current().GetSystem<RenderSystem>().add(*this);
}

void Renderer::OnDisable()
{
    Engine::Current().GetSystem<RenderSystem>().remove(*this);
}

Color Renderer::Finish(const Color& i_Color) const
{
    const Material* material = m_Material.Get();
    return material ? material->Apply(i_Color) : i_Color;
}

} // namespace engine
