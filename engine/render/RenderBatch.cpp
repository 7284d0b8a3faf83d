#include "engine/render/RenderBatch.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color RenderBatch::ToSdl(const Color& i_Color)
{
    const Image::Pixel pixel = Image::ToPixel(i_Color);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void RenderBatch::Begin(RenderDevice& i_Device, const View& i_View)
{
    m_Device = &i_Device;
    m_View = i_View;
    m_Texture = nullptr;
    m_Vertices.clear();
    m_Indices.clear();
    m_DrawCalls = 0;
}

void RenderBatch::End()
{
    flush();
    m_Device = nullptr;
}

Vector2 RenderBatch::ToPixels(const Vector3& i_World) const
{
    return {(i_World.x - m_View.eye.x) * m_View.pixelsPerUnit + 0.5f * m_View.size.x,
            0.5f * m_View.size.y - (i_World.y - m_View.eye.y) * m_View.pixelsPerUnit};
}

void RenderBatch::use(SDL_Texture* i_Texture)
{
    if (i_Texture != m_Texture) {
        flush();
        m_Texture = i_Texture;
    }
}

void RenderBatch::flush()
{
    if (!m_Indices.empty()) {
        SDL_RenderGeometry(m_Device->GetRenderer(), m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
    }
    m_Vertices.clear();
    m_Indices.clear();
}

int RenderBatch::vertex(const Vector2& i_Position, const SDL_Color& i_Color, float i_U, float i_V)
{
    m_Vertices.push_back({{i_Position.x, i_Position.y}, i_Color, {i_U, i_V}});
    return static_cast<int>(m_Vertices.size()) - 1;
}

void RenderBatch::AddSprite(const Sprite& i_Sprite, float i_Saturation, const Matrix4& i_LocalToWorld,
                            const Color& i_Color, bool i_FlipX, bool i_FlipY)
{
    use(m_Device->GetTexture(i_Sprite, i_Saturation));
    const Vector2 size = i_Sprite.GetWorldSize();
    const Vector2 low = -i_Sprite.GetPivot() * size;
    const Vector2 high = low + size;
    const SDL_Color color = ToSdl(i_Color);
    // Texture rows run from the top, world y upwards.
    const float u0 = i_FlipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const float v0 = i_FlipY ? 0.0f : 1.0f;
    const float v1 = 1.0f - v0;
    auto corner = [&](float i_X, float i_Y, float i_U, float i_V) {
        return vertex(ToPixels(Vector3(i_LocalToWorld * Vector4(i_X, i_Y, 0.0f, 1.0f))), color, i_U, i_V);
    };
    const int a = corner(low.x, low.y, u0, v0);
    const int b = corner(high.x, low.y, u1, v0);
    const int c = corner(high.x, high.y, u1, v1);
    const int d = corner(low.x, high.y, u0, v1);
    m_Indices.insert(m_Indices.end(), {a, b, c, a, c, d});
}

void RenderBatch::AddDisc(const Vector2& i_CentrePixels, float i_RadiusPixels, const SDL_Color& i_Color)
{
    if (i_RadiusPixels <= 0.0f) {
        return;
    }
    // Enough sides that the edge stays round at any size, few for tiny discs.
    const int sides = std::clamp(static_cast<int>(i_RadiusPixels * 0.75f) + 8, 8, 64);
    const int centre = vertex(i_CentrePixels, i_Color);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        vertex(i_CentrePixels + i_RadiusPixels * Vector2(std::cos(angle), std::sin(angle)), i_Color);
    }
    for (int i = 0; i < sides; ++i) {
        m_Indices.insert(m_Indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % sides});
    }
}

void RenderBatch::AddPolyline(std::span<const Vector3> i_Points, std::span<const Color> i_Colors, float i_Width,
                              bool i_Loop, bool i_RoundJoins)
{
    const std::size_t count = std::min(i_Points.size(), i_Colors.size());
    const float half = 0.5f * i_Width * m_View.pixelsPerUnit;
    if (count == 0 || half <= 0.0f) {
        return;
    }
    use(nullptr);
    m_Pixels.clear();
    for (std::size_t i = 0; i < count; ++i) {
        m_Pixels.push_back(ToPixels(i_Points[i]));
    }
    auto colorAt = [&](std::size_t i_Index) { return ToSdl(i_Colors[i_Index]); };
    const std::size_t segments = i_Loop && count > 2 ? count : count - 1;

    if (i_RoundJoins) {
        // Each segment a quad; a disc on every point fills joins and ends.
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t j = (s + 1) % count;
            const Vector2 a = m_Pixels[s];
            const Vector2 b = m_Pixels[j];
            const float length = glm::length(b - a);
            if (length <= 0.0f) {
                continue;
            }
            const Vector2 normal = Vector2(-(b.y - a.y), b.x - a.x) * (half / length);
            const int v = vertex(a + normal, colorAt(s));
            vertex(a - normal, colorAt(s));
            vertex(b + normal, colorAt(j));
            vertex(b - normal, colorAt(j));
            m_Indices.insert(m_Indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
        for (std::size_t i = 0; i < count; ++i) {
            AddDisc(m_Pixels[i], half, colorAt(i));
        }
        return;
    }

    // A strip whose width follows the mean direction at each point: fine for
    // dense points (trails), and it does not double the alpha where pieces overlap.
    int previous = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 back = i > 0 ? m_Pixels[i] - m_Pixels[i - 1] : Vector2(0.0f);
        const Vector2 ahead = i + 1 < count ? m_Pixels[i + 1] - m_Pixels[i] : Vector2(0.0f);
        Vector2 direction = (glm::length(back) > 0.0f ? glm::normalize(back) : Vector2(0.0f)) +
                            (glm::length(ahead) > 0.0f ? glm::normalize(ahead) : Vector2(0.0f));
        if (glm::length(direction) <= 0.0f) {
            continue;
        }
        direction = glm::normalize(direction);
        const Vector2 normal = Vector2(-direction.y, direction.x) * half;
        const int v = vertex(m_Pixels[i] + normal, colorAt(i));
        vertex(m_Pixels[i] - normal, colorAt(i));
        if (previous >= 0) {
            m_Indices.insert(m_Indices.end(), {previous, previous + 1, v, previous + 1, v + 1, v});
        }
        previous = v;
    }
}

} // namespace engine
