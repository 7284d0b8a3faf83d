/*
 * Draws a label's text as textures from the device's TextRenderer, placed in the label's
 * rectangle. Draw settles the colour and effect, then takes one of two paths. Text with recognised
 * tags is split by readMarkup and drawn piece by piece, while other text goes through layOut,
 * which keeps its result in m_Layout until an input that matters to it changes. Both paths finish
 * in the same drawing step, which puts the effect under the face. The mutable members and static
 * buffers are written during drawing, so draws must not run concurrently.
 */
#include "engine/ui/TextLabel.h"

#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {

namespace {
// The result is the share of the free space that goes before the text: Right puts all of it on the
// left, Center half.
float fractionOf(TextLabel::eHorizontalAlignment i_Alignment)
{
    switch (i_Alignment) {
    case TextLabel::eHorizontalAlignment::Left: return 0.0f;
    case TextLabel::eHorizontalAlignment::Right: return 1.0f;
    case TextLabel::eHorizontalAlignment::Center: break;
    }
    return 0.5f;
}

// From the bottom, as screen y runs.
float fractionOf(TextLabel::eVerticalAlignment i_Alignment)
{
    switch (i_Alignment) {
    case TextLabel::eVerticalAlignment::Bottom: return 0.0f;
    case TextLabel::eVerticalAlignment::Top: return 1.0f;
    case TextLabel::eVerticalAlignment::Middle: break;
    }
    return 0.5f;
}

// This aligns the lines of a multi-line texture with each other; fractionOf places the texture as
// a whole in the rectangle.
TextRenderer::eAlign alignOf(TextLabel::eHorizontalAlignment i_Alignment)
{
    switch (i_Alignment) {
    case TextLabel::eHorizontalAlignment::Left: return TextRenderer::eAlign::Left;
    case TextLabel::eHorizontalAlignment::Right: return TextRenderer::eAlign::Right;
    case TextLabel::eHorizontalAlignment::Center: break;
    }
    return TextRenderer::eAlign::Center;
}

// Rich text: <br> breaks the line and <size=N%> (of the size around it) or
// <size=N> (canvas units) sizes the text up to its </size>; sized spans
// nest. Tagged text is drawn line by line as written (no wrapping or
// auto-size), the pieces of a line on one bottom line; any other '<' is text.
//
// A piece of tagged text: its characters, its size in pixels, and whether
// it begins a line.
struct Piece {
    // A view into the label's text, not a copy, so it holds only until that text changes; Draw
    // refills the pieces before using them.
    std::string_view text;
    int pixelSize = 0;
    bool newLine = false;
};

// Reads the tags (see the class comment) into pieces; false when the text
// has none, so plain text keeps its own path.
bool readMarkup(std::string_view i_Text, int i_PixelSize, float i_Scale, std::vector<Piece>& o_Pieces, std::vector<int>& io_Sizes)
{
    o_Pieces.clear();
    // The bottom entry is the label's own size. It is never popped, so back() is valid throughout.
    io_Sizes.assign(1, i_PixelSize);
    bool tagged = false;
    bool newLine = true;
    std::size_t start = 0;
    const auto cut = [&](std::size_t i_End) {
        // Empty pieces are pushed as well: one that begins a line is what keeps a blank line, as
        // in "a<br><br>b", in the layout.
        o_Pieces.push_back({i_Text.substr(start, i_End - start), io_Sizes.back(), newLine});
        newLine = false;
    };
    for (std::size_t i = 0; i < i_Text.size();) {
        const std::string_view rest = i_Text.substr(i);
        std::size_t tag = 0;
        if (rest.starts_with("<br>") || rest.front() == '\n') {
            tag = rest.front() == '<' ? 4 : 1;
            cut(i);
            newLine = true;
        } else if (rest.starts_with("</size>")) {
            tag = 7;
            cut(i);
            // A </size> with no open span is still removed from the text but leaves the size
            // alone.
            if (io_Sizes.size() > 1) {
                io_Sizes.pop_back();
            }
        } else if (rest.starts_with("<size=")) {
            const std::size_t close = rest.find('>');
            // In "<size=50%>" the '>' is at index 9, so the value is the three characters "50%".
            // Inside 40-pixel text that gives 20 pixels, and the same tag nested again gives 10.
            const std::string_view value = rest.substr(6, close == std::string_view::npos ? 0 : close - 6);
            const bool percent = value.ends_with('%');
            const std::string_view number = percent ? value.substr(0, value.size() - 1) : value;
            float amount = 0.0f;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
            // The whole value must parse as a positive number. Otherwise tag stays 0 and the
            // characters are kept as ordinary text.
            if (close != std::string_view::npos && !number.empty() && error == std::errc() &&
                end == number.data() + number.size() && amount > 0.0f) {
                tag = close + 1;
                cut(i);
                const float pixels = percent ? static_cast<float>(io_Sizes.back()) * amount / 100.0f : amount * i_Scale;
                io_Sizes.push_back(std::max(1, static_cast<int>(std::lround(pixels))));
            }
        }
        if (tag == 0) {
            ++i;
            continue;
        }
        // A bare newline splits pieces but does not count as markup, so text with newlines and no
        // tags still returns false and can be wrapped or auto-sized.
        tagged = tagged || rest.front() == '<';
        i += tag;
        start = i;
    }
    // The tail after the last tag, or the whole text when there was none; it may be empty.
    cut(i_Text.size());
    return tagged;
}

// These are string objects because font() hands out a pointer to the path, which has to stay valid
// after it returns.
const std::string kBoldFont = TextLabel::kDefaultFontPath;
const std::string kRegularFont = TextLabel::kDefaultRegularFontPath;
} // namespace

