#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::raster {

namespace {

// SDL keeps whole-pixel corners in half pixels, so a pixel's centre is on the grid.
constexpr int kHalf = 2;
// Corners beyond this many pixels off the origin could overflow SDL's 32-bit
// edge arithmetic; such triangles are left to SDL.
constexpr float kLargestCoordinate = 4096.0f;
// SDL's bilinear stretch: 16-bit fixed point positions, 7-bit weights.
constexpr int kFracBits = 7;
constexpr int kFracOne = 1 << kFracBits;

std::int64_t floorDiv(std::int64_t i_N, std::int64_t i_D)
{
    std::int64_t q = i_N / i_D;
    if (i_N % i_D != 0 && i_N < 0) {
        --q;
    }
    return q;
}

int cross(const SDL_Point& a, const SDL_Point& b, int i_X, int i_Y)
{
    return (b.x - a.x) * (i_Y - a.y) - (b.y - a.y) * (i_X - a.x);
}

bool isTopLeft(const SDL_Point& a, const SDL_Point& b, bool i_Clockwise)
{
    if (i_Clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool sameColour(const SDL_Color& x, const SDL_Color& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

// How floor(n / d) moves when n grows by a fixed step: worked out once a
// triangle, not once a row.
struct Rate {
    std::int64_t dq = 0;
    std::int64_t dr = 0;
    std::int64_t d = 1;

    static Rate Of(std::int64_t i_Step, std::int64_t i_D)
    {
        const std::int64_t dq = floorDiv(i_Step, i_D);
        return {dq, i_Step - dq * i_D, i_D};
    }
};

// floor(n / d) where n grows by a fixed step (per pixel along a row, or per
// row): the quotient kept with its remainder, so no step divides.
struct Quotient {
    std::int64_t q;
    std::int64_t r;
    std::int64_t dq;
    std::int64_t dr;
    std::int64_t d;

    static Quotient At(std::int64_t i_N, const Rate& i_Rate)
    {
        const std::int64_t q = floorDiv(i_N, i_Rate.d);
        return {q, i_N - q * i_Rate.d, i_Rate.dq, i_Rate.dr, i_Rate.d};
    }
    static Quotient Fixed(std::int64_t i_Q) { return {i_Q, 0, 0, 0, 1}; }
    void step()
    {
        q += dq;
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

// The three edge functions of a triangle over its clipped bounding box, as
// SDL sets them up: a pixel is inside when every w + bias >= 0.
struct Edges {
    int area = 0; // twice the triangle's area, in half pixels squared
    bool clockwise = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::int64_t a[3]{}; // steps per pixel along x
    std::int64_t b[3]{}; // steps per row
    std::int64_t row[3]{};
    int bias[3]{};
    // Per edge with a != 0: floor((row + bias) / |a|), stepped row by row;
    // the row's run of inside pixels starts or ends there.
    Quotient bound[3]{};
};

// Corners to SDL's half-pixel grid: truncated to whole pixels, moved by the
// viewport. False when a corner is too far off to follow SDL's arithmetic.
bool toGrid(const SDL_Vertex* const* i_Vertices, const SDL_Point& i_Origin, SDL_Point* o_Corners)
{
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint& p = i_Vertices[i]->position;
        if (!(std::abs(p.x) < kLargestCoordinate && std::abs(p.y) < kLargestCoordinate)) {
            return false;
        }
        o_Corners[i] = {(static_cast<int>(p.x) + i_Origin.x) * kHalf, (static_cast<int>(p.y) + i_Origin.y) * kHalf};
    }
    return true;
}

// False when no pixel can be inside (a flat triangle, or clipped away).
bool setUp(const SDL_Point* d, const SDL_Rect& i_Clip, Edges& o_Edges)
{
    const int area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) {
        return false;
    }
    const int minX = std::min({d[0].x, d[1].x, d[2].x});
    const int maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y});
    const int maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int boxX = minX / kHalf;
    const int boxY = minY / kHalf;
    const int boxW = (maxX - minX) / kHalf;
    const int boxH = (maxY - minY) / kHalf;
    if (boxW <= 0 || boxH <= 0) {
        return false;
    }
    Edges& e = o_Edges;
    e.left = std::max(boxX, i_Clip.x);
    e.top = std::max(boxY, i_Clip.y);
    e.width = std::min(boxX + boxW, i_Clip.x + i_Clip.w) - e.left;
    e.height = std::min(boxY + boxH, i_Clip.y + i_Clip.h) - e.top;
    if (e.width <= 0 || e.height <= 0) {
        return false;
    }
    e.clockwise = area > 0;
    e.area = std::abs(area);
    const int sign = e.clockwise ? 1 : -1;
    // For the edges opposite corners 0, 1 and 2.
    const int from[3] = {1, 2, 0};
    const int to[3] = {2, 0, 1};
    const int startX = e.left * kHalf + 1;
    const int startY = e.top * kHalf + 1;
    for (int k = 0; k < 3; ++k) {
        const SDL_Point& p = d[from[k]];
        const SDL_Point& q = d[to[k]];
        e.a[k] = sign * (p.y - q.y) * kHalf;
        e.b[k] = sign * (q.x - p.x) * kHalf;
        e.row[k] = sign * cross(p, q, startX, startY);
        e.bias[k] = isTopLeft(p, q, e.clockwise) ? 0 : -1;
        if (e.a[k] != 0) {
            e.bound[k] = Quotient::At(e.row[k] + e.bias[k], Rate::Of(e.b[k], std::abs(e.a[k])));
        }
    }
    return true;
}

// Calls i_Span(y, first x, last x, w0, w1, w2) for each row's run of inside
// pixels, x and y within the box, the w at the first pixel.
template <typename F>
void walk(Edges& io_Edges, F&& i_Span)
{
    Edges& e = io_Edges;
    for (int y = 0; y < e.height; ++y) {
        // Inside an edge: x * a >= -(row + bias), so x >= -floor((row + bias) / a) for a > 0,
        // x <= floor((row + bias) / -a) for a < 0.
        std::int64_t lo = 0;
        std::int64_t hi = e.width - 1;
        bool empty = false;
        for (int k = 0; k < 3; ++k) {
            if (e.a[k] > 0) {
                lo = std::max(lo, -e.bound[k].q);
            } else if (e.a[k] < 0) {
                hi = std::min(hi, e.bound[k].q);
            } else if (e.row[k] + e.bias[k] < 0) {
                empty = true;
            }
        }
        if (!empty && lo <= hi) {
            i_Span(y, lo, hi, e.row[0] + lo * e.a[0], e.row[1] + lo * e.a[1], e.row[2] + lo * e.a[2]);
        }
        for (int k = 0; k < 3; ++k) {
            e.row[k] += e.b[k];
            e.bound[k].step();
        }
    }
}

// The corner colours interpolated along the rows of a triangle.
struct Colours {
    const SDL_Color* c;
    bool fixed[4];
    Rate rate[4];

    Colours(const SDL_Color* i_Corners, bool i_Uniform, const Edges& e) : c(i_Corners), fixed{}, rate{}
    {
        for (int i = 0; i < 4; ++i) {
            const std::int64_t c0 = channel(0, i);
            const std::int64_t c1 = channel(1, i);
            const std::int64_t c2 = channel(2, i);
            // A channel the corners share is that channel everywhere (the weights add up to the area).
            fixed[i] = i_Uniform || (c0 == c1 && c1 == c2);
            rate[i] = Rate::Of(e.a[0] * c0 + e.a[1] * c1 + e.a[2] * c2, e.area);
        }
    }
    std::int64_t channel(int i_Corner, int i_Channel) const
    {
        const SDL_Color& corner = c[i_Corner];
        return i_Channel == 0 ? corner.r : i_Channel == 1 ? corner.g : i_Channel == 2 ? corner.b : corner.a;
    }
    // Channel i_Channel at the pixel of weights w.
    Quotient at(int i_Channel, std::int64_t w0, std::int64_t w1, std::int64_t w2) const
    {
        if (fixed[i_Channel]) {
            return Quotient::Fixed(channel(0, i_Channel));
        }
        return Quotient::At(w0 * channel(0, i_Channel) + w1 * channel(1, i_Channel) + w2 * channel(2, i_Channel),
                            rate[i_Channel]);
    }
};

// The colour along one row.
struct ColourStep {
    Quotient r, g, b, a;

    ColourStep(const Colours& i_Colours, std::int64_t w0, std::int64_t w1, std::int64_t w2)
        : r(i_Colours.at(0, w0, w1, w2)), g(i_Colours.at(1, w0, w1, w2)), b(i_Colours.at(2, w0, w1, w2)),
          a(i_Colours.at(3, w0, w1, w2))
    {
    }
    void step()
    {
        r.step();
        g.step();
        b.step();
        a.step();
    }
};

// A destination pixel's channels, for surfaces of 8 bits a channel.
struct Layout {
    int r, g, b, a;
    bool alpha;
};

// SDL's general blitter (SDL_Blit_Slow, and its triangle blitter): the texel
// modulated, premultiplied by its alpha, then over the pixel.
[[gnu::always_inline]] inline void blendGeneral(std::uint32_t sr, std::uint32_t sg, std::uint32_t sb, std::uint32_t sa, bool i_Blend,
                  const Layout& i_Layout, std::uint32_t& io_Pixel)
{
    std::uint32_t dr = sr;
    std::uint32_t dg = sg;
    std::uint32_t db = sb;
    std::uint32_t da = sa;
    if (i_Blend) {
        if (sa == 0) {
            return; // leaves the pixel as it is
        }
        if (sa < 255) {
            const std::uint32_t old = io_Pixel;
            const std::uint32_t keep = 255 - sa;
            dr = sr * sa / 255 + keep * ((old >> i_Layout.r) & 0xFF) / 255;
            dg = sg * sa / 255 + keep * ((old >> i_Layout.g) & 0xFF) / 255;
            db = sb * sa / 255 + keep * ((old >> i_Layout.b) & 0xFF) / 255;
            da = sa + keep * (i_Layout.alpha ? (old >> i_Layout.a) & 0xFF : 0xFF) / 255;
        }
    }
    io_Pixel = (dr << i_Layout.r) | (dg << i_Layout.g) | (db << i_Layout.b) | (i_Layout.alpha ? da << i_Layout.a : 0);
}

// SDL's MMX blitter for per-pixel alpha between surfaces of one format,
// which it takes when nothing is modulated: for each channel
// (s * alpha >> 8) + (d * (255 - alpha) >> 8), the alpha channel taking 255
// for its own weight. Pixels as read from memory: R, G, B, A from the
// lowest byte up; two channels at a time, in 16-bit lanes that cannot carry.
[[gnu::always_inline]] inline void blendPixelAlpha(std::uint32_t i_Source, std::uint32_t& io_Pixel)
{
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    const std::uint32_t alpha = i_Source >> 24;
    if (alpha == 0) {
        return;
    }
    if (alpha == 255) {
        io_Pixel = i_Source;
        return;
    }
    const std::uint32_t keep = 255 - alpha;
    const std::uint32_t old = io_Pixel;
    const std::uint32_t redBlue = (((i_Source & kLanes) * alpha >> 8) & kLanes) + (((old & kLanes) * keep >> 8) & kLanes);
    const std::uint32_t green = ((((i_Source >> 8) & 0xFF) * alpha >> 8) + (((old >> 8) & 0xFF) * keep >> 8)) << 8;
    const std::uint32_t ownAlpha = ((alpha * 255 >> 8) + ((old >> 24) * keep >> 8)) << 24;
    io_Pixel = redBlue | green | ownAlpha;
}

std::uint32_t load(const std::uint8_t* i_Bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, i_Bytes, 4);
    return word;
}

// Surfaces whose bytes are R, G, B, A, the texture's own order, on a
// little-endian x86 processor with MMX: there SDL blends copies and fills
// with the blitters followed here (other processors have other blitters,
// and those pieces stay SDL's).
bool blendsAsSdl(const SDL_Surface& i_Surface)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool mmx = SDL_HasMMX() == SDL_TRUE;
    return mmx && SDL_BYTEORDER == SDL_LIL_ENDIAN && i_Surface.format->format == SDL_PIXELFORMAT_RGBA32;
#else
    (void)i_Surface;
    return false;
#endif
}

