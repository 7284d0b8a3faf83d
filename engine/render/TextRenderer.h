#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Text for the user interface through SDL2_ttf: fonts opened once per file,
// size and weight; lines broken to a width; textures of white glyphs (tinted
// when drawn) kept in a cache by font, size, weight, alignment and string,
// bounded to the most recently used kCapacity entries, so a counter that
// goes back and forth between values renders each string once and a screen
// of changing numbers costs no render once they have all been seen.
class TextRenderer {
public:
    static constexpr std::size_t kCapacity = 512;

    enum class eAlign { Left, Center, Right };

    struct Font {
        const std::string* path = nullptr;
        int pixelSize = 0;
        bool bold = false;
    };

    struct Texture {
        SDL_Texture* texture = nullptr; // none for empty text
        int width = 0;
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer* i_Renderer) : m_Renderer(i_Renderer) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The lines of i_Text (newlines kept) as white glyphs, each line aligned
    // within the widest. Throws DataError naming the file when the font
    // cannot be opened.
    Texture Get(const Font& i_Font, eAlign i_Align, const std::string& i_Text);

    // Width in pixels of one line of text.
    int MeasureWidth(const Font& i_Font, std::string_view i_Line);
    // Distance from one line to the next.
    int GetLineSkip(const Font& i_Font);

    // i_Text with spaces turned into line breaks so no line is wider than
    // i_Width where words allow (a word wider than that keeps a line of its
    // own); existing newlines stay. Returns the number of lines and the
    // widest line's width.
    struct Wrapped {
        int lines = 0;
        int width = 0;
    };
    Wrapped Wrap(const Font& i_Font, const std::string& i_Text, int i_Width, std::string& o_Wrapped);

    std::size_t GetCachedCount() const { return m_Entries.size(); }
    // Times a texture was rendered (cache hits are not counted).
    std::size_t GetRenderCount() const { return m_Renders; }

private:
    struct FontKey {
        std::string path;
        int pixelSize;
        bool bold;
        friend bool operator==(const FontKey&, const FontKey&) = default;
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& i_Key) const noexcept;
    };
    struct Entry {
        std::string key;
        Texture texture;
    };

    TTF_Font* font(const Font& i_Font);

    SDL_Renderer* m_Renderer;
    bool m_TtfStarted = false;
    std::unordered_map<FontKey, TTF_Font*, FontKeyHash> m_Fonts;
    // Most recently used first.
    std::list<Entry> m_Entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> m_Index;
    std::string m_Key;
    std::string m_Word;
    std::string m_Line;
    FontKey m_FontKey{{}, 0, false};
    std::size_t m_Renders = 0;
};

} // namespace engine
