#include "engine/render/Image.h"

#include "engine/core/Errors.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

Image::Image(int i_Width, int i_Height) : m_Width(i_Width), m_Height(i_Height)
{
    if (i_Width < 1 || i_Height < 1) {
        throw std::invalid_argument("image size " + std::to_string(i_Width) + "x" + std::to_string(i_Height) +
                                    " is not positive");
    }
    m_Pixels.resize(static_cast<std::size_t>(i_Width) * static_cast<std::size_t>(i_Height));
}

std::size_t Image::checkedIndex(int i_X, int i_Y) const
{
    if (i_X < 0 || i_Y < 0 || i_X >= m_Width || i_Y >= m_Height) {
        throw std::out_of_range("pixel (" + std::to_string(i_X) + ", " + std::to_string(i_Y) + ") outside a " +
                                std::to_string(m_Width) + "x" + std::to_string(m_Height) + " image");
    }
    return static_cast<std::size_t>(i_Y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(i_X);
}

Image Image::LoadPng(const std::filesystem::path& i_Path)
{
    SDL_Surface* loaded = IMG_Load(i_Path.string().c_str());
    if (!loaded) {
        throw DataError(i_Path.string(), "image", std::string("cannot be read: ") + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        throw DataError(i_Path.string(), "image", std::string("cannot be converted to RGBA: ") + SDL_GetError());
    }
    Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Pixel);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    }
    SDL_FreeSurface(rgba);
    return image;
}

void Image::SavePng(const std::filesystem::path& i_Path) const
{
    if (IsEmpty()) {
        throw std::runtime_error(i_Path.string() + ": cannot write an empty image");
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_Pixels.data()), m_Width, m_Height, 32,
                                                              m_Width * static_cast<int>(sizeof(Pixel)),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error(i_Path.string() + ": " + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, i_Path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error(i_Path.string() + ": cannot be written: " + IMG_GetError());
    }
}

Image::Pixel Image::ToPixel(const Color& i_Color)
{
    auto channel = [](float i_Value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(i_Value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(i_Color.r), channel(i_Color.g), channel(i_Color.b), channel(i_Color.a)};
}

Color Image::ToColor(const Pixel& i_Pixel)
{
    return {i_Pixel.r / 255.0f, i_Pixel.g / 255.0f, i_Pixel.b / 255.0f, i_Pixel.a / 255.0f};
}

} // namespace engine
