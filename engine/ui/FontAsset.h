#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace engine {

// A font file for text labels, and whether it is drawn bold (an empty path
// is DejaVu Sans, which has a real bold face; other fonts get a synthetic
// one). A file that cannot be opened is a DataError naming it, at the first
// draw of a label that uses it.
class FontAsset final : public Asset {
public:
    std::string path;
    bool bold = true;
};

} // namespace engine
