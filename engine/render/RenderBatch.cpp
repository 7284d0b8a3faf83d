/*
 * Turns sprites, screen shapes and thick lines into vertices and index triples, sorts them into
 * runs that share a texture and a clip, and draws the runs at End. Between Begin and End an adding
 * method first picks its texture with use(), then appends to m_Vertices and m_Indices. A change of
 * texture or clip calls place(), which moves the waiting indices into a run, so it has to happen
 * before the new state is stored. All runs index the one vertex array, which is therefore kept
 * until flush() has drawn the last of them. flush() sends each run to SDL or, when the device
 * offers a direct target, through drawDirect().
 */
#include "engine/render/RenderBatch.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SDL_Color RenderBatch::ToSdl(const Color& i_Color)
{
    const Image::Pixel pixel = Image::ToPixel(i_Color);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

// The device is kept by pointer and must stay alive until End. Runs left from the last batch are
// not destroyed, only m_RunCount is reset, so their index vectors keep their memory. m_DrawCalls
// is reset here and not in End, so the count can still be read after the batch is finished.
void RenderBatch::Begin(RenderDevice& i_Device, const View& i_View)
{
    m_Device = &i_Device;
    m_View = i_View;
    m_Texture = nullptr;
    m_Vertices.clear();
    m_Indices.clear();
    m_PieceVertex = 0;
    m_RunCount = 0;
    m_DrawCalls = 0;
    SetScreenTurn({});
    m_Clipped = false;
    m_DrawnClipped = false;
    // The renderer has to start unclipped to agree with m_DrawnClipped; applyClip() skips the SDL
    // call when it believes the clip is already set.
    SDL_RenderSetClipRect(i_Device.GetRenderer(), nullptr);
}

void RenderBatch::End()
{
    flush();
    m_Device = nullptr;
}

// The view's centre lands on the middle of the area and y is flipped; z is ignored. With eye (0,
// 0), 100 pixels per unit and an area of 800 x 600, world (1, 2) gives (400 + 100, 300 - 200) =
// (500, 100).
Vector2 RenderBatch::ToPixels(const Vector3& i_World) const
{
    return {(i_World.x - m_View.eye.x) * m_View.pixelsPerUnit + 0.5f * m_View.size.x,
            0.5f * m_View.size.y - (i_World.y - m_View.eye.y) * m_View.pixelsPerUnit};
}

// Call this before adding vertices: place() takes every vertex from m_PieceVertex to the end as
// part of the waiting piece, and files that piece under the texture still held in m_Texture. With
// an unchanged texture the piece simply grows, so one piece can hold many sprites.
void RenderBatch::use(SDL_Texture* i_Texture)
{
    if (i_Texture != m_Texture) {
        place();
        m_Texture = i_Texture;
    }
}

// Strict comparisons, so boxes that only share an edge do not overlap: one from 9 to 22 and one
// from 22 to 30 across are apart.
bool RenderBatch::Bounds::Overlaps(const Bounds& i_Other) const
{
    return left < i_Other.right && i_Other.left < right && top < i_Other.bottom && i_Other.top < bottom;
}

void RenderBatch::place()
{
    // Nothing was indexed since the last call, so no empty run is made; only the start of the next
    // piece moves up.
    if (m_Indices.empty()) {
        m_PieceVertex = m_Vertices.size();
        return;
    }
    // Whole pixels around the piece's corners, and one more: what it covers
    // (in either renderer) lies inside. A piece with a corner not a number
    // covers everything.
    Bounds bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool finite = true;
    for (std::size_t i = m_PieceVertex; i < m_Vertices.size(); ++i) {
        const SDL_FPoint& at = m_Vertices[i].position;
        finite = finite && std::isfinite(at.x) && std::isfinite(at.y);
        bounds = {std::min(bounds.left, at.x), std::min(bounds.top, at.y), std::max(bounds.right, at.x),
                  std::max(bounds.bottom, at.y)};
    }
    // Corners from x = 10.3 to 20.6 give a box from 9 to 22. The margin errs towards overlap,
    // which may cost a draw call but cannot put a piece in the wrong order.
    bounds = finite ? Bounds{std::floor(bounds.left) - 1.0f, std::floor(bounds.top) - 1.0f, std::ceil(bounds.right) + 1.0f,
                             std::ceil(bounds.bottom) + 1.0f}
                    : Bounds{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    // The piece joins the latest run of its texture and clip when nothing
    // drawn after that run overlaps it: pieces that do not overlap give the
    // same pixels in either order, and every run is one draw call (one
    // texture switch). Otherwise it starts a run of its own at the end.
    const auto sameState = [&](const Run& i_Run) {
        return i_Run.texture == m_Texture && i_Run.clipped == m_Clipped && (!m_Clipped || SDL_RectEquals(&i_Run.clip, &m_Clip));
    };
    Run* target = nullptr;
    // Goes from the newest run back, at most kRunsLookedBack of them. Take runs A (texture 1) and
    // B (texture 2) and a new piece of texture 1: B is looked at first, and if its box is clear of
    // the piece, the piece joins A; if not, the search stops and the piece gets a new run after B.
    // The state is compared before the overlap because a piece may well overlap the run it joins:
    // it is appended at that run's end and so still drawn later.
    for (std::size_t r = m_RunCount; r-- > 0 && m_RunCount - r <= kRunsLookedBack;) {
        if (sameState(m_Runs[r])) {
            target = &m_Runs[r];
            break;
        }
        if (m_Runs[r].bounds.Overlaps(bounds)) {
            break;
        }
    }
    if (!target) {
        // A slot beyond m_RunCount left from an earlier batch is used again, together with the
        // memory of its index vector; the list grows only when no such slot is left.
        if (m_RunCount == m_Runs.size()) {
            m_Runs.emplace_back();
        }
        target = &m_Runs[m_RunCount++];
        *target = {m_Texture, m_Clipped, m_Clip, bounds, std::move(target->indices)};
        target->indices.clear();
    } else {
        // The box grows to the union of both, including any gap between them. Later overlap tests
        // against it can be too strict but not too lax.
        target->bounds = {std::min(target->bounds.left, bounds.left), std::min(target->bounds.top, bounds.top),
                          std::max(target->bounds.right, bounds.right), std::max(target->bounds.bottom, bounds.bottom)};
    }
    // The indices count from the start of the shared vertex array, so they can be appended to any
    // run without being rebased.
    target->indices.insert(target->indices.end(), m_Indices.begin(), m_Indices.end());
    m_Indices.clear();
    m_PieceVertex = m_Vertices.size();
}

// Sets the renderer's clip for a run, and skips the call when it equals the last one set. The
// rectangles are compared only for clipped runs, since an unclipped run's rectangle has no
// meaning.
void RenderBatch::applyClip(const Run& i_Run)
{
    if (i_Run.clipped == m_DrawnClipped && (!i_Run.clipped || SDL_RectEquals(&i_Run.clip, &m_DrawnClip))) {
        return;
    }
    m_DrawnClipped = i_Run.clipped;
    m_DrawnClip = i_Run.clip;
    // An empty clip rectangle would mean "no clipping" to SDL: clip to one pixel off the area instead.
    const SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_Device->GetRenderer(),
                          !i_Run.clipped ? nullptr : (i_Run.clip.w > 0 && i_Run.clip.h > 0 ? &i_Run.clip : &nothing));
}

// Files the last piece, then draws the runs in order. submit() and drawDirect() read m_Texture and
// m_Indices, so each run's texture and indices are put there for the time it is drawn. Swapping
// the index vectors there and back avoids a copy and leaves each run its own memory for the next
// batch.
void RenderBatch::flush()
{
    place();
    SDL_Texture* const texture = m_Texture;
    for (std::size_t r = 0; r < m_RunCount; ++r) {
        Run& run = m_Runs[r];
        applyClip(run);
        m_Texture = run.texture;
        m_Indices.swap(run.indices);
        if (SDL_Surface* direct = m_Device->GetDirectTarget()) {
            drawDirect(*direct);
        } else {
            submit(m_Indices);
        }
        // One count per run, however drawDirect() splits that run up.
        ++m_DrawCalls;
        m_Indices.swap(run.indices);
        run.indices.clear();
    }
    // A default Run is unclipped, so the renderer is left without a clip for whoever draws next.
    applyClip(Run{});
    m_Texture = texture;
    m_RunCount = 0;
    m_Vertices.clear();
    m_PieceVertex = 0;
}

// Passes the whole vertex array each time because the indices are absolute. The texture is the one
// in m_Texture, and null means plain coloured triangles.
void RenderBatch::submit(std::span<const int> i_Indices)
{
    if (!i_Indices.empty()) {
        SDL_RenderGeometry(m_Device->GetRenderer(), m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           i_Indices.data(), static_cast<int>(i_Indices.size()));
    }
}

// Draws the run in m_Indices piece by piece: pieces the raster functions accept are written
// straight to the surface, and the others are collected in m_Delegated for SDL. The order within
// the run is kept, because sync() hands over and flushes the collected pieces before the next
// direct write.
void RenderBatch::drawDirect(SDL_Surface& io_Surface)
{
    // What can be drawn here: textured triangles of a texture whose pixels
    // the device keeps, its rectangles when SDL would copy them blended,
    // and blended triangles without a texture.
    SDL_Renderer* renderer = m_Device->GetRenderer();
    raster::TexturePixels pixels;
    bool triangles = false;
    bool rectangles = false;
    bool blend = true;
    if (m_Texture) {
        pixels = m_Device->GetTexturePixels(m_Texture);
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetTextureBlendMode(m_Texture, &mode);
        blend = mode == SDL_BLENDMODE_BLEND;
        triangles = pixels.data && (blend || mode == SDL_BLENDMODE_NONE);
        // Rectangles need blending as well as pixels: with blend mode "none" only triangles are
        // drawn here. Without a texture this stays false, so rectangle pieces of plain colour go
        // to SDL.
        rectangles = pixels.data && blend;
    } else {
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetRenderDrawBlendMode(renderer, &mode);
        triangles = mode == SDL_BLENDMODE_BLEND;
    }
    if (!triangles && !rectangles) {
        submit(m_Indices);
        return;
    }

    // Clipped as SDL's software renderer clips: to the viewport, and to the
    // clip rectangle (relative to the viewport) within it.
    raster::Target target{&io_Surface, {0, 0, 0, 0}, {0, 0, 0, 0}};
    SDL_RenderGetViewport(renderer, &target.viewport);
    SDL_Rect clip = target.viewport;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect inner;
        SDL_RenderGetClipRect(renderer, &inner);
        // The clip rectangle is moved from viewport to surface coordinates: x = 10 in a viewport
        // that starts at 100 becomes 110.
        inner.x += target.viewport.x;
        inner.y += target.viewport.y;
        if (!SDL_IntersectRect(&target.viewport, &inner, &clip)) {
            clip = {0, 0, 0, 0};
        }
    }
    const SDL_Rect whole{0, 0, io_Surface.w, io_Surface.h};
    // The final clip also stays within the surface, so a viewport reaching past its edges does not
    // widen the area to be written.
    if (!SDL_IntersectRect(&clip, &whole, &target.clip)) {
        target.clip = {0, 0, 0, 0};
    }

    // What is left to SDL goes to it in runs, and SDL draws each run before
    // the next piece is drawn here (synced: nothing of SDL's waits).
    m_Delegated.clear();
    // Starts false because SDL may still hold drawing queued before this run, which has to reach
    // the surface first.
    bool synced = false;
    const auto sync = [&] {
        if (!synced) {
            submit(m_Delegated);
            m_Delegated.clear();
            SDL_RenderFlush(renderer);
            synced = true;
        }
    };
    const auto at = [&](int i_Index) -> const SDL_Vertex& { return m_Vertices[static_cast<std::size_t>(i_Index)]; };
    const auto draw = [&](const raster::Piece& i_Piece) {
        const int* corner = &m_Indices[i_Piece.first];
        const bool triangle = i_Piece.count == 3;
        // A raster function may still turn a piece down by returning false; the piece then goes to
        // SDL like one of a kind not drawn here. Adding it clears synced, so the next direct write
        // flushes it first.
        if (triangle ? triangles : rectangles) {
            sync();
            const bool drawn =
                !triangle ? raster::CopyRectangle(target, pixels, at(i_Piece.topLeft), at(i_Piece.bottomRight))
                : m_Texture ? raster::DrawTriangle(target, pixels, blend, at(corner[0]), at(corner[1]), at(corner[2]))
                            : raster::FillTriangle(target, at(corner[0]), at(corner[1]), at(corner[2]));
            if (drawn) {
                return;
            }
        }
        m_Delegated.insert(m_Delegated.end(), corner, corner + i_Piece.count);
        synced = false;
    };
    raster::ForEachPiece(m_Vertices, m_Indices, [&](const raster::Piece& i_Piece) {
        if (i_Piece.count == 3 || i_Piece.topLeft >= 0) {
            draw(i_Piece);
            return;
        }
        // Two triangles in a row: one span a row when they halve a sprite's quad.
        if (m_Texture && triangles) {
            sync();
            // If DrawQuad() declines, the two triangles are tried one at a time below, and either
            // of them may still end up with SDL.
            if (raster::DrawQuad(target, pixels, blend, m_Vertices, &m_Indices[i_Piece.first])) {
                return;
            }
        }
        draw({i_Piece.first, 3});
        draw({i_Piece.first + 3, 3});
    });
    // Pieces left at the end are only queued with SDL, not flushed. If the next run draws
    // directly, its first sync() flushes them, which keeps the runs in order.
    submit(m_Delegated);
}

