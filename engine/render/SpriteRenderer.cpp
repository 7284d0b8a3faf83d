/*
 * Hands the sprite with its matrix, colour and mirroring to the batch, and works out the world
 * bounds of the same quad from the sprite's size and pivot.
 */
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
                       Finish(m_Color), m_FlipX, m_FlipY, &m_Texture);
}

Bounds SpriteRenderer::GetBounds() const
{
    const Sprite* sprite = m_Sprite.Get();
    if (!sprite) {
        return Renderer::GetBounds();
    }
    // The quad AddSprite draws, corner by corner through the object's transform.
    const Vector2 size = sprite->GetWorldSize();
    // A size of 2 by 1 with its pivot at 0.5, 0.5 runs from (-1, -0.5) to (1, 0.5).
    const Vector2 low = -sprite->GetPivot() * size;
    const Vector2 high = low + size;
    const Matrix4& toWorld = GetTransform().GetLocalToWorldMatrix();
    const auto corner = [&](float i_X, float i_Y) { return Vector3(toWorld * Vector4(i_X, i_Y, 0.0f, 1.0f)); };
    // All four corners are needed: under a rotation any of them can be the outermost.
    Bounds bounds = Bounds::At(corner(low.x, low.y));
    bounds.Encapsulate(corner(high.x, low.y));
    bounds.Encapsulate(corner(high.x, high.y));
    bounds.Encapsulate(corner(low.x, high.y));
    return bounds;
}

} // namespace engine
