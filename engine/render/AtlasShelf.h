#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Places rectangles on a square texture shelf by shelf: left to right, and
// on a new shelf under the tallest of the row once a row is full. Space is
// never given back (a texture is freed once nothing on it is used).
class AtlasShelf {
public:
    explicit AtlasShelf(int i_Size) : m_Size(i_Size) {}
    int GetSize() const { return m_Size; }

    // The top-left corner for an i_Width x i_Height rectangle; false when
    // the texture has no room left for it.
    bool Place(int i_Width, int i_Height, SDL_Point& o_At)
    {
        if (m_CursorX + i_Width > m_Size) {
            m_ShelfY += m_ShelfHeight;
            m_ShelfHeight = 0;
            m_CursorX = 0;
        }
        if (i_Width > m_Size || m_ShelfY + i_Height > m_Size) {
            return false;
        }
        o_At = {m_CursorX, m_ShelfY};
        m_CursorX += i_Width;
        m_ShelfHeight = std::max(m_ShelfHeight, i_Height);
        return true;
    }

private:
    int m_Size;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    int m_CursorX = 0;
};

// i_Pixels (i_Width x i_Height, rows i_Pitch pixels apart) with its edge
// repeated i_Padding pixels around it, so that a filtered or stray sample at
// an atlas entry's edge reads what a texture of its own would give.
template <class Pixel>
void PadEdges(const Pixel* i_Pixels, int i_Width, int i_Height, int i_Pitch, int i_Padding, std::vector<Pixel>& o_Padded)
{
    const int paddedW = i_Width + 2 * i_Padding;
    const int paddedH = i_Height + 2 * i_Padding;
    o_Padded.resize(static_cast<std::size_t>(paddedW) * static_cast<std::size_t>(paddedH));
    for (int y = 0; y < paddedH; ++y) {
        const Pixel* row = i_Pixels + static_cast<std::ptrdiff_t>(std::clamp(y - i_Padding, 0, i_Height - 1)) * i_Pitch;
        Pixel* out = &o_Padded[static_cast<std::size_t>(y) * static_cast<std::size_t>(paddedW)];
        for (int x = 0; x < paddedW; ++x) {
            out[x] = row[std::clamp(x - i_Padding, 0, i_Width - 1)];
        }
    }
}

} // namespace engine