// Returns the new vertex's index in the shared array, for use in m_Indices.
int RenderBatch::vertex(const Vector2& i_Position, const SDL_Color& i_Color, float i_U, float i_V)
{
    m_Vertices.push_back({{i_Position.x, i_Position.y}, i_Color, {i_U, i_V}});
    return static_cast<int>(m_Vertices.size()) - 1;
}

// Builds the sprite's quad in local space around its pivot, then takes each corner through the
// matrix and the view, so turns and scales need no case of their own.
void RenderBatch::AddSprite(const Sprite& i_Sprite, float i_Saturation, const Matrix4& i_LocalToWorld,
                            const Color& i_Color, bool i_FlipX, bool i_FlipY, RenderDevice::TextureMemo* io_Memo)
{
    const RenderDevice::SpriteTexture texture = m_Device->GetTexture(i_Sprite, i_Saturation, io_Memo);
    use(texture.texture);
    const Vector2 size = i_Sprite.GetWorldSize();
    // The pivot is a fraction of the size and lies at the local origin: size (2, 1) with pivot
    // (0.5, 0.5) gives corners (-1, -0.5) and (1, 0.5).
    const Vector2 low = -i_Sprite.GetPivot() * size;
    const Vector2 high = low + size;
    const SDL_Color color = ToSdl(i_Color);
    // Texture rows run from the top, world y upwards.
    const SDL_FRect& area = texture.area;
    const float left = area.x;
    const float right = area.x + area.w;
    const float top = area.y;
    const float bottom = area.y + area.h;
    // Flipping swaps texture edges and leaves the corners alone, so the sprite keeps its place
    // about the pivot. v0 belongs to the low corners and is thus the area's bottom edge unless
    // flipped.
    const float u0 = i_FlipX ? right : left;
    const float u1 = i_FlipX ? left : right;
    const float v0 = i_FlipY ? top : bottom;
    const float v1 = i_FlipY ? bottom : top;
    auto corner = [&](float i_X, float i_Y, float i_U, float i_V) {
        return vertex(ToPixels(Vector3(i_LocalToWorld * Vector4(i_X, i_Y, 0.0f, 1.0f))), color, i_U, i_V);
    };
    const int a = corner(low.x, low.y, u0, v0);
    const int b = corner(high.x, low.y, u1, v0);
    const int c = corner(high.x, high.y, u1, v1);
    const int d = corner(low.x, high.y, u0, v1);
    m_Indices.insert(m_Indices.end(), {a, b, c, a, c, d});
}

