#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// RGBA pixels, 8 bits a channel, rows from the top (as image files store them).
class Image {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
    };

    Image() = default;
    // A transparent image; sizes below 1 throw std::invalid_argument.
    Image(int i_Width, int i_Height);

    // Throws DataError naming the file when it cannot be read as an image.
    static Image LoadPng(const std::filesystem::path& i_Path);
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& i_Path) const;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    // x from the left, y from the top; out-of-range throws std::out_of_range.
    const Pixel& GetPixel(int i_X, int i_Y) const { return m_Pixels[checkedIndex(i_X, i_Y)]; }
    void SetPixel(int i_X, int i_Y, const Pixel& i_Pixel) { m_Pixels[checkedIndex(i_X, i_Y)] = i_Pixel; }

    const std::vector<Pixel>& GetPixels() const { return m_Pixels; }
    std::vector<Pixel>& GetPixels() { return m_Pixels; }

    static Pixel ToPixel(const Color& i_Color);
    static Color ToColor(const Pixel& i_Pixel);

private:
    std::size_t checkedIndex(int i_X, int i_Y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

static_assert(sizeof(Image::Pixel) == 4, "pixels are handed to SDL as packed RGBA bytes");

} // namespace engine
