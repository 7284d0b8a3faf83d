#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderBatch.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Draw(RenderBatch& io_Batch) const
{
    const Sprite* sprite = m_Sprite.Get();
    if (!sprite) {
        return;
    }
    const Material* material = GetSharedMaterial().Get();
    io_Batch.AddSprite(*sprite, material ? material->GetSaturation() : 1.0f, GetTransform().GetLocalToWorldMatrix(),
                       Finish(m_Color), m_FlipX, m_FlipY);
}

} // namespace engine
