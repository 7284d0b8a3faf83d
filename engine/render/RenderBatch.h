#pragma once

#include "engine/math/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRaster.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class Sprite;

// Collects one frame's triangles and hands them to SDL_RenderGeometry in as
// few calls as the textures allow: what is added with one texture and clip
// goes into the latest call of that texture and clip unless something drawn
// after that call overlaps it (so the pixels are those of drawing everything
// in the order it was added), else into a call of its own. Nothing is drawn
// before End.
class RenderBatch {
public:
    // Where the world lands on the drawing area: the camera's centre, pixels
    // per world unit, and the area's size in pixels.
    struct View {
        Vector2 eye{0.0f};
        float pixelsPerUnit = 1.0f;
        Vector2 size{1.0f};
    };

    // A turn and shift of the screen plane: a point p is drawn at
    // R(angle) p + offset (screen pixels, origin bottom-left).
    struct ScreenTurn {
        float cos = 1.0f;
        float sin = 0.0f;
        Vector2 offset{0.0f};

        Vector2 operator()(const Vector2& i_Point) const
        {
            return {cos * i_Point.x - sin * i_Point.y + offset.x, sin * i_Point.x + cos * i_Point.y + offset.y};
        }
        // The point this turn takes to i_Point.
        Vector2 Inverse(const Vector2& i_Point) const
        {
            const Vector2 d = i_Point - offset;
            return {cos * d.x + sin * d.y, -sin * d.x + cos * d.y};
        }
        // This turn after a turn by i_Radians about i_Pivot (a child turned in its parent).
        ScreenTurn About(const Vector2& i_Pivot, float i_Radians) const;
        bool IsNone() const { return sin == 0.0f && cos == 1.0f && offset == Vector2(0.0f); }
    };

    void Begin(RenderDevice& i_Device, const View& i_View);
    // Draws what is still queued.
    void End();

    // World point to drawing-area pixels (SDL's top-left origin).
    Vector2 ToPixels(const Vector3& i_World) const;

    // io_Memo: the caller's memo of the sprite's texture (see RenderDevice::GetTexture).
    void AddSprite(const Sprite& i_Sprite, float i_Saturation, const Matrix4& i_LocalToWorld, const Color& i_Color,
                   bool i_FlipX, bool i_FlipY, RenderDevice::TextureMemo* io_Memo = nullptr);
    // A thick line through world points with a colour per point, with round
    // joins and (unless looped) round ends.
    void AddPolyline(std::span<const Vector3> i_Points, std::span<const Color> i_Colors, float i_Width, bool i_Loop);
    void AddDisc(const Vector2& i_CentrePixels, float i_RadiusPixels, const SDL_Color& i_Color);

    // A rectangle given in screen pixels (origin bottom-left, as the
    // engine's Screen), showing a part of a texture (fractions) or, without
    // a texture, filled with the colour.
    // i_Seamless: the rectangle is one piece of a picture made of several
    // (a sliced image) and must meet its neighbours without a crack. SDL's
    // software renderer turns a lone textured rectangle into a scaled blit,
    // which can lose a row at the piece's edge; a seamless one is drawn as
    // its two triangles (one vertex's alpha differs by a step nobody sees).
    void AddScreenRect(SDL_Texture* i_Texture, const SDL_FRect& i_TextureArea, const Vector2& i_ScreenMin,
                       const Vector2& i_ScreenMax, const Color& i_Color, bool i_Seamless = false);
    // A convex polygon in screen pixels, filled as a fan from its first
    // point, each point with its texture coordinate (fractions of the whole
    // texture); without a texture, filled with the colour.
    void AddScreenPolygon(SDL_Texture* i_Texture, std::span<const Vector2> i_ScreenPoints,
                          std::span<const Vector2> i_TexturePoints, const Color& i_Color);
    // Turns the screen rectangles and polygons added from now on (a turned
    // user-interface element); the default turn leaves them as they are.
    // The clip stays upright.
    void SetScreenTurn(const ScreenTurn& i_Turn)
    {
        m_Turn = i_Turn;
        m_Turned = !i_Turn.IsNone();
    }
    // Clips what is drawn from now on to a rectangle in screen pixels
    // (origin bottom-left); null draws unclipped again.
    void SetClip(const SDL_FRect* i_ScreenRect);
    // A sprite stretched over a screen rectangle; without a sprite, the colour fills it.
    void AddScreenSprite(const Sprite* i_Sprite, const Vector2& i_ScreenMin, const Vector2& i_ScreenMax,
                         const Color& i_Color);

