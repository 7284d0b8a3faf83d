/*
 * Builds images, either with their pixels at once or with a function that paints them later, and
 * writes them out as PNG files. An image from Painted knows its size but holds no pixels; the
 * first GetPixels call goes through paint, which runs the function, keeps its pixels and drops it.
 */
#include "engine/render/Image.h"

#include "engine/core/Errors.h"
#include "engine/render/PngWriter.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
void checkSize(int i_Width, int i_Height)
{
    if (i_Width < 1 || i_Height < 1) {
        throw std::invalid_argument("image size " + std::to_string(i_Width) + "x" + std::to_string(i_Height) +
                                    " is not positive");
    }
}
} // namespace

Image::Image(int i_Width, int i_Height) : m_Width(i_Width), m_Height(i_Height)
{
    // Checked before the casts below, which would turn a negative size into a huge one.
    checkSize(i_Width, i_Height);
    m_Pixels.resize(static_cast<std::size_t>(i_Width) * static_cast<std::size_t>(i_Height));
}

Image Image::Painted(int i_Width, int i_Height, std::function<Image()> i_Paint)
{
    checkSize(i_Width, i_Height);
    if (!i_Paint) {
        throw std::invalid_argument("a painted image needs something to paint it");
    }
    Image image;
    image.m_Width = i_Width;
    image.m_Height = i_Height;
    image.m_Paint = std::move(i_Paint);
    return image;
}

void Image::paint() const
{
    Image painted = m_Paint();
    // Nothing has been changed yet at this point, so after a throw m_Paint is still set and the
    // next read runs it again.
    if (painted.m_Width != m_Width || painted.m_Height != m_Height || painted.IsEmpty()) {
        throw std::logic_error("a " + std::to_string(m_Width) + "x" + std::to_string(m_Height) + " image was painted " +
                               std::to_string(painted.m_Width) + "x" + std::to_string(painted.m_Height));
    }
    // Read through GetPixels because the result may itself be an image that has yet to paint.
    m_Pixels = std::move(painted.GetPixels());
    m_Paint = nullptr;
}

void Image::throwOutside(int i_X, int i_Y) const
{
    throw std::out_of_range("pixel (" + std::to_string(i_X) + ", " + std::to_string(i_Y) + ") outside a " +
                            std::to_string(m_Width) + "x" + std::to_string(m_Height) + " image");
}

void Image::SavePng(const std::filesystem::path& i_Path) const
{
    if (IsEmpty()) {
        throw std::runtime_error(i_Path.string() + ": cannot write an empty image");
    }
    // Encoded before fopen, since "wb" empties an existing file: if encoding throws, the old file
    // is left as it was.
    const std::vector<std::uint8_t> png = EncodePng(*this);
    std::FILE* file = std::fopen(i_Path.string().c_str(), "wb");
    if (!file) {
        throw std::runtime_error(i_Path.string() + ": cannot be written: " + std::strerror(errno));
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const int error = written ? 0 : errno;
    // fclose comes first in the test so that the file is closed even after a short write; it can
    // also fail itself when it flushes buffered bytes.
    if (std::fclose(file) != 0 || !written) {
        std::error_code ignored;
        std::filesystem::remove(i_Path, ignored); // no half-written picture left behind
        throw std::runtime_error(i_Path.string() + ": cannot be written: " + std::strerror(error ? error : errno));
    }
}

} // namespace engine