// One axis of SDL's bilinear stretch (get_scaler_datas): where the first
// destination pixel samples, the step, and how many pixels at each end are
// held at the first or the last source pixel.
struct Axis {
    int start = 0;
    int step = 0;
    int leftPad = 0;
    int rightPad = 0;

    Axis(int i_Source, int i_Destination)
    {
        step = static_cast<int>((static_cast<std::uint32_t>(i_Source) << 16) / static_cast<std::uint32_t>(i_Destination));
        const std::int64_t half = static_cast<std::int64_t>(step) * 0x8000;
        start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
        int sum = start;
        for (int i = 0; i < i_Destination; ++i, sum += step) {
            if (sum < 0) {
                ++leftPad;
            } else if (static_cast<int>(static_cast<std::uint32_t>(sum) >> 16) > i_Source - 2) {
                ++rightPad;
            }
        }
    }
};

// SDL_HasIntersectionF: both rectangles non-empty and overlapping.
bool overlap(const SDL_FRect& a, const SDL_FRect& b)
{
    if (a.w <= 0.0f || a.h <= 0.0f || b.w <= 0.0f || b.h <= 0.0f) {
        return false;
    }
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) && std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

int fraction(int i_Fixed) { return static_cast<int>(static_cast<std::uint32_t>(i_Fixed >> (16 - kFracBits)) & (kFracOne - 1)); }