    // An untextured grid of i_Columns x i_Rows cells over the whole drawing
    // area, coloured per grid point: (i_Columns + 1) x (i_Rows + 1) colours,
    // rows from the bottom. Cells whose corners are all transparent are left out.
    void AddScreenGrid(int i_Columns, int i_Rows, std::span<const SDL_Color> i_Colors);

    // The device being drawn to, between Begin and End.
    RenderDevice& GetDevice() const { return *m_Device; }

    // Geometry calls made by the last End (for benchmarks and tests).
    int GetDrawCalls() const { return m_DrawCalls; }

    static SDL_Color ToSdl(const Color& i_Color);

private:
    // An area of the drawing area's pixels (top-left origin), edges excluded.
    struct Bounds {
        float left;
        float top;
        float right;
        float bottom;
        bool Overlaps(const Bounds& i_Other) const;
    };
    // The triangles of one geometry call, in the order they were added.
    struct Run {
        SDL_Texture* texture = nullptr;
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
        Bounds bounds{0.0f, 0.0f, 0.0f, 0.0f};
        std::vector<int> indices;
    };
    // How far back a piece may go to join a run of its texture (bounds the
    // work of a frame that changes textures all the time).
    static constexpr std::size_t kRunsLookedBack = 32;

    void use(SDL_Texture* i_Texture);
    // The triangles added since the texture or the clip last changed (a
    // piece) into a run.
    void place();
    void applyClip(const Run& i_Run);
    // Draws the runs.
    void flush();
    // Queued triangles to SDL (of the current texture).
    void submit(std::span<const int> i_Indices);
    // The queued triangles drawn into the device's pixels, as SDL would.
    void drawDirect(SDL_Surface& io_Surface);
    // The arc around i_Centre from i_Centre + i_From, i_Angle radians on,
    // filled as a fan from i_FanOrigin.
    void addArc(const Vector2& i_Centre, const Vector2& i_From, float i_Angle, const SDL_Color& i_Color,
                const Vector2& i_FanOrigin);
    int vertex(const Vector2& i_Position, const SDL_Color& i_Color, float i_U = 0.0f, float i_V = 0.0f);

    RenderDevice* m_Device = nullptr;
    View m_View;
    SDL_Texture* m_Texture = nullptr;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices; // of the piece being added; of the run being drawn
    std::size_t m_PieceVertex = 0;
    std::vector<Run> m_Runs; // the first m_RunCount are this batch's (the rest keep their memory)
    std::size_t m_RunCount = 0;
    std::vector<int> m_Delegated;
    std::vector<Vector2> m_Pixels;
    std::vector<SDL_Color> m_Colors;
    struct Wedge {
        std::size_t point;
        Vector2 from;
        float angle;
        Vector2 origin;
    };
    std::vector<std::array<Vector2, 4>> m_Quads;
    std::vector<Wedge> m_Wedges;
    int m_DrawCalls = 0;
    ScreenTurn m_Turn;
    bool m_Turned = false;
    bool m_Clipped = false;
    SDL_Rect m_Clip{0, 0, 0, 0};
    bool m_DrawnClipped = false; // the renderer's clip while runs are drawn
    SDL_Rect m_DrawnClip{0, 0, 0, 0};
};

} // namespace engine