// The result applies the new turn first and this one second. The sums are the sine and cosine of
// the two angles added.
RenderBatch::ScreenTurn RenderBatch::ScreenTurn::About(const Vector2& i_Pivot, float i_Radians) const
{
    const float c = std::cos(i_Radians);
    const float s = std::sin(i_Radians);
    ScreenTurn turn;
    turn.cos = cos * c - sin * s;
    turn.sin = sin * c + cos * s;
    // The pivot stays where this turn puts it.
    const Vector2 shift = i_Pivot - Vector2(c * i_Pivot.x - s * i_Pivot.y, s * i_Pivot.x + c * i_Pivot.y);
    // With no turn so far, a pivot of (10, 0) and a quarter turn, the pivot rotates to (0, 10), so
    // the shift is (10, -10), and adding it brings the pivot back to (10, 0).
    turn.offset = (*this)(shift);
    return turn;
}

// Corners go top left, top right, bottom right, bottom left in both branches, matching the texture
// corners from (u0, v0) round to (u0, v1).
void RenderBatch::AddScreenRect(SDL_Texture* i_Texture, const SDL_FRect& i_TextureArea, const Vector2& i_ScreenMin,
                                const Vector2& i_ScreenMax, const Color& i_Color, bool i_Seamless)
{
    use(i_Texture);
    const SDL_Color color = ToSdl(i_Color);
    // Screen y runs upwards from the bottom, the drawing area's downwards from the top.
    const float left = i_ScreenMin.x;
    const float right = i_ScreenMax.x;
    const float top = m_View.size.y - i_ScreenMax.y;
    const float bottom = m_View.size.y - i_ScreenMin.y;
    const float u0 = i_TextureArea.x;
    const float u1 = i_TextureArea.x + i_TextureArea.w;
    const float v0 = i_TextureArea.y;
    const float v1 = i_TextureArea.y + i_TextureArea.h;
    // The turn is defined with y upwards, so the corners are turned in screen coordinates first
    // and flipped to the drawing area's y afterwards.
    if (m_Turned) {
        const std::array<Vector2, 4> corners{m_Turn({left, i_ScreenMax.y}), m_Turn(i_ScreenMax), m_Turn({right, i_ScreenMin.y}),
                                             m_Turn(i_ScreenMin)};
        const std::array<Vector2, 4> uvs{Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)};
        const int first = static_cast<int>(m_Vertices.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            vertex({corners[i].x, m_View.size.y - corners[i].y}, color, uvs[i].x, uvs[i].y);
        }
        m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return;
    }
    SDL_Color nudged = color;
    if (i_Seamless) {
        // Alpha 255 becomes 254, but 0 becomes 1: subtracting from 0 would wrap the byte to 255
        // and make the corner opaque.
        nudged.a = color.a > 0 ? static_cast<Uint8>(color.a - 1) : 1;
    }
    const int a = vertex({left, top}, color, u0, v0);
    const int b = vertex({right, top}, nudged, u1, v0);
    const int c = vertex({right, bottom}, color, u1, v1);
    const int d = vertex({left, bottom}, color, u0, v1);
    m_Indices.insert(m_Indices.end(), {a, b, c, a, c, d});
}