// SDL's SSE2 bilinear sample: vertical then horizontal weights, one shift at the end.
void bilinear(const std::uint8_t* i_Top, const std::uint8_t* i_Bottom, int i_FracX, int i_FracY0, int i_FracY1,
              std::uint8_t* o_Pixel)
{
    const int fracX1 = kFracOne - i_FracX;
    for (int c = 0; c < 4; ++c) {
        const int left = i_Top[c] * i_FracY1 + i_Bottom[c] * i_FracY0;
        const int right = i_Top[4 + c] * i_FracY1 + i_Bottom[4 + c] * i_FracY0;
        o_Pixel[c] = static_cast<std::uint8_t>(std::min((left * fracX1 + right * i_FracX) >> (2 * kFracBits), 255));
    }
}

} // namespace

bool CanDrawInto(const SDL_Surface& i_Surface)
{
    const SDL_PixelFormat& f = *i_Surface.format;
    return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && (f.Amask == 0 || f.Aloss == 0) &&
           f.format != SDL_PIXELFORMAT_ARGB2101010 && !SDL_MUSTLOCK(&i_Surface);
}

bool DrawTriangle(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend, const SDL_Vertex& i_V0,
                  const SDL_Vertex& i_V1, const SDL_Vertex& i_V2)
{
    const SDL_Vertex* vertex[3] = {&i_V0, &i_V1, &i_V2};
    SDL_Point d[3];
    if (!toGrid(vertex, {i_Target.viewport.x, i_Target.viewport.y}, d)) {
        return false;
    }
    SDL_Point s[3];
    for (int i = 0; i < 3; ++i) {
        const float u = vertex[i]->tex_coord.x * static_cast<float>(i_Texture.width);
        const float v = vertex[i]->tex_coord.y * static_cast<float>(i_Texture.height);
        if (!(u >= 0.0f && v >= 0.0f && u <= static_cast<float>(i_Texture.width) &&
              v <= static_cast<float>(i_Texture.height))) {
            return false;
        }
        s[i] = {static_cast<int>(u), static_cast<int>(v)};
    }
    Edges e;
    if (!setUp(d, i_Target.clip, e)) {
        return true;
    }
    // SDL samples up to the largest texel included, so the largest corners step back one.
    const int sMaxX = std::max({s[0].x, s[1].x, s[2].x});
    const int sMaxY = std::max({s[0].y, s[1].y, s[2].y});
    const bool wide = sMaxX > std::min({s[0].x, s[1].x, s[2].x});
    const bool tall = sMaxY > std::min({s[0].y, s[1].y, s[2].y});
    for (SDL_Point& corner : s) {
        corner.x -= wide && corner.x == sMaxX ? 1 : 0;
        corner.y -= tall && corner.y == sMaxY ? 1 : 0;
        if (corner.x >= i_Texture.width || corner.y >= i_Texture.height) {
            return false;
        }
    }
    const std::int64_t s2AreaX = static_cast<std::int64_t>(s[2].x) * e.area;
    const std::int64_t s2AreaY = static_cast<std::int64_t>(s[2].y) * e.area;
    if (s2AreaX > INT32_MAX || s2AreaY > INT32_MAX) {
        return false; // SDL's product would overflow
    }
    const std::int64_t su[2] = {s[0].x - s[2].x, s[1].x - s[2].x};
    const std::int64_t sv[2] = {s[0].y - s[2].y, s[1].y - s[2].y};
    const SDL_Color c[3] = {i_V0.color, i_V1.color, i_V2.color};
    const bool uniform = sameColour(c[0], c[1]) && sameColour(c[1], c[2]);
    bool modulateColor = false;
    bool modulateAlpha = false;
    for (const SDL_Color& corner : c) {
        modulateColor = modulateColor || corner.r != 255 || corner.g != 255 || corner.b != 255;
        modulateAlpha = modulateAlpha || corner.a != 255;
    }

    SDL_Surface& surface = *i_Target.surface;
    const SDL_PixelFormat& format = *surface.format;
    const Layout layout{format.Rshift, format.Gshift, format.Bshift, format.Ashift, format.Amask != 0};
    const std::int64_t texelRow = static_cast<std::int64_t>(i_Texture.width) * 4;
    const Rate uRate = Rate::Of(e.a[0] * su[0] + e.a[1] * su[1], e.area);
    const Rate vRate = Rate::Of(e.a[0] * sv[0] + e.a[1] * sv[1], e.area);
    const Colours colours(c, uniform, e);
    walk(e, [&](int y, std::int64_t lo, std::int64_t hi, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
        Quotient u = Quotient::At(w0 * su[0] + w1 * su[1] + s2AreaX, uRate);
        Quotient v = Quotient::At(w0 * sv[0] + w1 * sv[1] + s2AreaY, vRate);
        ColourStep k(colours, w0, w1, w2);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                     static_cast<std::ptrdiff_t>(e.top + y) * surface.pitch) +
                    e.left;
        const auto advance = [&] {
            u.step();
            v.step();
            if (!uniform) {
                k.step();
            }
        };
        for (std::int64_t x = lo; x <= hi; ++x) {
            const std::uint8_t* texel = i_Texture.data + v.q * texelRow + u.q * 4;
            if (i_Blend && texel[3] == 0) {
                advance(); // still see-through when modulated: the pixel stays as it is
                continue;
            }
            std::uint32_t sr = texel[0];
            std::uint32_t sg = texel[1];
            std::uint32_t sb = texel[2];
            std::uint32_t sa = texel[3];
            if (modulateColor) {
                sr = sr * static_cast<std::uint32_t>(k.r.q) / 255;
                sg = sg * static_cast<std::uint32_t>(k.g.q) / 255;
                sb = sb * static_cast<std::uint32_t>(k.b.q) / 255;
            }
            if (modulateAlpha) {
                sa = sa * static_cast<std::uint32_t>(k.a.q) / 255;
            }
            advance();
            blendGeneral(sr, sg, sb, sa, i_Blend, layout, out[x]);
        }
    });
    return true;
}

