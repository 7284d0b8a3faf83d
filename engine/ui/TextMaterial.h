#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace engine {

// What sets text off from a busy background: the glyphs drawn around in the
// effect colour (an outline, as thick as the distance's x) or once, offset
// by the distance (a shadow). The distance is in canvas units, y up.
struct TextEffect {
    enum class eKind { None, Outline, Shadow };
    eKind kind = eKind::None;
    Color color{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance{2.0f, -2.0f};
};

// A shared look for text labels: a face tint multiplied into each label's
// colour, and the effect drawn under the glyphs in place of the label's
// own. Every label that uses it changes with it.
class TextMaterial final : public Asset {
public:
    Color faceTint = Color::White();
    TextEffect effect;
};

} // namespace engine
