#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <vector>

namespace engine {

// The bytes of a PNG file of an image: 8-bit RGBA, not interlaced. Made for
// speed (a screenshot is written at the end of a short run): each row is
// filtered by the previous row or the pixel to its left, whichever looks
// cheaper, and compressed with a greedy match search and Huffman codes made
// for the picture, in bands of rows compressed on several threads. Any PNG
// reader reads the pixels back unchanged.
std::vector<std::uint8_t> EncodePng(const Image& i_Image);

} // namespace engine
