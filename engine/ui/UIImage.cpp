/*
 * Draws an image's rectangle as a stretched, sliced, tiled or partly filled sprite. UIImage::Draw
 * resolves colour, texture and aspect, then hands over to a helper for the image type. The
 * straight-edged helpers cut the picture into rectangles that go through addPart, while a radial
 * fill becomes one polygon. A TextureMap ties screen points to texture points, so cutting a shape
 * down reveals less of the picture instead of squeezing it.
 */
#include "engine/ui/UIImage.h"

#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
using Rect = RectTransform::Rect;

// Where a screen point of the rectangle falls in the texture (rows from the top).
struct TextureMap {
    Rect screen;
    SDL_FRect area;
    Vector2 operator()(const Vector2& i_Point) const
    {
        // The floor avoids dividing by zero for an empty rectangle.
        const Vector2 size = glm::max(screen.Size(), Vector2(1e-6f));
        const Vector2 t = (i_Point - screen.min) / size;
        // Screen y runs up and texture rows run down, hence the flip: the rectangle's bottom edge
        // maps to area.y + area.h.
        return {area.x + area.w * t.x, area.y + area.h * (1.0f - t.y)};
    }
};

void addPart(RenderBatch& io_Batch, const RenderDevice::SpriteTexture& i_Texture, const TextureMap& i_Map,
             const Rect& i_Part, const Color& i_Color, bool i_Seamless = false)
{
    // Callers pass intersections that may be empty, and those stop here.
    if (i_Part.max.x <= i_Part.min.x || i_Part.max.y <= i_Part.min.y) {
        return;
    }
    // The part's top-left and bottom-right corners on screen, which the flip turns into the
    // smallest and largest texture coordinates.
    const Vector2 low = i_Map({i_Part.min.x, i_Part.max.y});
    const Vector2 high = i_Map({i_Part.max.x, i_Part.min.y});
    io_Batch.AddScreenRect(i_Texture.texture, {low.x, low.y, high.x - low.x, high.y - low.y}, i_Part.min, i_Part.max,
                           i_Color, i_Seamless);
}

Rect fitAspect(const Rect& i_Rect, const Vector2& i_SpriteSize)
{
    const Vector2 size = i_Rect.Size();
    if (i_SpriteSize.x <= 0.0f || i_SpriteSize.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return i_Rect;
    }
    // The smaller ratio makes the sprite fit both ways. A 50 by 50 sprite in a 200 by 100
    // rectangle gets scale 2 and becomes 100 by 100, with 50 pixels free on either side.
    const float scale = std::min(size.x / i_SpriteSize.x, size.y / i_SpriteSize.y);
    const Vector2 fitted = i_SpriteSize * scale;
    const Vector2 min = i_Rect.Center() - fitted * 0.5f;
    return {min, min + fitted};
}

// Nine parts: borders keep their size, shrunk in proportion where they do
// not fit; only what lies in i_Shown is drawn (a filled bar of a sliced sprite).
void drawSliced(RenderBatch& io_Batch, const RenderDevice::SpriteTexture& i_Texture, const Sprite& i_Sprite,
                const Rect& i_Rect, const Vector2& i_Scale, const Color& i_Color, const Rect& i_Shown)
{
    // The border is in sprite pixels, ordered left, bottom, right, top.
    const Vector4 border = i_Sprite.GetBorder();
    const Vector2 pixels = i_Sprite.GetPixelSize();
    Vector2 low{border.x * i_Scale.x, border.y * i_Scale.y};
    Vector2 high{border.z * i_Scale.x, border.w * i_Scale.y};
    const Vector2 size = i_Rect.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float total = low[axis] + high[axis];
        // Two borders of 30 in a width of 40 become 20 each. The middle column is then empty and
        // is skipped below.
        if (total > size[axis] && total > 0.0f) {
            low[axis] *= size[axis] / total;
            high[axis] *= size[axis] / total;
        }
    }
    // Cuts on whole pixels, so the parts meet without a crack between them.
    const auto snap = [](float i_Value) { return std::round(i_Value); };
    const std::array<float, 4> xs{snap(i_Rect.min.x), snap(i_Rect.min.x + low.x), snap(i_Rect.max.x - high.x), snap(i_Rect.max.x)};
    const std::array<float, 4> ys{snap(i_Rect.min.y), snap(i_Rect.min.y + low.y), snap(i_Rect.max.y - high.y), snap(i_Rect.max.y)};
    // Texture coordinates of the same cuts (u from the left, v from the top).
    const SDL_FRect& area = i_Texture.area;
    // These cuts use the unscaled borders, so a border that was shrunk on screen still shows its
    // whole strip of the sprite.
    const std::array<float, 4> us{area.x, area.x + area.w * border.x / pixels.x, area.x + area.w * (1.0f - border.z / pixels.x),
                                  area.x + area.w};
    // Listed from the bottom up to match ys, so the values fall as the index rises.
    const std::array<float, 4> vs{area.y + area.h, area.y + area.h * (1.0f - border.y / pixels.y),
                                  area.y + area.h * border.w / pixels.y, area.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const SDL_FRect area{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            // The mapping covers the whole part while only its overlap with i_Shown is drawn, so a
            // partial fill cuts the border art rather than compressing it.
            addPart(io_Batch, i_Texture, {part, area}, part.Intersection(i_Shown), i_Color, true);
        }
    }
}