bool FillTriangle(const Target& i_Target, const SDL_Vertex& i_V0, const SDL_Vertex& i_V1, const SDL_Vertex& i_V2)
{
    // SDL fills a see-through triangle into a cleared surface of the
    // destination's format, then blits that over the destination.
    SDL_Surface& surface = *i_Target.surface;
    const SDL_Vertex* vertex[3] = {&i_V0, &i_V1, &i_V2};
    SDL_Point d[3];
    if (!blendsAsSdl(surface) || !toGrid(vertex, {i_Target.viewport.x, i_Target.viewport.y}, d)) {
        return false;
    }
    Edges e;
    if (!setUp(d, i_Target.clip, e)) {
        return true;
    }
    const SDL_Color c[3] = {i_V0.color, i_V1.color, i_V2.color};
    const bool uniform = sameColour(c[0], c[1]) && sameColour(c[1], c[2]);
    const Colours colours(c, uniform, e);
    walk(e, [&](int y, std::int64_t lo, std::int64_t hi, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
        ColourStep k(colours, w0, w1, w2);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                     static_cast<std::ptrdiff_t>(e.top + y) * surface.pitch) +
                    e.left;
        const auto word = [&] {
            return static_cast<std::uint32_t>(k.r.q) | static_cast<std::uint32_t>(k.g.q) << 8 |
                   static_cast<std::uint32_t>(k.b.q) << 16 | static_cast<std::uint32_t>(k.a.q) << 24;
        };
        if (uniform) {
            const std::uint32_t colour = word();
            for (std::int64_t x = lo; x <= hi; ++x) {
                blendPixelAlpha(colour, out[x]);
            }
            return;
        }
        if (c[0].r == c[1].r && c[1].r == c[2].r && c[0].g == c[1].g && c[1].g == c[2].g && c[0].b == c[1].b &&
            c[1].b == c[2].b) {
            // One colour, its alpha changing (a fade, a vignette): only the alpha steps.
            const std::uint32_t colour = word() & 0x00FFFFFF;
            for (std::int64_t x = lo; x <= hi; ++x) {
                blendPixelAlpha(colour | static_cast<std::uint32_t>(k.a.q) << 24, out[x]);
                k.a.step();
            }
            return;
        }
        for (std::int64_t x = lo; x <= hi; ++x) {
            blendPixelAlpha(word(), out[x]);
            k.step();
        }
    });
    return true;
}

