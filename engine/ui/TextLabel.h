#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A line of user-interface text in its RectTransform, in the colour, at a
// font size in screen pixels, aligned within the rectangle (text wider or
// taller than the rectangle runs over its edges). The glyphs are rendered
// once per text, size and font and kept by the render device; the colour and
// the canvas groups' alpha tint them when drawn, so changing those costs
// nothing. The font is DejaVu Sans Bold unless another file is set; a font
// file that cannot be opened is a DataError naming it, at the first draw.
class TextLabel final : public Graphic {
public:
    enum class eHorizontalAlignment { Left, Center, Right };
    enum class eVerticalAlignment { Top, Middle, Bottom };

    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string i_Text) { m_Text = std::move(i_Text); }

    int GetFontSize() const { return m_FontSize; }
    // Sizes below 1 draw nothing.
    void SetFontSize(int i_Size) { m_FontSize = i_Size; }

    const std::string& GetFontPath() const { return m_FontPath; }
    void SetFontPath(std::string i_Path) { m_FontPath = std::move(i_Path); }

    eHorizontalAlignment GetHorizontalAlignment() const { return m_HorizontalAlignment; }
    void SetHorizontalAlignment(eHorizontalAlignment i_Alignment) { m_HorizontalAlignment = i_Alignment; }
    eVerticalAlignment GetVerticalAlignment() const { return m_VerticalAlignment; }
    void SetVerticalAlignment(eVerticalAlignment i_Alignment) { m_VerticalAlignment = i_Alignment; }

    void Draw(RenderBatch& io_Batch, const RectTransform::Rect& i_Rect, const Color& i_Color) const override;

private:
    std::string m_Text;
    int m_FontSize = 32;
    std::string m_FontPath = kDefaultFontPath;
    eHorizontalAlignment m_HorizontalAlignment = eHorizontalAlignment::Center;
    eVerticalAlignment m_VerticalAlignment = eVerticalAlignment::Middle;
};

} // namespace engine