void RenderBatch::AddScreenGrid(int i_Columns, int i_Rows, std::span<const SDL_Color> i_Colors)
{
    const auto stride = static_cast<std::size_t>(i_Columns + 1);
    // Too few colours or cells draw nothing. The counts are tested first, so the size is only
    // worked out from positive ones. A grid of 4 x 2 cells needs 5 x 3 = 15 colours, and point (1,
    // 2) is number 2 * 5 + 1 = 11.
    if (i_Columns < 1 || i_Rows < 1 || i_Colors.size() < stride * static_cast<std::size_t>(i_Rows + 1)) {
        return;
    }
    use(nullptr);
    const auto point = [&](int i_Column, int i_Row) {
        const SDL_Color& color = i_Colors[static_cast<std::size_t>(i_Row) * stride + static_cast<std::size_t>(i_Column)];
        const Vector2 at{m_View.size.x * static_cast<float>(i_Column) / static_cast<float>(i_Columns),
                         m_View.size.y * (1.0f - static_cast<float>(i_Row) / static_cast<float>(i_Rows))};
        return vertex(at, color);
    };
    for (int row = 0; row < i_Rows; ++row) {
        for (int column = 0; column < i_Columns; ++column) {
            const auto alpha = [&](int c, int r) {
                return i_Colors[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c)].a;
            };
            if (alpha(column, row) == 0 && alpha(column + 1, row) == 0 && alpha(column, row + 1) == 0 &&
                alpha(column + 1, row + 1) == 0) {
                continue;
            }
            // Each cell adds four vertices of its own rather than sharing them with its
            // neighbours, so a skipped cell leaves none behind. The screen turn is not applied to
            // grids.
            const int a = point(column, row);
            const int b = point(column + 1, row);
            const int c = point(column + 1, row + 1);
            const int d = point(column, row + 1);
            m_Indices.insert(m_Indices.end(), {a, b, c, a, c, d});
        }
    }
}

