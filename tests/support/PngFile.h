#pragma once

#include "engine/render/Image.h"

#include <filesystem>

namespace testsupport {

// A PNG file's pixels as RGBA, read back through SDL_image (only tests read
// pictures; the game draws its own). Throws engine::DataError naming the file
// when it cannot be read.
engine::Image LoadPng(const std::filesystem::path& i_Path);

} // namespace testsupport
