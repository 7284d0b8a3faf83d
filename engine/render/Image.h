#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // An image of a known size whose pixels i_Paint makes when they are
    // first read (or written): a picture drawn by code costs nothing until it
    // is first drawn, and a launch shows only a few. i_Paint must make an
    // image of that size (std::logic_error otherwise) and the same pixels
    // whenever it runs; a copy made before it ran paints on its own.
    static Image Painted(int i_Width, int i_Height, std::function<Image()> i_Paint);

    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& i_Path) const;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty() && !m_Paint; }

    // x from the left, y from the top; out-of-range throws std::out_of_range.
    const Pixel& GetPixel(int i_X, int i_Y) const { return GetPixels()[checkedIndex(i_X, i_Y)]; }
    void SetPixel(int i_X, int i_Y, const Pixel& i_Pixel) { GetPixels()[checkedIndex(i_X, i_Y)] = i_Pixel; }

    const std::vector<Pixel>& GetPixels() const
    {
        if (m_Paint) {
            paint();
        }
        return m_Pixels;
    }
    std::vector<Pixel>& GetPixels()
    {
        if (m_Paint) {
            paint();
        }
        return m_Pixels;
    }

    // Channels are clamped to [0, 1] and rounded half away from zero (a
    // NaN channel gives 0). Inline: procedural art calls these per pixel.
    static Pixel ToPixel(const Color& i_Color)
    {
        return {toChannel(i_Color.r), toChannel(i_Color.g), toChannel(i_Color.b), toChannel(i_Color.a)};
    }
    static Color ToColor(const Pixel& i_Pixel)
    {
        return {i_Pixel.r / 255.0f, i_Pixel.g / 255.0f, i_Pixel.b / 255.0f, i_Pixel.a / 255.0f};
    }

private:
    static std::uint8_t toChannel(float i_Value)
    {
        // The same as std::lround on the scaled value, without the library
        // call: in double, adding one half to a float below 256 is exact, so
        // truncating rounds halves up just as lround does.
        const float clamped = i_Value > 0.0f ? (i_Value < 1.0f ? i_Value : 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(static_cast<double>(clamped * 255.0f) + 0.5);
    }
    // Inline, with the throw out of line: pictures are painted pixel by pixel.
    std::size_t checkedIndex(int i_X, int i_Y) const
    {
        if (i_X < 0 || i_Y < 0 || i_X >= m_Width || i_Y >= m_Height) {
            throwOutside(i_X, i_Y);
        }
        return static_cast<std::size_t>(i_Y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(i_X);
    }
    [[noreturn]] void throwOutside(int i_X, int i_Y) const;
    // Runs m_Paint once (reading pixels is const, so these are mutable).
    void paint() const;

    int m_Width = 0;
    int m_Height = 0;
    mutable std::vector<Pixel> m_Pixels;
    mutable std::function<Image()> m_Paint; // empty once painted
};

static_assert(sizeof(Image::Pixel) == 4, "pixels are handed to SDL as packed RGBA bytes");

} // namespace engine