void RenderBatch::AddScreenPolygon(SDL_Texture* i_Texture, std::span<const Vector2> i_ScreenPoints,
                                   std::span<const Vector2> i_TexturePoints, const Color& i_Color)
{
    // The texture points must match in number even when there is no texture, since the loop below
    // reads one for every corner.
    if (i_ScreenPoints.size() < 3 || i_TexturePoints.size() != i_ScreenPoints.size()) {
        return;
    }
    use(i_Texture);
    const SDL_Color color = ToSdl(i_Color);
    const int first = static_cast<int>(m_Vertices.size());
    for (std::size_t i = 0; i < i_ScreenPoints.size(); ++i) {
        const Vector2 point = m_Turned ? m_Turn(i_ScreenPoints[i]) : i_ScreenPoints[i];
        vertex({point.x, m_View.size.y - point.y}, color, i_TexturePoints[i].x, i_TexturePoints[i].y);
    }
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). A fan like this covers
    // the shape exactly only when it is convex.
    for (int i = 1; i + 1 < static_cast<int>(i_ScreenPoints.size()); ++i) {
        m_Indices.insert(m_Indices.end(), {first, first + i, first + i + 1});
    }
}

// The rectangle is taken as upright whatever the screen turn. In an area 600 high, x 10.5, y 20,
// width 30 and height 40 become left 10, right 41, top 540 and bottom 580. A negative size is held
// at zero, and applyClip() then lets nothing be drawn.
void RenderBatch::SetClip(const SDL_FRect* i_ScreenRect)
{
    SDL_Rect clip{0, 0, 0, 0};
    if (i_ScreenRect) {
        // Whole pixels, rounded outwards, in the drawing area's top-left coordinates.
        const int left = static_cast<int>(std::floor(i_ScreenRect->x));
        const int right = static_cast<int>(std::ceil(i_ScreenRect->x + i_ScreenRect->w));
        const int top = static_cast<int>(std::floor(m_View.size.y - (i_ScreenRect->y + i_ScreenRect->h)));
        const int bottom = static_cast<int>(std::ceil(m_View.size.y - i_ScreenRect->y));
        clip = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    const bool clipped = i_ScreenRect != nullptr;
    if (clipped == m_Clipped && (!clipped || SDL_RectEquals(&clip, &m_Clip))) {
        return;
    }
    // The waiting piece was added under the old clip, so it is filed before m_Clipped and m_Clip
    // change.
    place();
    m_Clipped = clipped;
    m_Clip = clip;
}

// Goes through AddScreenRect(), so the current screen turn applies here too.
void RenderBatch::AddScreenSprite(const Sprite* i_Sprite, const Vector2& i_ScreenMin, const Vector2& i_ScreenMax,
                                  const Color& i_Color)
{
    const RenderDevice::SpriteTexture texture =
        i_Sprite ? m_Device->GetTexture(*i_Sprite, 1.0f) : RenderDevice::SpriteTexture{};
    AddScreenRect(texture.texture, texture.area, i_ScreenMin, i_ScreenMax, i_Color);
}

// Takes drawing-area pixels with the origin at the top left, unlike the screen rectangles, and is
// not affected by the screen turn.
void RenderBatch::AddDisc(const Vector2& i_CentrePixels, float i_RadiusPixels, const SDL_Color& i_Color)
{
    if (i_RadiusPixels <= 0.0f) {
        return;
    }
    use(nullptr);
    // Enough sides that the edge stays round at any size, few for tiny discs.
    const int sides = std::clamp(static_cast<int>(i_RadiusPixels * 0.75f) + 8, 8, 64);
    const int centre = vertex(i_CentrePixels, i_Color);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        vertex(i_CentrePixels + i_RadiusPixels * Vector2(std::cos(angle), std::sin(angle)), i_Color);
    }
    for (int i = 0; i < sides; ++i) {
        // The remainder leads the last triangle back to the first rim point and closes the disc.
        m_Indices.insert(m_Indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % sides});
    }
}

