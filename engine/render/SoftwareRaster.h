#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

// Drawing into pixels in memory exactly as SDL's software renderer draws
// what SDL_RenderGeometry is given, pixel for pixel, but without its
// per-pixel format handling, divisions and temporary surfaces: each row is
// one span worked out from the edges, texels and colours are stepped, four
// pixels at a time are blended with SSE2 (or the processor's own vector
// instructions), and see-through texels are skipped, all giving the same
// bytes.
// Each function returns false, having drawn nothing, for a case it does not
// follow SDL in (corners far off the area, texture coordinates outside the
// texture, rectangles that SDL would clip or flip); those are left to SDL.
namespace engine::raster {

// The pixels of a texture as the device uploaded them: RGBA bytes, rows
// one after another.
struct TexturePixels {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    // SDL's texture scales linearly (else its scaled copies stay SDL's).
    bool linear = true;
    // SDL's texture is RGBA too, not only these pixels (else it is
    // ARGB8888, red and blue the other way round, which decides how SDL
    // blends copies that are not modulated).
    bool rgba = true;
};

// Where drawing lands: pixels of a surface in memory, the clip rectangle
// (already within the surface and the viewport) and the viewport.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Rect viewport{0, 0, 0, 0};
};

// True for surfaces of four bytes a pixel with red, green and blue in the
// first three (in RGBA order or with red and blue the other way round, as a
// window's XRGB8888 or ARGB8888 pixels) and alpha or an unused byte last.
bool CanDrawInto(const SDL_Surface& i_Surface);

// A textured triangle, blended (i_Blend) or not.
bool DrawTriangle(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend, const SDL_Vertex& i_V0,
                  const SDL_Vertex& i_V1, const SDL_Vertex& i_V2);
// Two textured triangles, i_Vertices[i_Corners[0..2]] and [3..5], when they
// halve an upright rectangle along a diagonal (a sprite's quad, which SDL
// draws as two triangles because it does not copy it): drawn as one, the
// same pixels. False, having drawn nothing, for any other two.
bool DrawQuad(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend,
              std::span<const SDL_Vertex> i_Vertices, const int* i_Corners);
// A triangle of its corners' colours, blended.
bool FillTriangle(const Target& i_Target, const SDL_Vertex& i_V0, const SDL_Vertex& i_V1, const SDL_Vertex& i_V2);
// A rectangle of a blended texture, which SDL draws as a copy, scaled
// linearly or at the texture's own size, given by its
// top-left and bottom-right corners.
bool CopyRectangle(const Target& i_Target, const TexturePixels& i_Texture, const SDL_Vertex& i_TopLeft,
                   const SDL_Vertex& i_BottomRight);

// A piece of a run of indexed triangles as SDL's software renderer takes it:
// two triangles in a row that make an axis-aligned rectangle of one colour
// (count 6: SDL copies or fills it, from corner topLeft to bottomRight), or
// one triangle (count 3). Two triangles in a row that share an edge, which
// SDL draws one after the other, come as one piece of count 6 without
// corners (topLeft -1).
struct Piece {
    std::size_t first = 0; // the first index
    std::size_t count = 3;
    int topLeft = -1;
    int bottomRight = -1;
};

// Whether SDL takes triangle i_Current right after i_Previous as one
// rectangle with it, and its corners.
bool FormRectangle(std::span<const SDL_Vertex> i_Vertices, const int* i_Previous, const int* i_Current,
                   int& o_TopLeft, int& o_BottomRight);

// Whether two triangles have two corners in common.
bool ShareEdge(const int* i_First, const int* i_Second);

// Calls i_Piece(const Piece&) for each piece, in order.
template <typename F>
void ForEachPiece(std::span<const SDL_Vertex> i_Vertices, std::span<const int> i_Indices, F&& i_Piece)
{
    const std::size_t count = i_Indices.size() / 3 * 3;
    std::size_t held = count; // the triangle waiting for a partner, if any
    for (std::size_t at = 0; at < count; at += 3) {
        if (held == count) {
            held = at;
            continue;
        }
        Piece rectangle{held, 6};
        if (FormRectangle(i_Vertices, &i_Indices[held], &i_Indices[at], rectangle.topLeft, rectangle.bottomRight)) {
            i_Piece(rectangle);
            held = count;
        } else if (ShareEdge(&i_Indices[held], &i_Indices[at]) &&
                   !(at + 3 < count && FormRectangle(i_Vertices, &i_Indices[at], &i_Indices[at + 3], rectangle.topLeft,
                                                     rectangle.bottomRight))) {
            // Unless the second makes a rectangle with the next (as SDL pairs them).
            i_Piece(Piece{held, 6});
            held = count;
        } else {
            i_Piece(Piece{held, 3});
            held = at;
        }
    }
    if (held != count) {
        i_Piece(Piece{held, 3});
    }
}

} // namespace engine::raster
