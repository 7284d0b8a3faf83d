#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace QuillfenSDK {

// Gives a renderer one of an authored list of materials; an index outside
// the list leaves it unchanged. The first is set on every enable.
class MaterialSetter : public engine::Component {
public:
    std::vector<engine::Ref<engine::Material>> m_Materials;
    engine::Ref<engine::Renderer> m_Renderer;

    void Set(int i_MaterialIndex)
    {
        if (m_Renderer && i_MaterialIndex >= 0 && static_cast<std::size_t>(i_MaterialIndex) < m_Materials.size()) {
            m_Renderer->SetSharedMaterial(m_Materials[static_cast<std::size_t>(i_MaterialIndex)]);
        }
    }

protected:
    void OnEnable() override { Set(0); }
};

} // namespace QuillfenSDK