void drawTiled(RenderBatch& io_Batch, const RenderDevice::SpriteTexture& i_Texture, const Sprite& i_Sprite,
               const Rect& i_Rect, const Vector2& i_Scale, const Color& i_Color)
{
    // A cap on the tiles of one image, so a tiny tile over a huge rectangle cannot stall a frame.
    constexpr int kMostTiles = 4096;
    // The absolute value keeps the tile size positive under a mirrored scale.
    const Vector2 tile = i_Sprite.GetPixelSize() * glm::abs(i_Scale);
    if (tile.x < 1.0f || tile.y < 1.0f) {
        return;
    }
    const Vector2 size = i_Rect.Size();
    const int columns = static_cast<int>(std::ceil(size.x / tile.x));
    const int rows = static_cast<int>(std::ceil(size.y / tile.y));
    // Past the cap the image is not drawn at all, rather than covered in part.
    if (columns <= 0 || rows <= 0 || static_cast<long>(columns) * rows > kMostTiles) {
        return;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Tiling starts at the bottom-left corner, and the intersection trims the last column
            // and row. A width of 100 with 30-pixel tiles takes 4 columns, the last showing 10
            // pixels.
            const Vector2 min = i_Rect.min + tile * Vector2(static_cast<float>(column), static_cast<float>(row));
            const Rect whole{min, min + tile};
            addPart(io_Batch, i_Texture, {whole, i_Texture.area}, whole.Intersection(i_Rect), i_Color, true);
        }
    }
}

// The point where the ray from the rectangle's centre at i_Angle leaves it.
Vector2 edgePoint(const Rect& i_Rect, float i_Angle)
{
    const Vector2 centre = i_Rect.Center();
    const Vector2 half = i_Rect.Size() * 0.5f;
    const Vector2 direction{std::cos(i_Angle), std::sin(i_Angle)};
    // The distances along the ray to the vertical and to the horizontal sides; the nearer one is
    // where it leaves. A ray almost parallel to a pair of sides gets a huge distance, so the other
    // pair decides.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return centre + direction * std::min(tx, ty);
}

// Builds the outline of the filled wedge and sends it as a single polygon. Draw handles amounts of
// 0 and 1 beforehand, so the sweep here lies strictly between nothing and a full turn.
void drawRadial(RenderBatch& io_Batch, const RenderDevice::SpriteTexture& i_Texture, const TextureMap& i_Map,
                const Rect& i_Rect, float i_Amount, UIImage::eFillOrigin i_Origin, bool i_Clockwise,
                const Color& i_Color)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    // Angles run counter-clockwise from the right, as y points up.
    float start = 0.0f;
    switch (i_Origin) {
    case UIImage::eFillOrigin::Bottom: start = -0.5f * kPi; break;
    case UIImage::eFillOrigin::Right: start = 0.0f; break;
    case UIImage::eFillOrigin::Top: start = 0.5f * kPi; break;
    case UIImage::eFillOrigin::Left: start = kPi; break;
    }
    const float sweep = 2.0f * kPi * i_Amount;
    const float sign = i_Clockwise ? -1.0f : 1.0f;
    // The centre, the start edge, the corners swept over in order, the end edge.
    std::array<Vector2, 7> points{};
    std::size_t count = 0;
    points[count++] = i_Rect.Center();
    points[count++] = edgePoint(i_Rect, start);
    std::array<std::pair<float, Vector2>, 4> corners{};
    std::size_t cornerCount = 0;
    for (const Vector2 corner : {i_Rect.min, Vector2(i_Rect.max.x, i_Rect.min.y), i_Rect.max, Vector2(i_Rect.min.x, i_Rect.max.y)}) {
        const Vector2 offset = corner - i_Rect.Center();
        // The corner's angle from the start, measured in the fill direction and wrapped into one
        // turn. Filling a square clockwise from the bottom by half, the bottom-left corner lies at
        // 45 degrees and the top-left at 135, both within the sweep of 180; the right-hand corners
        // lie at 225 and 315 and are left out.
        float along = sign * (std::atan2(offset.y, offset.x) - start);
        along = std::fmod(along, 2.0f * kPi);
        if (along < 0.0f) {
            along += 2.0f * kPi;
        }
        if (along > 0.0f && along < sweep) {
            corners[cornerCount++] = {along, corner};
        }
    }
    // At most four: an insertion sort by how far along the sweep each lies.
    for (std::size_t i = 1; i < cornerCount; ++i) {
        // The loop above meets the corners in a fixed counter-clockwise order from the bottom
        // left, which need not be the order of the sweep; unsorted, the outline could cross
        // itself.
        for (std::size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) {
            std::swap(corners[j], corners[j - 1]);
        }
    }
    for (std::size_t i = 0; i < cornerCount; ++i) {
        points[count++] = corners[i].second;
    }
    points[count++] = edgePoint(i_Rect, start + sign * sweep);
    std::array<Vector2, 7> uvs{};
    for (std::size_t i = 0; i < count; ++i) {
        uvs[i] = i_Map(points[i]);
    }
    io_Batch.AddScreenPolygon(i_Texture.texture, std::span(points.data(), count), std::span(uvs.data(), count), i_Color);
}
} // namespace