// The sign of the angle gives the direction of travel. The fan's origin may differ from the arc's
// centre: joins pass the inner corner, so that the wedge meets both quads along their ends.
void RenderBatch::addArc(const Vector2& i_Centre, const Vector2& i_From, float i_Angle, const SDL_Color& i_Color,
                         const Vector2& i_FanOrigin)
{
    // Steps of at most ~10 degrees keep the edge round at line widths used here.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(i_Angle) / (kPi / 18.0f))));
    const int centre = vertex(i_FanOrigin, i_Color);
    for (int k = 0; k <= steps; ++k) {
        const float angle = i_Angle * static_cast<float>(k) / static_cast<float>(steps);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        vertex(i_Centre + Vector2(i_From.x * c - i_From.y * s, i_From.x * s + i_From.y * c), i_Color);
    }
    for (int k = 0; k < steps; ++k) {
        m_Indices.insert(m_Indices.end(), {centre, centre + 1 + k, centre + 2 + k});
    }
}

// Works in drawing-area pixels: drops repeated points, makes a quad per segment, adjusts the quads
// at the joins, and only then adds vertices, since a join changes the quads on both its sides.
// m_Pixels, m_Colors, m_Quads and m_Wedges are members only to keep their memory from line to
// line.
void RenderBatch::AddPolyline(std::span<const Vector3> i_Points, std::span<const Color> i_Colors, float i_Width,
                              bool i_Loop)
{
    const float half = 0.5f * i_Width * m_View.pixelsPerUnit;
    if (half <= 0.0f) {
        return;
    }
    use(nullptr);
    // Points that land on the same pixel as the previous one add nothing.
    m_Pixels.clear();
    m_Colors.clear();
    // Surplus points or colours are ignored. Colours are kept in step with the points that remain,
    // so both lists share an index.
    const std::size_t given = std::min(i_Points.size(), i_Colors.size());
    for (std::size_t i = 0; i < given; ++i) {
        const Vector2 pixel = ToPixels(i_Points[i]);
        if (m_Pixels.empty() || glm::length(pixel - m_Pixels.back()) > 1e-3f) {
            m_Pixels.push_back(pixel);
            m_Colors.push_back(ToSdl(i_Colors[i]));
        }
    }
    const std::size_t count = m_Pixels.size();
    if (count == 0) {
        return;
    }
    // A line that shrinks to one point is still seen, as a dot as wide as the line.
    if (count == 1) {
        AddDisc(m_Pixels[0], half, m_Colors[0]);
        return;
    }
    // Two points cannot enclose anything, so they are drawn as an open line with round ends. Four
    // points make four segments when looped, the last one from point 3 to point 0, and three when
    // open.
    const bool loop = i_Loop && count > 2;
    const std::size_t segments = loop ? count : count - 1;
    auto direction = [&](std::size_t i_Segment) {
        return glm::normalize(m_Pixels[(i_Segment + 1) % count] - m_Pixels[i_Segment]);
    };
    auto normal = [&](const Vector2& i_Direction) { return Vector2(-i_Direction.y, i_Direction.x) * half; };

    // Each segment is a quad: start left, start right, end left, end right.
    m_Quads.clear();
    for (std::size_t s = 0; s < segments; ++s) {
        const Vector2 n = normal(direction(s));
        const Vector2 a = m_Pixels[s];
        const Vector2 b = m_Pixels[(s + 1) % count];
        m_Quads.push_back({a + n, a - n, b + n, b - n});
    }
    // At each join the quads meet at the inner corner where their inner edges
    // cross (so a see-through line is not doubled there), and a round wedge
    // fills the outside of the turn.
    m_Wedges.clear();
    // An open line has no join at its first and last point. In a loop of four, join 0 lies between
    // segment 3 and segment 0.
    for (std::size_t i = loop ? 0 : 1; i < (loop ? count : count - 1); ++i) {
        const std::size_t before = (i + segments - 1) % segments;
        const std::size_t after = i % segments;
        const Vector2 in = direction(before);
        const Vector2 out = direction(after);
        // The signed angle from one direction to the next, positive when turning towards the
        // +normal side.
        const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
        Vector2 origin = m_Pixels[i];
        const float shortest = std::min(glm::length(m_Pixels[i] - m_Pixels[before]),
                                        glm::length(m_Pixels[(after + 1) % count] - m_Pixels[i]));
        // The inner corner lies half * tan(turn / 2) back along both segments, so it is used only
        // if the shorter one is that long. Otherwise, as in very sharp turns, the quads keep their
        // square ends and the wedge starts at the point itself.
        if (std::abs(turn) > 1e-4f && half * std::tan(0.5f * std::abs(turn)) <= shortest) {
            const float side = turn > 0.0f ? 1.0f : -1.0f; // the inner side: +normal when turning towards it
            // With half = 5 and a right-angled turn from (1, 0) to (0, 1), the normals (0, 5) and
            // (-5, 0) point together along (-1, 1), and the distance is 5 / cos(45 degrees) =
            // 7.07, so the corner is the point plus (-5, 5).
            const Vector2 corner =
                m_Pixels[i] + side * glm::normalize(normal(in) + normal(out)) * (half / std::cos(0.5f * turn));
            // Edge 0 is the +normal side of a quad and edge 1 the other; adding 2 picks the same
            // side at the segment's end.
            const std::size_t edge = turn > 0.0f ? 0 : 1;
            m_Quads[before][2 + edge] = corner;
            m_Quads[after][edge] = corner;
            origin = corner;
        }
        // The wedge starts at the outer end of the incoming quad and turns by the same angle as
        // the line, which brings it to the outer start of the next quad.
        m_Wedges.push_back({i, turn > 0.0f ? -normal(in) : normal(in), turn, origin});
    }
    // A segment's two triangles have a corner each of their own: SDL's
    // software renderer fills a pair sharing corners that makes an upright
    // rectangle as a rectangle, whose edges it rounds apart from its
    // neighbours', and a straight run of the line showed the background
    // through a column of pixels between two segments.
    for (std::size_t s = 0; s < segments; ++s) {
        const std::size_t j = (s + 1) % count;
        const auto& q = m_Quads[s];
        const int v = vertex(q[0], m_Colors[s]);
        vertex(q[1], m_Colors[s]);
        vertex(q[2], m_Colors[j]);
        vertex(q[1], m_Colors[s]);
        vertex(q[3], m_Colors[j]);
        vertex(q[2], m_Colors[j]);
        m_Indices.insert(m_Indices.end(), {v, v + 1, v + 2, v + 3, v + 4, v + 5});
    }
    for (const Wedge& wedge : m_Wedges) {
        addArc(m_Pixels[wedge.point], wedge.from, wedge.angle, m_Colors[wedge.point], wedge.origin);
    }
    // Round ends: half discs around the first and the last point.
    if (!loop) {
        // Half a turn from +normal passes behind the first point, and half a turn from -normal
        // passes ahead of the last, so both caps bulge outwards.
        addArc(m_Pixels[0], normal(direction(0)), kPi, m_Colors[0], m_Pixels[0]);
        addArc(m_Pixels[count - 1], -normal(direction(count - 2)), kPi, m_Colors[count - 1], m_Pixels[count - 1]);
    }
}

} // namespace engine
