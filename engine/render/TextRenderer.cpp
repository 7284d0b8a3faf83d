/*
 * Turns strings into SDL textures through SDL_ttf and keeps them for reuse. Get looks a string up
 * by font, alignment and text; on a miss it renders it in white, and upload puts it into a shared
 * page or a texture of its own. When the cache is full, the entry unused for longest makes room.
 * Dropped textures wait in a retired list until ReleaseRetired, so those handed out earlier stay
 * valid until then. Wrap breaks long lines beforehand, as Get does not fit text to a width.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Errors.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

TextRenderer::~TextRenderer()
{
    // An entry with a page only borrows the page's texture, which the next loop destroys once for
    // all its strings.
    for (const Entry& entry : m_Entries) {
        if (!entry.page) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
    for (const auto& page : m_Pages) {
        SDL_DestroyTexture(page->texture);
    }
    ReleaseRetired();
    // Fonts have to be closed before TTF_Quit, which frees the library they belong to.
    for (auto& [key, opened] : m_Fonts) {
        TTF_CloseFont(opened);
    }
    if (m_TtfStarted) {
        TTF_Quit();
    }
}

std::size_t TextRenderer::FontKeyHash::operator()(const FontKey& i_Key) const noexcept
{
    return std::hash<std::string>()(i_Key.path) ^ (std::hash<int>()(i_Key.pixelSize) << 1) ^ (i_Key.bold ? 0x9e37u : 0u);
}

// Gives the open font for a path, size and weight, opening it on first use. A failure throws
// before anything is stored, so the next call tries again.
TTF_Font* TextRenderer::font(const Font& i_Font)
{
    // The key is reused, so a lookup of an open font allocates nothing.
    m_FontKey.path.assign(*i_Font.path);
    m_FontKey.pixelSize = i_Font.pixelSize;
    m_FontKey.bold = i_Font.bold;
    if (auto found = m_Fonts.find(m_FontKey); found != m_Fonts.end()) {
        return found->second;
    }
    // SDL_ttf counts its starts, like SDL's subsystems.
    if (!m_TtfStarted) {
        if (TTF_Init() != 0) {
            throw SdlError("cannot start SDL_ttf");
        }
        m_TtfStarted = true;
    }
    TTF_Font* opened = TTF_OpenFont(i_Font.path->c_str(), i_Font.pixelSize);
    if (!opened) {
        throw DataError(*i_Font.path, "font", std::string("cannot open the font file (") + TTF_GetError() +
                                                  "); the default font comes with the fonts-dejavu-core package");
    }
    // The style is a state of the opened font, so bold is part of the key and bold and regular
    // text never share a handle.
    if (i_Font.bold) {
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    }
    m_Fonts.emplace(m_FontKey, opened);
    return opened;
}

int TextRenderer::MeasureWidth(const Font& i_Font, std::string_view i_Line)
{
    if (i_Line.empty()) {
        return 0;
    }
    // SDL_ttf wants a terminated string, which a view need not be, hence the copy.
    m_Word.assign(i_Line);
    int width = 0;
    TTF_SizeUTF8(font(i_Font), m_Word.c_str(), &width, nullptr);
    return width;
}

int TextRenderer::GetLineSkip(const Font& i_Font)
{
    return TTF_FontLineSkip(font(i_Font));
}

// Breaks at spaces and keeps the text's own newlines. The result holds the widest line and the
// number of lines; an empty paragraph counts as a line, so "a\n\nb" gives 3 and an empty text
// gives 1.
TextRenderer::Wrapped TextRenderer::Wrap(const Font& i_Font, const std::string& i_Text, int i_Width, std::string& o_Wrapped)
{
    o_Wrapped.clear();
    Wrapped result;
    std::string_view rest(i_Text);
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, end);
        // Greedy: each word joins the line while the line still fits.
        m_Line.clear();
        std::size_t start = 0;
        // The test is <= so that an empty paragraph, or the empty word after a trailing space,
        // still gets its turn.
        while (start <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', start);
            if (space == std::string_view::npos) {
                space = paragraph.size();
            }
            const std::string_view word = paragraph.substr(start, space - start);
            const std::size_t kept = m_Line.size();
            if (!m_Line.empty()) {
                m_Line.push_back(' ');
            }
            m_Line.append(word);
            // If "aa bb" fits but "aa bb cc" does not, the line is cut back to its 5 kept
            // characters, written out, and "cc" starts the next. With nothing kept there is
            // nowhere to break, so a single word wider than i_Width stays whole.
            if (kept > 0 && MeasureWidth(i_Font, m_Line) > i_Width) {
                m_Line.resize(kept);
                result.width = std::max(result.width, MeasureWidth(i_Font, m_Line));
                o_Wrapped.append(m_Line).push_back('\n');
                ++result.lines;
                m_Line.assign(word);
            }
            start = space + 1;
        }
        result.width = std::max(result.width, MeasureWidth(i_Font, m_Line));
        o_Wrapped.append(m_Line);
        ++result.lines;
        if (end == std::string_view::npos) {
            break;
        }
        o_Wrapped.push_back('\n');
        rest.remove_prefix(end + 1);
    }
    return result;
}

TextRenderer::Texture TextRenderer::Get(const Font& i_Font, eAlign i_Align, const std::string& i_Text)
{
    if (i_Text.empty()) {
        return {};
    }
    // The zero byte ends the path and the letter ends the digits of the size, so different
    // requests cannot run together into one key. The text comes last and needs no end mark.
    m_Key.assign(*i_Font.path).push_back('\0');
    m_Key.append(std::to_string(i_Font.pixelSize));
    m_Key.push_back(i_Font.bold ? 'b' : 'r');
    m_Key.push_back(static_cast<char>('0' + static_cast<int>(i_Align)));
    m_Key.push_back('\0');
    m_Key.append(i_Text);
    if (auto found = m_Index.find(m_Key); found != m_Index.end()) {
        // Splicing moves the entry to the front without invalidating iterators, so the one in
        // m_Index stays good.
        m_Entries.splice(m_Entries.begin(), m_Entries, found->second);
        return found->second->texture;
    }

    // The alignment stays set on the font, which texts of other alignments share, so it is set
    // again before each rendering.
    TTF_Font* opened = font(i_Font);
    TTF_SetFontWrappedAlign(opened, i_Align == eAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                    : i_Align == eAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 breaks at the newlines only: the lines are already broken.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(opened, i_Text.c_str(), {255, 255, 255, 255}, 0);
    if (!surface) {
        throw SdlError("cannot render the text \"" + i_Text + "\"");
    }
    // The entry goes last: both retire and the erasure from the index still read it.
    if (m_Entries.size() >= kCapacity) {
        const Entry& oldest = m_Entries.back();
        retire(oldest);
        m_Index.erase(oldest.key);
        m_Entries.pop_back();
    }
    Page* page = nullptr;
    Texture texture;
    try {
        texture = upload(*surface, page);
    } catch (const SdlError&) {
        SDL_FreeSurface(surface);
        throw SdlError("cannot create the texture of the text \"" + i_Text + "\"");
    }
    SDL_FreeSurface(surface);
    ++m_Renders;
    m_Entries.push_front({m_Key, texture, page});
    m_Index.emplace(m_Key, m_Entries.begin());
    return texture;
}

// Finds room on the newest page or opens another; earlier pages are not tried again. The reference
// stays valid when m_Pages grows, since each page is its own allocation.
TextRenderer::Page& TextRenderer::pageFor(int i_Width, int i_Height, SDL_Point& o_At)
{
    if (!m_Pages.empty() && m_Pages.back()->shelf.Place(i_Width, i_Height, o_At)) {
        return *m_Pages.back();
    }
    if (m_Pages.size() >= kMaxPages) {
        // Start again: the strings in use come back as they are drawn.
        for (const Entry& entry : m_Entries) {
            retire(entry);
        }
        m_Entries.clear();
        m_Index.clear();
    }
    auto fresh = std::make_unique<Page>();
    fresh->texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!fresh->texture) {
        throw SdlError("cannot create a text page");
    }
    SDL_SetTextureBlendMode(fresh->texture, SDL_BLENDMODE_BLEND);
    fresh->shelf.Place(i_Width, i_Height, o_At);
    m_Pages.push_back(std::move(fresh));
    return *m_Pages.back();
}

TextRenderer::Texture TextRenderer::upload(const SDL_Surface& i_Surface, Page*& o_Page)
{
    const int width = i_Surface.w;
    const int height = i_Surface.h;
    constexpr int kPadding = 1;
    const int paddedW = width + 2 * kPadding;
    const int paddedH = height + 2 * kPadding;
    o_Page = nullptr;
    // A shared page takes only ARGB8888 text that fits its width and a quarter of its height with
    // the padding. Anything else gets its own texture, with coordinates over the whole of it.
    if (!m_SharePages || i_Surface.format->format != SDL_PIXELFORMAT_ARGB8888 || paddedW > kPageSize ||
        paddedH > kPageSize / 4) {
        Texture own{SDL_CreateTextureFromSurface(m_Renderer, const_cast<SDL_Surface*>(&i_Surface)), {0.0f, 0.0f, 1.0f, 1.0f},
                    width, height};
        if (!own.texture) {
            throw SdlError("cannot create a text texture");
        }
        SDL_SetTextureBlendMode(own.texture, SDL_BLENDMODE_BLEND);
        m_UploadedBytes += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
        // Pixel copies are kept only while pages are off, so GetPixels finds nothing for text on a
        // page.
        if (!m_SharePages) {
            keep(own.texture, i_Surface);
        }
        return own;
    }
    SDL_Point at{0, 0};
    Page& page = pageFor(paddedW, paddedH, at);
    PadEdges(static_cast<const Uint32*>(i_Surface.pixels), width, height, i_Surface.pitch / 4, kPadding, m_Padded);
    const SDL_Rect place{at.x, at.y, paddedW, paddedH};
    if (SDL_UpdateTexture(page.texture, &place, m_Padded.data(), paddedW * 4) != 0) {
        throw SdlError("cannot fill a text page");
    }
    m_UploadedBytes += static_cast<std::uint64_t>(m_Padded.size()) * 4;
    ++page.users;
    o_Page = &page;
    // Page corners are whole pixels over a power of two: exact fractions.
    const float size = static_cast<float>(kPageSize);
    // The coordinates leave the padding out: a 10 by 20 text takes 12 by 22 pixels, and placed at
    // (12, 0) it starts at (13, 1).
    return {page.texture,
            {static_cast<float>(at.x + kPadding) / size, static_cast<float>(at.y + kPadding) / size,
             static_cast<float>(width) / size, static_cast<float>(height) / size},
            width,
            height};
}

// Gives up the entry's share of its texture; a page is retired with its last user. The page object
// is then gone, so the caller must drop the entry afterwards.
void TextRenderer::retire(const Entry& i_Entry)
{
    if (!i_Entry.page) {
        m_Retired.push_back(i_Entry.texture.texture);
        return;
    }
    if (--i_Entry.page->users == 0) {
        m_Retired.push_back(i_Entry.page->texture);
        std::erase_if(m_Pages, [&](const auto& i_Page) { return i_Page.get() == i_Entry.page; });
    }
}

// Call this once nothing still to be drawn uses a retired texture.
void TextRenderer::ReleaseRetired()
{
    for (SDL_Texture* texture : m_Retired) {
        // The pixel copy is found by the texture's address, which a later texture may be given
        // again; a leftover copy would then pass for the new one's.
        m_Kept.erase(texture);
        SDL_DestroyTexture(texture);
    }
    m_Retired.clear();
}

void TextRenderer::keep(SDL_Texture* i_Texture, const SDL_Surface& i_Surface)
{
    // Textures of 8 bits a channel and alpha hold the surface's values as they
    // are; the two orders the software raster follows SDL's blending of.
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_QueryTexture(i_Texture, &format, nullptr, nullptr, nullptr) != 0 ||
        (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888) ||
        SDL_GetTextureScaleMode(i_Texture, &scale) != 0) {
        return;
    }
    Kept kept{std::vector<Uint32>(static_cast<std::size_t>(i_Surface.w) * static_cast<std::size_t>(i_Surface.h)),
              i_Surface.w, i_Surface.h, scale != SDL_ScaleModeNearest, format == SDL_PIXELFORMAT_RGBA32};
    // A failed conversion only means there is no copy; the texture itself can still be drawn.
    if (SDL_ConvertPixels(i_Surface.w, i_Surface.h, i_Surface.format->format, i_Surface.pixels, i_Surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, kept.pixels.data(), i_Surface.w * 4) != 0) {
        SDL_ClearError();
        return;
    }
    m_Kept.emplace(i_Texture, std::move(kept));
}

// Data is null for a texture without a copy. Otherwise it points into m_Kept and lasts until
// ReleaseRetired drops that texture.
raster::TexturePixels TextRenderer::GetPixels(const SDL_Texture* i_Texture) const
{
    const auto kept = m_Kept.find(i_Texture);
    if (kept == m_Kept.end()) {
        return {};
    }
    const Kept& k = kept->second;
    return {reinterpret_cast<const std::uint8_t*>(k.pixels.data()), k.width, k.height, k.linear, k.rgba};
}

} // namespace engine
