#include "engine/render/Image.h"

#include "engine/core/Errors.h"

#include <SDL.h>
#include <SDL_image.h>

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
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

namespace {
// Writes the rows with libpng; false (and libpng's message in o_Error) when
// libpng or the file fails. Kept apart from anything with a destructor, as
// libpng reports errors by longjmp.
bool writePng(std::FILE* io_File, const Image::Pixel* i_Pixels, int i_Width, int i_Height, char* o_Error)
{
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, o_Error,
        [](png_structp io_Png, png_const_charp i_Message) {
            std::snprintf(static_cast<char*>(png_get_error_ptr(io_Png)), 256, "%s", i_Message);
            png_longjmp(io_Png, 1);
        },
        nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(o_Error, 256, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, io_File);
    // Screenshots are written while someone waits: fast compression, one
    // cheap filter, at some cost in file size.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(i_Width), static_cast<png_uint_32>(i_Height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < i_Height; ++y) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(i_Pixels + static_cast<std::ptrdiff_t>(y) * i_Width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

void Image::SavePng(const std::filesystem::path& i_Path) const
{
    if (IsEmpty()) {
        throw std::runtime_error(i_Path.string() + ": cannot write an empty image");
    }
    std::FILE* file = std::fopen(i_Path.c_str(), "wb");
    if (!file) {
        throw std::runtime_error(i_Path.string() + ": cannot be written: " + std::strerror(errno));
    }
    char error[256] = "";
    const bool written = writePng(file, m_Pixels.data(), m_Width, m_Height, error);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // No half-written picture is left behind (a device such as /dev/full stays).
        std::error_code ignored;
        if (std::filesystem::symlink_status(i_Path, ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(i_Path, ignored);
        }
        throw std::runtime_error(i_Path.string() + ": cannot be written: " + (written ? std::strerror(errno) : error));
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