void TextLabel::SetAutoSize(bool i_AutoSize, int i_Min, int i_Max)
{
    m_AutoSize = i_AutoSize;
    m_AutoSizeMin = std::max(1, std::min(i_Min, i_Max));
    m_AutoSizeMax = std::max(1, std::max(i_Min, i_Max));
}

void TextLabel::SetEffect(eEffect i_Effect, const Color& i_Color, Vector2 i_Distance)
{
    m_Effect = {i_Effect, i_Color, i_Distance};
}

TextRenderer::Font TextLabel::font(int i_PixelSize) const
{
    // The default family has a real bold face; other fonts get a synthetic one.
    const std::string& path = fontPath();
    if (path.empty()) {
        return {bold() ? &kBoldFont : &kRegularFont, i_PixelSize, false};
    }
    // The pointer refers to the label's or the font asset's own string, so the Font must not be
    // kept beyond a change to either.
    return {&path, i_PixelSize, bold()};
}

// Fills m_Layout with the broken text, its size and its line count, or returns at once when the
// inputs match those of the last layout. A new setting that affects the layout has to be both
// compared and stored here, or labels will keep showing a stale result.
void TextLabel::layOut(TextRenderer& io_Text, const Vector2& i_Size, float i_Scale) const
{
    Layout& layout = m_Layout;
    const int width = static_cast<int>(std::floor(i_Size.x));
    const int height = static_cast<int>(std::floor(i_Size.y));
    // Width counts only with wrapping or auto-size, and height only with auto-size, so resizing a
    // plain label costs no new layout. Alignment is absent because Draw applies it afterwards.
    const bool same = layout.source == m_Text && layout.scale == i_Scale && layout.requestedSize == m_FontSize &&
                      layout.wrap == m_Wrap && layout.autoSize == m_AutoSize && layout.bold == bold() &&
                      layout.fontPath == fontPath() && (!m_AutoSize || (layout.autoMin == m_AutoSizeMin && layout.autoMax == m_AutoSizeMax)) &&
                      ((!m_Wrap && !m_AutoSize) || layout.width == width) && (!m_AutoSize || layout.height == height);
    if (same) {
        return;
    }
    layout.source.assign(m_Text);
    layout.scale = i_Scale;
    layout.requestedSize = m_FontSize;
    layout.wrap = m_Wrap;
    layout.autoSize = m_AutoSize;
    layout.autoMin = m_AutoSizeMin;
    layout.autoMax = m_AutoSizeMax;
    layout.bold = bold();
    layout.fontPath.assign(fontPath());
    layout.width = width;
    layout.height = height;

    const auto pixelsOf = [&](int i_Size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(i_Size) * i_Scale))); };
    // Lays the text out at a size into o_Text; true when it fits the rectangle.
    const auto fits = [&](int i_Size, std::string& o_Text) {
        const TextRenderer::Font at = font(pixelsOf(i_Size));
        TextRenderer::Wrapped shape;
        if (m_Wrap) {
            shape = io_Text.Wrap(at, m_Text, width, o_Text);
        } else {
            o_Text.assign(m_Text);
            std::string_view rest(m_Text);
            // Without wrapping only the newlines in the text break it: the widest line sets the
            // width, and a trailing newline adds an empty line. "ab\ncd" counts two lines.
            while (true) {
                const std::size_t end = rest.find('\n');
                shape.width = std::max(shape.width, io_Text.MeasureWidth(at, rest.substr(0, end)));
                ++shape.lines;
                if (end == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(end + 1);
            }
        }
        return shape.width <= width && shape.lines * io_Text.GetLineSkip(at) <= height;
    };

    int size = m_FontSize;
    if (m_AutoSize) {
        // The largest size that fits: fitting only gets harder as the size grows.
        int low = m_AutoSizeMin;
        int high = m_AutoSizeMax;
        size = m_AutoSizeMin;
        // A binary search. Between 10 and 72 it tries 41 first, then 57 if that fits or 25 if it
        // does not. size holds the last success, or the minimum when nothing fits.
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (fits(middle, m_Scratch)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    // Run once more for its output: the last size tried in the search need not be the one chosen,
    // and those tries went to m_Scratch. The result is ignored because text that is too large is
    // still drawn.
    fits(size, layout.text);
    layout.fontSize = size;
    layout.pixelSize = pixelsOf(size);
    layout.lines = 1 + static_cast<int>(std::count(layout.text.begin(), layout.text.end(), '\n'));
}

void TextLabel::Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const
{
    if (m_Text.empty() || m_FontSize < 1) {
        return;
    }
    TextRenderer& text = io_Batch.GetDevice().GetText();
    // Glyph size follows the vertical scale alone, so uneven scaling does not stretch the letters;
    // the sign is dropped.
    const float scale = std::abs(i_Args.scale.y);
    if (scale <= 0.0f) {
        return;
    }
    const TextMaterial* material = m_Material.Get();
    // The material's effect replaces the label's entirely, even when its kind is None.
    const TextEffect& look = material ? material->effect : m_Effect;
    Color face = i_Args.color;
    if (material) {
        const Color& tint = material->faceTint;
        face = {face.r * tint.r, face.g * tint.g, face.b * tint.b, face.a * tint.a};
    }
    const auto drawTexture = [&](const TextRenderer::Texture& i_Texture, const Vector2& i_Min) {
        const Vector2 size{static_cast<float>(i_Texture.width), static_cast<float>(i_Texture.height)};
        if (look.kind != eEffect::None) {
            Color effect = look.color;
            // The effect fades with the label's alpha, but the material's face tint does not
            // affect it.
            effect.a *= i_Args.color.a;
            const Vector2 distance = look.distance * scale;
            if (look.kind == eEffect::Shadow) {
                io_Batch.AddScreenRect(i_Texture.texture, i_Texture.area, i_Min + distance, i_Min + distance + size, effect);
            } else {
                // The thickness comes from x alone and is at least one pixel. With a distance of 2
                // at scale 1.5, d is 3, and the diagonal copies move by 2.12, rounded to 2 pixels
                // each way.
                const float d = std::max(std::abs(distance.x), 1.0f);
                constexpr std::array<Vector2, 8> kAround{Vector2{1, 0}, {0.7071f, 0.7071f}, {0, 1}, {-0.7071f, 0.7071f},
                                                         {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
                for (const Vector2& direction : kAround) {
                    const Vector2 offset = glm::round(direction * d);
                    io_Batch.AddScreenRect(i_Texture.texture, i_Texture.area, i_Min + offset, i_Min + offset + size, effect);
                }
            }
        }
        // The face goes last so that it covers the effect copies.
        io_Batch.AddScreenRect(i_Texture.texture, i_Texture.area, i_Min, i_Min + size, face);
    };

    // Tagged text, read again at each draw into buffers that only grow (the
    // engine draws on one thread).
    static std::vector<Piece> pieces;
    static std::vector<int> sizes;
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_FontSize) * scale)));
    // The search for '<' spares plain text the parse. When readMarkup finds no valid tag, its
    // pieces are ignored and the ordinary layout below is used.
    if (m_Text.find('<') != std::string::npos && readMarkup(m_Text, pixels, scale, pieces, sizes)) {
        // A line is as wide as its pieces and as high as its tallest; an
        // empty line keeps the height of the label's own size.
        const auto textureOf = [&](const Piece& i_Piece) {
            m_Scratch.assign(i_Piece.text);
            return text.Get(font(i_Piece.pixelSize), TextRenderer::eAlign::Left, m_Scratch);
        };
        // Measures from a line's first piece up to the next piece that begins a line.
        const auto lineSize = [&](std::size_t i_First) {
            Vector2 size{0.0f, 0.0f};
            for (std::size_t i = i_First; i < pieces.size() && (i == i_First || !pieces[i].newLine); ++i) {
                const TextRenderer::Texture texture = textureOf(pieces[i]);
                size.x += static_cast<float>(texture.width);
                size.y = std::max(size.y, static_cast<float>(texture.texture ? texture.height : text.GetLineSkip(font(pieces[i].pixelSize))));
            }
            return size;
        };
        float height = 0.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            height += pieces[i].newLine ? lineSize(i).y : 0.0f;
        }
        // Screen y runs upwards, so lines are placed from the top down. In a rectangle from 0 to
        // 100, 40 pixels of text in the middle start at 60 * 0.5 + 40 = 70 and end at 30.
        float top = i_Args.rect.min.y + (i_Args.rect.Size().y - height) * fractionOf(m_VerticalAlignment) + height;
        float x = 0.0f;
        float bottom = 0.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].newLine) {
                const Vector2 size = lineSize(i);
                // Only the drawn position is rounded; top keeps its fraction, so rounding errors
                // do not add up over many lines.
                bottom = std::round(top - size.y);
                top -= size.y;
                x = std::round(i_Args.rect.min.x + (i_Args.rect.Size().x - size.x) * fractionOf(m_HorizontalAlignment));
            }
            const TextRenderer::Texture texture = textureOf(pieces[i]);
            if (texture.texture) {
                drawTexture(texture, {x, bottom});
            }
            x += static_cast<float>(texture.width);
        }
        return;
    }

    layOut(text, i_Args.rect.Size(), scale);
    const TextRenderer::Texture texture = text.Get(font(m_Layout.pixelSize), alignOf(m_HorizontalAlignment), m_Layout.text);
    if (!texture.texture) {
        return;
    }
    const Vector2 size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    // Negative when the text is larger than the rectangle. A centred 140-pixel text in a 100-pixel
    // width then starts 20 pixels left of the edge and spills evenly on both sides.
    const Vector2 free = i_Args.rect.Size() - size;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    const Vector2 min{std::round(i_Args.rect.min.x + free.x * fractionOf(m_HorizontalAlignment)),
                      std::round(i_Args.rect.min.y + free.y * fractionOf(m_VerticalAlignment))};
    drawTexture(texture, min);
}

} // namespace engine
