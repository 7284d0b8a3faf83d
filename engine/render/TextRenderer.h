#pragma once

#include "engine/render/AtlasShelf.h"
#include "engine/render/SoftwareRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Text for the user interface through SDL2_ttf: fonts opened once per file,
// size and weight; lines broken to a width; textures of white glyphs (tinted
// when drawn) kept in a cache by font, size, weight, alignment and string,
// bounded to the most recently used kCapacity entries, so a counter that
// goes back and forth between values renders each string once and a screen
// of changing numbers costs no render once they have all been seen.
// With i_SharePages (for an accelerated renderer) the strings share page
// textures, so a screen of labels draws in one call instead of one per
// label; otherwise (SDL's software renderer, where a texture switch costs
// nothing) each string has a texture of its own.
class TextRenderer {
public:
    static constexpr std::size_t kCapacity = 512;
    static constexpr int kPageSize = 1024;
    // Pages kept at most; beyond that the cache starts again (strings used
    // for long would otherwise pin pages of strings long gone).
    static constexpr std::size_t kMaxPages = 4;

    enum class eAlign { Left, Center, Right };

    struct Font {
        const std::string* path = nullptr;
        int pixelSize = 0;
        bool bold = false;
    };

    struct Texture {
        SDL_Texture* texture = nullptr; // none for empty text
        SDL_FRect area{0.0f, 0.0f, 1.0f, 1.0f}; // the part of it that holds the text (fractions)
        int width = 0;
        int height = 0;
    };

    TextRenderer(SDL_Renderer* i_Renderer, bool i_SharePages) : m_Renderer(i_Renderer), m_SharePages(i_SharePages) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The lines of i_Text (newlines kept) as white glyphs, each line aligned
    // within the widest. Throws DataError naming the file when the font
    // cannot be opened. The texture stays valid until ReleaseRetired.
    Texture Get(const Font& i_Font, eAlign i_Align, const std::string& i_Text);
    // Frees the textures of strings dropped from the cache since the last
    // call; call it when nothing waiting to be drawn uses one (before a frame).
    void ReleaseRetired();
    // The pixels of a string's texture of its own (without shared pages,
    // for SDL's software renderer), kept for drawing it directly; empty for
    // any other texture.
    raster::TexturePixels GetPixels(const SDL_Texture* i_Texture) const;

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
    std::size_t GetPageCount() const { return m_Pages.size(); }
    // Bytes of pixels uploaded into textures so far.
    std::uint64_t GetUploadedBytes() const { return m_UploadedBytes; }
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
    struct Page {
        SDL_Texture* texture = nullptr;
        AtlasShelf shelf{kPageSize};
        int users = 0;
    };
    struct Entry {
        std::string key;
        Texture texture;
        Page* page = nullptr; // null: a texture of its own
    };

    TTF_Font* font(const Font& i_Font);
    // The rendered string in a page (when it fits one) or in a texture of its own.
    Texture upload(const SDL_Surface& i_Surface, Page*& o_Page);
    // A page with room for the rectangle, and where on it.
    Page& pageFor(int i_Width, int i_Height, SDL_Point& o_At);
    void retire(const Entry& i_Entry);
    // Keeps the pixels of i_Texture, made from i_Surface, as RGBA bytes.
    void keep(SDL_Texture* i_Texture, const SDL_Surface& i_Surface);

    SDL_Renderer* m_Renderer;
    bool m_SharePages = false;
    std::vector<std::unique_ptr<Page>> m_Pages;
    std::vector<SDL_Texture*> m_Retired;
    struct Kept {
        std::vector<Uint32> pixels;
        int width;
        int height;
        bool linear;
        bool rgba;
    };
    std::unordered_map<const SDL_Texture*, Kept> m_Kept;
    std::vector<Uint32> m_Padded;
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
    std::uint64_t m_UploadedBytes = 0;
};

} // namespace engine