bool CopyRectangle(const Target& i_Target, const TexturePixels& i_Texture, const SDL_Vertex& i_TopLeft,
                   const SDL_Vertex& i_BottomRight)
{
    SDL_Surface& surface = *i_Target.surface;
    if (!blendsAsSdl(surface)) {
        return false;
    }
    // The source rectangle as SDL works it out from the texture coordinates.
    const float width = static_cast<float>(i_Texture.width);
    const float height = static_cast<float>(i_Texture.height);
    const SDL_FPoint& uv0 = i_TopLeft.tex_coord;
    const SDL_FPoint& uv1 = i_BottomRight.tex_coord;
    if (!(uv0.x >= 0.0f && uv0.y >= 0.0f && uv1.x <= 1.0f && uv1.y <= 1.0f)) {
        return false;
    }
    SDL_Rect source{static_cast<int>(uv0.x * width), static_cast<int>(uv0.y * height), 0, 0};
    source.w = static_cast<int>(uv1.x * width - static_cast<float>(source.x));
    source.h = static_cast<int>(uv1.y * height - static_cast<float>(source.y));
    if (source.w < 2 || source.h < 2 || source.x + source.w > i_Texture.width ||
        source.y + source.h > i_Texture.height) {
        return false; // flipped, empty or a single row or column: SDL takes other ways
    }
    // Nothing is drawn when the rectangle misses the viewport.
    const SDL_FPoint& p0 = i_TopLeft.position;
    const SDL_FPoint& p1 = i_BottomRight.position;
    if (!(std::abs(p0.x) < kLargestCoordinate && std::abs(p0.y) < kLargestCoordinate &&
          std::abs(p1.x) < kLargestCoordinate && std::abs(p1.y) < kLargestCoordinate)) {
        return false;
    }
    const SDL_FRect area{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    const SDL_FRect view{0.0f, 0.0f, static_cast<float>(i_Target.viewport.w), static_cast<float>(i_Target.viewport.h)};
    if (!overlap(area, view)) {
        return true;
    }
    const SDL_Rect place{static_cast<int>(area.x) + i_Target.viewport.x, static_cast<int>(area.y) + i_Target.viewport.y,
                         static_cast<int>(area.w), static_cast<int>(area.h)};
    const SDL_Rect& clip = i_Target.clip;
    if (place.w <= 0 || place.h <= 0 || place.x < clip.x || place.y < clip.y || place.x + place.w > clip.x + clip.w ||
        place.y + place.h > clip.y + clip.h) {
        return false; // clipped: SDL moves the source with it
    }

    const SDL_Color& colour = i_TopLeft.color;
    const bool modulated = colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255;
    const Layout layout{0, 8, 16, 24, true};
    auto* const base = static_cast<std::uint8_t*>(surface.pixels);
    const auto put = [&](const std::uint8_t* i_Texel, std::uint8_t* io_Pixel) {
        std::uint32_t pixel = load(io_Pixel);
        if (!modulated) {
            blendPixelAlpha(load(i_Texel), pixel);
        } else {
            blendGeneral(i_Texel[0] * std::uint32_t{colour.r} / 255, i_Texel[1] * std::uint32_t{colour.g} / 255,
                         i_Texel[2] * std::uint32_t{colour.b} / 255, i_Texel[3] * std::uint32_t{colour.a} / 255, true,
                         layout, pixel);
        }
        std::memcpy(io_Pixel, &pixel, 4);
    };
    const std::size_t texelRow = static_cast<std::size_t>(i_Texture.width) * 4;
    const auto texel = [&](int i_X, int i_Y) {
        return i_Texture.data + static_cast<std::size_t>(i_Y) * texelRow + static_cast<std::size_t>(i_X) * 4;
    };
    const auto row = [&](int i_Y) {
        return base + static_cast<std::ptrdiff_t>(i_Y) * surface.pitch + static_cast<std::ptrdiff_t>(place.x) * 4;
    };
    if (source.w == place.w && source.h == place.h) {
        for (int y = 0; y < place.h; ++y) {
            std::uint8_t* out = row(place.y + y);
            for (int x = 0; x < place.w; ++x) {
                put(texel(source.x + x, source.y + y), out + x * 4);
            }
        }
        return true;
    }
    // Scaled: SDL stretches the source bilinearly to the rectangle's size,
    // then blits that.
    const Axis across(source.w, place.w);
    const Axis down(source.h, place.h);
    int sumY = down.start;
    for (int y = 0; y < place.h; ++y, sumY += down.step) {
        const bool padded = y < down.leftPad || y > place.h - 1 - down.rightPad;
        const int sourceY = padded ? (y < down.leftPad ? 0 : source.h - 1)
                                   : static_cast<int>(static_cast<std::uint32_t>(sumY) >> 16);
        const int fracY0 = padded ? 0 : fraction(sumY);
        const std::uint8_t* top = texel(source.x, source.y + sourceY);
        const std::uint8_t* bottom = padded ? top : top + texelRow;
        std::uint8_t* out = row(place.y + y);
        int sumX = across.start + across.leftPad * across.step;
        const int middle = place.w - across.leftPad - across.rightPad;
        for (int x = 0; x < place.w; ++x) {
            std::uint8_t sample[4];
            if (x < across.leftPad) {
                bilinear(top, bottom, 0, fracY0, kFracOne - fracY0, sample);
            } else if (x < across.leftPad + middle) {
                const std::size_t at = static_cast<std::size_t>(static_cast<std::uint32_t>(sumX) >> 16) * 4;
                bilinear(top + at, bottom + at, fraction(sumX), fracY0, kFracOne - fracY0, sample);
                sumX += across.step;
            } else {
                const std::size_t at = static_cast<std::size_t>(source.w - 2) * 4;
                bilinear(top + at, bottom + at, kFracOne, fracY0, kFracOne - fracY0, sample);
            }
            put(sample, out + x * 4);
        }
    }
    return true;
}

bool FormRectangle(std::span<const SDL_Vertex> i_Vertices, const int* i_Previous, const int* i_Current,
                   int& o_TopLeft, int& o_BottomRight)
{
    const int k0 = i_Current[0];
    const int k1 = i_Current[1];
    const int k2 = i_Current[2];
    int shared = 0;
    for (int j = 0; j < 3; ++j) {
        const int p = i_Previous[j];
        shared += p == k0 || p == k1 || p == k2 ? 1 : 0;
    }
    if (shared != 2) {
        return false;
    }
    const auto x = [&](int i_K) { return i_Vertices[static_cast<std::size_t>(i_K)].position.x; };
    const auto y = [&](int i_K) { return i_Vertices[static_cast<std::size_t>(i_K)].position.y; };
    // The top-left corner A, the bottom-right B, the third corner of each triangle, as SDL finds them.
    int A = 0;
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) {
        A = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
    } else {
        A = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
    }
    int B = 0;
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) {
        B = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
    } else {
        B = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
    }
    const auto third = [&](const int* i_Triangle) {
        for (int j = 0; j < 2; ++j) {
            if (i_Triangle[j] != A && i_Triangle[j] != B) {
                return i_Triangle[j];
            }
        }
        return i_Triangle[2];
    };
    const int C = third(i_Current);
    const int C2 = third(i_Previous);
    const auto rightAngle = [&](int i_C) {
        return (x(A) == x(i_C) && y(B) == y(i_C)) || (y(A) == y(i_C) && x(B) == x(i_C));
    };
    if (!rightAngle(C) || !rightAngle(C2)) {
        return false;
    }
    const auto colour = [&](int i_K) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &i_Vertices[static_cast<std::size_t>(i_K)].color, sizeof bits);
        return bits;
    };
    if (colour(A) != colour(B) || colour(A) != colour(C) || colour(A) != colour(C2)) {
        return false;
    }
    o_TopLeft = A;
    o_BottomRight = B;
    return true;
}

} // namespace engine::raster