void UIImage::SetFillAmount(float i_Amount)
{
    // clamp would let a NaN through, and a NaN fails both fill-amount comparisons in Draw, so it
    // is turned into an empty fill here.
    m_FillAmount = std::isnan(i_Amount) ? 0.0f : std::clamp(i_Amount, 0.0f, 1.0f);
}

void UIImage::Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const
{
    const Material* material = m_Material.Get();
    const Color color = material ? material->Apply(i_Args.color) : i_Args.color;
    const Sprite* sprite = m_Sprite.Get();
    const RenderDevice::SpriteTexture texture =
        sprite ? io_Batch.GetDevice().GetTexture(*sprite, material ? material->GetSaturation() : 1.0f, &m_Texture)
               : RenderDevice::SpriteTexture{};
    // A larger multiplier packs more sprite pixels into a canvas unit.
    const Vector2 unitScale = i_Args.scale / m_PixelsPerUnitMultiplier;
    Rect rect = i_Args.rect;
    // Sliced and tiled images ignore the aspect setting and use the full rectangle.
    if (sprite && m_PreserveAspect && (m_Type == eType::Simple || m_Type == eType::Filled)) {
        rect = fitAspect(rect, sprite->GetPixelSize());
    }
    // Without a sprite there are no borders or tile size to work from, so these types fall through
    // to the single rectangle below.
    if (sprite && m_Type == eType::Sliced) {
        drawSliced(io_Batch, texture, *sprite, rect, unitScale, color, rect);
        return;
    }
    if (sprite && m_Type == eType::Tiled) {
        drawTiled(io_Batch, texture, *sprite, rect, unitScale, color);
        return;
    }
    const TextureMap map{rect, texture.area};
    if (m_Type != eType::Filled || m_FillAmount >= 1.0f) {
        addPart(io_Batch, texture, map, rect, color);
        return;
    }
    if (m_FillAmount <= 0.0f) {
        return;
    }
    const Vector2 size = rect.Size();
    Rect part = rect;
    switch (m_FillMethod) {
    case eFillMethod::Horizontal:
        // Any origin other than Right fills from the left. At 0.25 a rectangle from 100 to 300
        // shows 250 to 300 from the right, or 100 to 150 from the left.
        if (m_FillOrigin == eFillOrigin::Right) {
            part.min.x = rect.max.x - size.x * m_FillAmount;
        } else {
            part.max.x = rect.min.x + size.x * m_FillAmount;
        }
        break;
    case eFillMethod::Vertical:
        if (m_FillOrigin == eFillOrigin::Top) {
            part.min.y = rect.max.y - size.y * m_FillAmount;
        } else {
            part.max.y = rect.min.y + size.y * m_FillAmount;
        }
        break;
    case eFillMethod::Radial360:
        drawRadial(io_Batch, texture, map, rect, m_FillAmount, m_FillOrigin, m_FillClockwise, color);
        // Returning here means a radial fill stretches the sprite and disregards its borders.
        return;
    }
    // A sprite with borders fills as a sliced picture cut off, so a rounded bar keeps its rounded start.
    if (sprite && sprite->GetBorder() != Vector4(0.0f)) {
        // The full rectangle sets the slicing and part only limits what shows, so the borders keep
        // their place as the amount changes.
        drawSliced(io_Batch, texture, *sprite, rect, unitScale, color, part);
        return;
    }
    addPart(io_Batch, texture, map, part, color);
}

} // namespace engine
