#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMaterial.h"

#include <string>

namespace engine {

// User-interface text in its RectTransform, in the colour, at a font size in
// canvas units, aligned left / centre / right and top / middle / bottom
// within the rectangle. With wrapping, lines break between words to the
// rectangle's width; with auto-size, the largest font size between the
// minimum and the maximum at which the text fits the rectangle is taken (the
// minimum when none fits). Text that does not fit runs over the edges. An
// outline (the glyphs drawn around in the effect colour) or a shadow (drawn
// once, offset) sets it off from busy backgrounds. The font is DejaVu Sans,
// bold by default; with another font file bold is synthesised. Rendered
// strings are cached by the render device (see TextRenderer), so colour and
// fades cost nothing and numbers that come back cost no render; the
// laid-out text is kept until the text, size or width changes. A font file
// that cannot be opened is a DataError naming it, at the first draw. A font
// asset, where set, stands in for the label's own font path and boldness; a
// shared text material, where set, tints the face and draws its effect in
// place of the label's own.
class TextLabel final : public Graphic {
public:
    enum class eHorizontalAlignment { Left, Center, Right };
    enum class eVerticalAlignment { Top, Middle, Bottom };
    using eEffect = TextEffect::eKind;

    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kDefaultRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string i_Text) { m_Text = std::move(i_Text); }
    // Copies into the label's own storage (no allocation once it has grown).
    void SetText(std::string_view i_Text) { m_Text.assign(i_Text); }
    void SetText(const char* i_Text) { m_Text.assign(i_Text); }

    int GetFontSize() const { return m_FontSize; }
    // Sizes below 1 draw nothing.
    void SetFontSize(int i_Size) { m_FontSize = i_Size; }

    bool IsBold() const { return m_Bold; }
    void SetBold(bool i_Bold) { m_Bold = i_Bold; }

    // An empty path means DejaVu Sans (bold or regular as IsBold says).
    const std::string& GetFontPath() const { return m_FontPath; }
    void SetFontPath(std::string i_Path) { m_FontPath = std::move(i_Path); }

    const Ref<FontAsset>& GetFontAsset() const { return m_FontAsset; }
    void SetFontAsset(Ref<FontAsset> i_Font) { m_FontAsset = std::move(i_Font); }
    const Ref<TextMaterial>& GetSharedMaterial() const { return m_Material; }
    void SetSharedMaterial(Ref<TextMaterial> i_Material) { m_Material = std::move(i_Material); }

    eHorizontalAlignment GetHorizontalAlignment() const { return m_HorizontalAlignment; }
    void SetHorizontalAlignment(eHorizontalAlignment i_Alignment) { m_HorizontalAlignment = i_Alignment; }
    eVerticalAlignment GetVerticalAlignment() const { return m_VerticalAlignment; }
    void SetVerticalAlignment(eVerticalAlignment i_Alignment) { m_VerticalAlignment = i_Alignment; }

    bool GetWrap() const { return m_Wrap; }
    void SetWrap(bool i_Wrap) { m_Wrap = i_Wrap; }

    // Auto-size between i_Min and i_Max (both at least 1; swapped when crossed).
    void SetAutoSize(bool i_AutoSize, int i_Min = 10, int i_Max = 72);
    bool GetAutoSize() const { return m_AutoSize; }
    int GetAutoSizeMin() const { return m_AutoSizeMin; }
    int GetAutoSizeMax() const { return m_AutoSizeMax; }

    // The distance is in canvas units: the outline's thickness, or the
    // shadow's offset (x right, y up).
    void SetEffect(eEffect i_Effect, const Color& i_Color = Color{0.0f, 0.0f, 0.0f, 0.5f}, Vector2 i_Distance = {2.0f, -2.0f});
    eEffect GetEffect() const { return m_Effect.kind; }

    // The font size in canvas units the last draw used (after auto-size).
    int GetDrawnFontSize() const { return m_Layout.fontSize; }
    // Lines in the last draw.
    int GetDrawnLineCount() const { return m_Layout.lines; }

    void Draw(RenderBatch& io_Batch, const DrawArgs& i_Args) const override;

private:
    // What the last draw laid out, and what it was laid out from.
    struct Layout {
        std::string source;
        int width = -1;
        int height = -1;
        float scale = 0.0f;
        int requestedSize = 0;
        bool wrap = false;
        bool autoSize = false;
        int autoMin = 0;
        int autoMax = 0;
        bool bold = true;
        std::string fontPath;
        std::string text; // with the line breaks
        int fontSize = 0; // canvas units
        int pixelSize = 0;
        int lines = 0;
    };
    void layOut(TextRenderer& io_Text, const Vector2& i_Size, float i_Scale) const;
    TextRenderer::Font font(int i_PixelSize) const;
    const std::string& fontPath() const { return m_FontAsset ? m_FontAsset->path : m_FontPath; }
    bool bold() const { return m_FontAsset ? m_FontAsset->bold : m_Bold; }

    std::string m_Text;
    int m_FontSize = 32;
    bool m_Bold = true;
    std::string m_FontPath;
    eHorizontalAlignment m_HorizontalAlignment = eHorizontalAlignment::Center;
    eVerticalAlignment m_VerticalAlignment = eVerticalAlignment::Middle;
    bool m_Wrap = false;
    bool m_AutoSize = false;
    int m_AutoSizeMin = 10;
    int m_AutoSizeMax = 72;
    TextEffect m_Effect;
    Ref<FontAsset> m_FontAsset;
    Ref<TextMaterial> m_Material;
    mutable Layout m_Layout;
    mutable std::string m_Scratch;
};

} // namespace engine
