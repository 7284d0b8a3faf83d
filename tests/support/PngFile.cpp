/*
 * Decodes an image file through SDL_image, brings it to RGBA and copies it row by row into an
 * engine::Image.
 */
#include "support/PngFile.h"

#include "engine/core/Errors.h"

#include <SDL_image.h>

#include <cstring>
#include <string>

namespace testsupport {

engine::Image LoadPng(const std::filesystem::path& i_Path)
{
    SDL_Surface* loaded = IMG_Load(i_Path.string().c_str());
    if (!loaded) {
        throw engine::DataError(i_Path.string(), "image", std::string("cannot be read: ") + IMG_GetError());
    }
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        throw engine::DataError(i_Path.string(), "image", std::string("cannot be converted to RGBA: ") + SDL_GetError());
    }
    engine::Image image(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(engine::Image::Pixel);
    // Surface rows start pitch bytes apart, which can exceed rowBytes through padding, so one copy
    // of the whole block could shift later rows.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.GetPixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace testsupport
