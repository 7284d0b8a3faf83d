#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

namespace {

// SDL keeps whole-pixel corners in half pixels, so a pixel's centre is on the grid.
constexpr int kHalf = 2;
// Corners beyond this many pixels off the origin could overflow SDL's 32-bit
// edge arithmetic; such triangles are left to SDL.
constexpr float kLargestCoordinate = 4096.0f;
// Twice a triangle's area in half pixels (the divisor of every quotient)
// is below the square of its box's side: four times that stays in 32 bits.
static_assert(4.0 * (2.0 * kHalf * kLargestCoordinate) * (2.0 * kHalf * kLargestCoordinate) < 2147483648.0);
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
    double inverse = 1.0; // 1 / d, for a first guess at a quotient

    static Rate Of(std::int64_t i_Step, std::int64_t i_D)
    {
        const std::int64_t dq = floorDiv(i_Step, i_D);
        return {dq, i_Step - dq * i_D, i_D, 1.0 / static_cast<double>(i_D)};
    }
    // The rate of i_Times steps at once.
    Rate Times(std::int64_t i_Times) const { return Of(i_Times * (dq * d + dr), d); }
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
        // A multiplication guesses the quotient within one (n stays far below
        // 2^52), the remainder puts it right: no division for each row.
        const std::int64_t d = i_Rate.d;
        std::int64_t q = static_cast<std::int64_t>(static_cast<double>(i_N) * i_Rate.inverse);
        std::int64_t r = i_N - q * d;
        for (; r < 0; r += d) {
            --q;
        }
        for (; r >= d; r -= d) {
            ++q;
        }
        return {q, r, i_Rate.dq, i_Rate.dr, d};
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

// std::bit_cast, which the web build's standard library lacks.
template <typename To, typename From>
[[gnu::always_inline]] inline To bitsAs(const From& i_From)
{
    return __builtin_bit_cast(To, i_From);
}

// Four neighbouring pixels at a time, in the vector types of GCC and Clang
// (SSE2 on x86-64, NEON on ARM, plain code elsewhere).
using Words = std::uint32_t __attribute__((vector_size(16)));    // four pixels, or four numbers
using Lanes = std::int32_t __attribute__((vector_size(16)));     // four signed numbers
using Bytes = std::uint8_t __attribute__((vector_size(16)));     // four pixels' channels
using Channels = std::uint16_t __attribute__((vector_size(16))); // two pixels' channels, widened

// A Quotient for four pixels in a row, stepped four pixels at a time
// (i_Four: the rate of four steps).
struct QuotientLanes {
    Lanes q;
    Lanes r; // the remainder less d, in [-d, 0): a step cannot overflow
    std::int32_t dq;
    std::int32_t dr;
    std::int32_t d;

    [[gnu::always_inline]] QuotientLanes(const Quotient& i_First, const Rate& i_Four)
        : dq(static_cast<std::int32_t>(i_Four.dq)), dr(static_cast<std::int32_t>(i_Four.dr)),
          d(static_cast<std::int32_t>(i_First.d))
    {
        // i steps on the remainder grow it by less than 3 d, so it carries
        // at most three times: each lane on its own, none waiting for
        // another (in 32 bits: 4 d is below 2^31).
        const auto narrow32 = [](std::int64_t i_Value) { return static_cast<std::int32_t>(i_Value); };
        const std::int32_t r0 = narrow32(i_First.r);
        const std::int32_t dr0 = narrow32(i_First.dr);
        const std::int32_t dq0 = narrow32(i_First.dq);
        const Lanes grown{r0, r0 + dr0, r0 + 2 * dr0, r0 + 3 * dr0};
        const Lanes once = grown >= d; // -1 where it carried
        const Lanes twice = grown >= 2 * d;
        const Lanes thrice = grown >= 3 * d;
        q = Lanes{0, dq0, 2 * dq0, 3 * dq0} + narrow32(i_First.q) - once - twice - thrice;
        r = grown - (once & d) - (twice & d) - (thrice & d) - d;
    }
    // The same quotient in all four.
    explicit QuotientLanes(std::int32_t i_Q) : q(Lanes{} + i_Q), r(Lanes{} - 1), dq(0), dr(0), d(1) {}
    void step()
    {
        q += dq;
        r += dr;
        const Lanes carried = r >= 0; // -1 where it did
        r -= carried & d;
        q -= carried;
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
// pixels, x and y within the box, the w at the first pixel; i_WholeRows:
// every row of the box whole (what two triangles that halve the box cover).
template <typename F>
void walk(Edges& io_Edges, F&& i_Span, bool i_WholeRows = false)
{
    Edges& e = io_Edges;
    for (int y = 0; y < e.height; ++y) {
        if (i_WholeRows) {
            i_Span(y, 0, e.width - 1, e.row[0], e.row[1], e.row[2]);
            for (int k = 0; k < 3; ++k) {
                e.row[k] += e.b[k];
            }
            continue;
        }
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

// Row i_Y of a triangle's box in the surface. The row a few below, where
// this span will be then, is fetched into the cache meanwhile: a triangle
// goes down its rows, a step the processor's own prefetching does not see.
[[gnu::always_inline]] inline std::uint32_t* boxRow(SDL_Surface& io_Surface, const Edges& e, int i_Y, std::int64_t i_Lo, std::int64_t i_Hi)
{
    constexpr int kAhead = 8;
    auto* row = static_cast<std::uint8_t*>(io_Surface.pixels) + static_cast<std::ptrdiff_t>(e.top + i_Y) * io_Surface.pitch;
    auto* out = reinterpret_cast<std::uint32_t*>(row) + e.left;
    if (i_Y + kAhead < e.height) {
        const std::ptrdiff_t below = static_cast<std::ptrdiff_t>(kAhead) * io_Surface.pitch / 4;
        for (std::int64_t x = i_Lo; x < i_Hi + 16; x += 16) { // each cache line of the span
            __builtin_prefetch(out + below + std::min(x, i_Hi), 1);
        }
    }
    return out;
}

// The corner colours interpolated along the rows of a triangle.
struct Colours {
    const SDL_Color* c;
    bool fixed[4];
    Rate rate[4];
    Rate four[4]; // of four pixels

    Colours(const SDL_Color* i_Corners, bool i_Uniform, const Edges& e) : c(i_Corners), fixed{}, rate{}, four{}
    {
        for (int i = 0; i < 4; ++i) {
            const std::int64_t c0 = channel(0, i);
            const std::int64_t c1 = channel(1, i);
            const std::int64_t c2 = channel(2, i);
            // A channel the corners share is that channel everywhere (the weights add up to the area).
            fixed[i] = i_Uniform || (c0 == c1 && c1 == c2);
            rate[i] = Rate::Of(e.a[0] * c0 + e.a[1] * c1 + e.a[2] * c2, e.area);
            four[i] = rate[i].Times(4);
        }
    }
    // The first corner's colour as an RGBA word.
    std::uint32_t word() const
    {
        return std::uint32_t{c[0].r} | std::uint32_t{c[0].g} << 8 | std::uint32_t{c[0].b} << 16 |
               std::uint32_t{c[0].a} << 24;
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

// The colour along one row, four pixels at a time, as RGBA words; kColour:
// red, green or blue change across the triangle, kAlpha: alpha does.
template <bool kColour, bool kAlpha>
struct ColourLanes {
    Words fixed; // the channels that do not change
    QuotientLanes r, g, b, a;

    [[gnu::always_inline]] ColourLanes(const Colours& i_Colours, std::int64_t w0, std::int64_t w1, std::int64_t w2)
        : fixed(Words{} + ((kColour ? 0 : i_Colours.word() & 0x00FFFFFF) | (kAlpha ? 0 : i_Colours.word() & 0xFF000000))),
          r(lanes(i_Colours, 0, w0, w1, w2)), g(lanes(i_Colours, 1, w0, w1, w2)), b(lanes(i_Colours, 2, w0, w1, w2)),
          a(lanes(i_Colours, 3, w0, w1, w2))
    {
    }
    [[gnu::always_inline]] static QuotientLanes lanes(const Colours& i_Colours, int i_Channel, std::int64_t w0,
                                                      std::int64_t w1, std::int64_t w2)
    {
        if (!(i_Channel < 3 ? kColour : kAlpha)) {
            return QuotientLanes(0);
        }
        return QuotientLanes(i_Colours.at(i_Channel, w0, w1, w2), i_Colours.four[i_Channel]);
    }
    [[gnu::always_inline]] Words words() const
    {
        Words word = fixed;
        if constexpr (kColour) {
            word |= bitsAs<Words>(r.q) | bitsAs<Words>(g.q) << 8 | bitsAs<Words>(b.q) << 16;
        }
        if constexpr (kAlpha) {
            word |= bitsAs<Words>(a.q) << 24;
        }
        return word;
    }
    [[gnu::always_inline]] void step()
    {
        if constexpr (kColour) {
            r.step();
            g.step();
            b.step();
        }
        if constexpr (kAlpha) {
            a.step();
        }
    }
};

// Calls i_Draw(ColourLanes<...>*) with a null pointer of the ColourLanes
// that fits i_Colours.
template <typename F>
void withColourLanes(const Colours& i_Colours, F&& i_Draw)
{
    const bool colour = !(i_Colours.fixed[0] && i_Colours.fixed[1] && i_Colours.fixed[2]);
    const bool alpha = !i_Colours.fixed[3];
    if (colour && alpha) {
        i_Draw(static_cast<ColourLanes<true, true>*>(nullptr));
    } else if (colour) {
        i_Draw(static_cast<ColourLanes<true, false>*>(nullptr));
    } else if (alpha) {
        i_Draw(static_cast<ColourLanes<false, true>*>(nullptr));
    } else {
        i_Draw(static_cast<ColourLanes<false, false>*>(nullptr));
    }
}

// Where a surface drawn into here keeps its channels: red, green and blue in
// its first three bytes, in the texture's order (RGBA) or with red and blue
// exchanged (as ARGB8888 and XRGB8888, the usual formats of a window's
// pixels), and alpha in the fourth byte or none (an unused byte).
struct Order {
    bool swapped = false;
    bool alpha = true;
};
constexpr Order kRgba{false, true};
constexpr Order kArgb{true, true};

// False for a format of another layout.
bool orderOf(const SDL_PixelFormat& i_Format, Order& o_Order)
{
    const SDL_PixelFormat& f = i_Format;
    const bool alpha = f.Amask == 0xFF000000u;
    if (f.BytesPerPixel != 4 || f.Gmask != 0x0000FF00u || !(alpha || f.Amask == 0)) {
        return false;
    }
    if (f.Rmask == 0x000000FFu && f.Bmask == 0x00FF0000u) {
        o_Order = {false, alpha};
    } else if (f.Rmask == 0x00FF0000u && f.Bmask == 0x000000FFu) {
        o_Order = {true, alpha};
    } else {
        return false;
    }
    return true;
}

// An Order known when compiling, so the spans' loops have no branch on it.
template <bool kSwapped, bool kAlpha>
struct FixedOrder {
    static constexpr Order value{kSwapped, kAlpha};
};

// Calls i_Draw(FixedOrder<...>{}) for i_Order.
template <typename F>
void withOrder(Order i_Order, F&& i_Draw)
{
    if (i_Order.swapped) {
        i_Order.alpha ? i_Draw(FixedOrder<true, true>{}) : i_Draw(FixedOrder<true, false>{});
    } else {
        i_Order.alpha ? i_Draw(FixedOrder<false, true>{}) : i_Draw(FixedOrder<false, false>{});
    }
}

// Pixels in RGBA order to i_Order, or back (without alpha the fourth byte
// is left as it is).
[[gnu::always_inline]] inline Words inOrder(Words i_Pixels, Order i_Order)
{
    if (!i_Order.swapped) {
        return i_Pixels;
    }
    return (i_Pixels & 0xFF00FF00u) | (i_Pixels >> 16 & 0xFFu) | (i_Pixels & 0xFFu) << 16;
}

SDL_Color inOrder(SDL_Color i_Colour, Order i_Order)
{
    return i_Order.swapped ? SDL_Color{i_Colour.b, i_Colour.g, i_Colour.r, i_Colour.a} : i_Colour;
}

// SDL writes a surface's unused byte as 0 where it works channel by channel.
[[gnu::always_inline]] inline Words unusedCleared(Words i_Pixels, Order i_Order)
{
    return i_Order.alpha ? i_Pixels : i_Pixels & 0x00FFFFFFu;
}

// The channels of the first two pixels and of the last two, and back
// (SSE2's unpack and pack where there is SSE2, which GCC does not find
// from the shuffles).
struct Wide {
    Channels low;
    Channels high;
};

[[gnu::always_inline]] inline Wide widen(Words i_Pixels)
{
#if defined(__SSE2__)
    const auto p = bitsAs<__m128i>(i_Pixels);
    const __m128i zero = _mm_setzero_si128();
    return {bitsAs<Channels>(_mm_unpacklo_epi8(p, zero)), bitsAs<Channels>(_mm_unpackhi_epi8(p, zero))};
#else
    const Bytes b = bitsAs<Bytes>(i_Pixels);
    return {bitsAs<Channels>(
                __builtin_shufflevector(b, Bytes{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16)),
            bitsAs<Channels>(
                __builtin_shufflevector(b, Bytes{}, 8, 16, 9, 16, 10, 16, 11, 16, 12, 16, 13, 16, 14, 16, 15, 16))};
#endif
}

// Channels of at most 255.
[[gnu::always_inline]] inline Words narrow(Channels i_Low, Channels i_High)
{
#if defined(__SSE2__)
    return bitsAs<Words>(_mm_packus_epi16(bitsAs<__m128i>(i_Low), bitsAs<__m128i>(i_High)));
#else
    const Bytes l = bitsAs<Bytes>(i_Low);
    const Bytes h = bitsAs<Bytes>(i_High);
    return bitsAs<Words>(
        __builtin_shufflevector(l, h, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30));
#endif
}

// i_Mix(a, b) on the channels of two pixels at a time.
template <typename F>
[[gnu::always_inline]] inline Words perChannel(Words i_A, Words i_B, F&& i_Mix)
{
    const Wide a = widen(i_A);
    const Wide b = widen(i_B);
    return narrow(i_Mix(a.low, b.low), i_Mix(a.high, b.high));
}

// Two pixels' alpha channels at 255, the others at 0.
constexpr Channels kOwnWeight{0, 0, 0, 255, 0, 0, 0, 255};

// Each of two pixels' alpha in all four of its channels.
[[gnu::always_inline]] inline Channels alphaOf(Channels c)
{
    return __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7);
}

// floor(t / 255) for t up to 255 * 255, as SDL's blitters divide.
[[gnu::always_inline]] inline Channels div255(Channels t)
{
    return (t + 1 + (t >> 8)) >> 8;
}

// Whether all four pixels have alpha i_Alpha.
[[gnu::always_inline]] inline bool allAlpha(Words i_Pixels, std::uint32_t i_Alpha)
{
#if defined(__SSE2__)
    const __m128i alpha = _mm_srli_epi32(bitsAs<__m128i>(i_Pixels), 24);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(static_cast<int>(i_Alpha)))) == 0xFFFF;
#else
    const Words alpha = i_Pixels >> 24;
    return alpha[0] == i_Alpha && alpha[1] == i_Alpha && alpha[2] == i_Alpha && alpha[3] == i_Alpha;
#endif
}

// Texels modulated by colours, channel by channel, as SDL modulates: t * c / 255.
[[gnu::always_inline]] inline Words modulate(Words i_Texels, Words i_Colours)
{
    return perChannel(i_Texels, i_Colours, [](Channels t, Channels c) { return div255(t * c); });
}

// SDL's general blitters (SDL_Blit_Slow, its generated blitters, which
// tinted copies take, and its triangle blitter) for
// blending: the source premultiplied by its alpha, over the pixel; source
// and pixels in one order, alpha last. Exact at alpha 0 (the pixel stays)
// and 255 (the source).
[[gnu::always_inline]] inline Words blendGeneral(Words i_Source, Words i_Pixels)
{
    return perChannel(i_Source, i_Pixels, [](Channels s, Channels d) {
        const Channels alpha = alphaOf(s);
        // The alpha channel takes 255 for its own weight: sa + (255 - sa) * da / 255.
        return div255((s | kOwnWeight) * alpha) + div255(d * (255 - alpha));
    });
}

// Alpha 0 leaves the pixel, 255 copies the source, anything between mixes.
[[gnu::always_inline]] inline Words exactAtEnds(Words i_Mixed, Words i_Source, Words i_Pixels)
{
    const Lanes alpha = bitsAs<Lanes>(i_Source >> 24);
    const Words opaque = bitsAs<Words>(alpha == 255);
    const Words clear = bitsAs<Words>(alpha == 0);
    return (i_Mixed & ~(opaque | clear)) | (i_Source & opaque) | (i_Pixels & clear);
}

// SDL's MMX blitter for per-pixel alpha between surfaces whose red, green
// and blue are in the same places, which it takes when nothing is
// modulated: for each channel (s * alpha >> 8) + (d * (255 - alpha) >> 8),
// the fourth byte (alpha, or a surface's unused byte) taking 255 for its own
// weight, except that alpha 0 leaves the pixel and 255 copies the source.
[[gnu::always_inline]] inline Words blendPixelAlpha(Words i_Source, Words i_Pixels)
{
    const Words mixed = perChannel(i_Source, i_Pixels, [](Channels s, Channels d) {
        const Channels alpha = alphaOf(s);
        return ((s | kOwnWeight) * alpha >> 8) + (d * (255 - alpha) >> 8);
    });
    return exactAtEnds(mixed, i_Source, i_Pixels);
}

// SDL's blitter for per-pixel alpha where the source has red and blue the
// other way round (BlitRGBtoBGRPixelAlpha), given the source already in the
// pixels' order: red and blue mixed side by side in one word, green in
// another, d + ((s - d) * alpha >> 8) in 32-bit arithmetic (a borrow from
// the low channel reaches the high one, as there), the fourth byte
// alpha + (d * (255 - alpha) >> 8); alpha 0 leaves the pixel, 255 copies
// the source.
[[gnu::always_inline]] inline Words blendSwappedPixelAlpha(Words i_Source, Words i_Pixels)
{
    const Words alpha = i_Source >> 24;
    const Words outer = i_Pixels & 0x00FF00FFu;
    const Words green = i_Pixels & 0x0000FF00u;
    const Words mixedOuter = (outer + (((i_Source & 0x00FF00FFu) - outer) * alpha >> 8)) & 0x00FF00FFu;
    const Words mixedGreen = (green + (((i_Source & 0x0000FF00u) - green) * alpha >> 8)) & 0x0000FF00u;
    const Words mixedAlpha = alpha + ((i_Pixels >> 24) * (alpha ^ 0xFFu) >> 8);
    return exactAtEnds(mixedOuter | mixedGreen | mixedAlpha << 24, i_Source, i_Pixels);
}

// Replaces io_Row[lo..hi], four pixels at a time, by i_Quad(pixels, n) (n
// of them real: fewer in the last quad, the others any value). The row
// holds i_Room pixels.
template <typename F>
[[gnu::always_inline]] inline void eachQuad(std::uint32_t* io_Row, std::int64_t i_Lo, std::int64_t i_Hi,
                                            std::int64_t i_Room, F&& i_Quad)
{
    std::int64_t x = i_Lo;
    Words pixels;
    for (; x + 3 <= i_Hi; x += 4) {
        std::memcpy(&pixels, io_Row + x, sizeof pixels);
        pixels = i_Quad(pixels, 4);
        std::memcpy(io_Row + x, &pixels, sizeof pixels);
    }
    if (x > i_Hi) {
        return;
    }
    std::uint32_t* at = io_Row + x;
    const int n = static_cast<int>(i_Hi - x + 1);
    if (x + 4 <= i_Room) {
        // A whole quad read; the pixels past the last are written back as they were.
        std::memcpy(&pixels, at, sizeof pixels);
        const Words real = bitsAs<Words>(Lanes{0, 1, 2, 3} < n);
        pixels = (i_Quad(pixels, n) & real) | (pixels & ~real);
        std::memcpy(at, &pixels, sizeof pixels);
        return;
    }
    // At the end of the row: reading a whole quad could go past the pixels.
    pixels = Words{};
    for (int i = 0; i < n; ++i) {
        pixels[i] = at[i];
    }
    pixels = i_Quad(pixels, n);
    for (int i = 0; i < n; ++i) {
        at[i] = pixels[i];
    }
}

std::uint32_t load(const std::uint8_t* i_Bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, i_Bytes, 4);
    return word;
}

// On a little-endian x86 processor with MMX SDL blends copies and fills
// with the blitters followed here (other processors have other blitters,
// and those pieces stay SDL's); o_Order: the surface's.
bool blendsAsSdl(const SDL_Surface& i_Surface, Order& o_Order)
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool mmx = SDL_HasMMX() == SDL_TRUE;
    return mmx && SDL_BYTEORDER == SDL_LIL_ENDIAN && orderOf(*i_Surface.format, o_Order);
#else
    (void)i_Surface;
    (void)o_Order;
    return false;
#endif
}

// How SDL blends a source of order i_SourceOrder over pixels of order
// i_PixelOrder when nothing is modulated, the source given in the pixels'
// order.
[[gnu::always_inline]] inline Words blendUnmodulated(Words i_Source, Words i_Pixels, Order i_SourceOrder,
                                                     Order i_PixelOrder)
{
    return i_SourceOrder.swapped == i_PixelOrder.swapped ? blendPixelAlpha(i_Source, i_Pixels)
                                                         : blendSwappedPixelAlpha(i_Source, i_Pixels);
}

// The texels of four indices, those of the first n (the others 0). Built
// in registers: four narrow stores read back as one would stall.
Words texelsAt(const TexturePixels& i_Texture, Lanes i_Index, int n)
{
    const Lanes real = Lanes{0, 1, 2, 3} < n;
    const Lanes index = (i_Index & real) | ((Lanes{} + i_Index[0]) & ~real); // the first texel stands in
    const auto at = [&](int i) { return load(i_Texture.data + static_cast<std::size_t>(index[i]) * 4); };
    return Words{at(0), at(1), at(2), at(3)} & bitsAs<Words>(real);
}

// A row's texels when u and v both change along it (a turned or sheared
// mapping): stepped four pixels at a time.
struct SteppedTexels {
    const TexturePixels& texture;
    QuotientLanes u;
    QuotientLanes v;

    [[gnu::always_inline]] Words next(int n)
    {
        const Words texels = texelsAt(texture, v.q * texture.width + u.q, n);
        u.step();
        v.step();
        return texels;
    }
};

// A row's texels when u changes only along rows and v only down them (an
// upright mapping, such as a sprite's quad): one texture row, and the byte
// offset of each pixel's texel in it, worked out once a triangle.
struct ColumnTexels {
    const std::uint8_t* row;
    const std::int32_t* offset; // of the row's first pixel, and on

    [[gnu::always_inline]] Words next(int)
    {
        const Words texels{load(row + offset[0]), load(row + offset[1]), load(row + offset[2]), load(row + offset[3])};
        offset += 4;
        return texels;
    }
};
// Triangles at most this wide take the upright way.
constexpr int kMostColumns = 1024;

// Four words from i_Next(), or the first n of them (the others 0).
template <typename F>
[[gnu::always_inline]] inline Words fourOf(int n, F&& i_Next)
{
    if (n == 4) {
        return Words{i_Next(), i_Next(), i_Next(), i_Next()};
    }
    Words words{};
    for (int i = 0; i < n; ++i) {
        words[i] = i_Next();
    }
    return words;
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

// SDL's SSE2 bilinear sample: vertical then horizontal weights, one shift
// at the end (of the texel at i_Top and its right neighbour, and the two
// below them at i_Bottom).
std::uint32_t bilinear(const std::uint8_t* i_Top, const std::uint8_t* i_Bottom, int i_FracX, int i_FracY0,
                       int i_FracY1)
{
    const int fracX1 = kFracOne - i_FracX;
#if defined(__SSE2__)
    // Both texels' channels at once in 16-bit lanes, then each channel's
    // left and right side side by side for one multiply-add (sums below 2^23).
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(i_Top)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(i_Bottom)), zero);
    const __m128i sides = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(i_FracY1))),
                                        _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(i_FracY0))));
    const __m128i paired = _mm_unpacklo_epi16(sides, _mm_srli_si128(sides, 8));
    const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(paired, _mm_set1_epi32(fracX1 | i_FracX << 16)), 2 * kFracBits);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, sum), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
#else
    std::uint32_t sample = 0;
    for (int c = 0; c < 4; ++c) {
        const int left = i_Top[c] * i_FracY1 + i_Bottom[c] * i_FracY0;
        const int right = i_Top[4 + c] * i_FracY1 + i_Bottom[4 + c] * i_FracY0;
        sample |= static_cast<std::uint32_t>(std::min((left * fracX1 + right * i_FracX) >> (2 * kFracBits), 255))
                  << (8 * c);
    }
    return sample;
#endif
}

} // namespace

bool CanDrawInto(const SDL_Surface& i_Surface)
{
    Order order;
    return orderOf(*i_Surface.format, order) && !SDL_MUSTLOCK(&i_Surface);
}

namespace {
// A textured triangle, or with i_WholeBox (only for an upright mapping) the
// whole of its box.
bool drawTextured(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend, const SDL_Vertex& i_V0,
                  const SDL_Vertex& i_V1, const SDL_Vertex& i_V2, bool i_WholeBox)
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

    const bool modulated = modulateColor || modulateAlpha;

    SDL_Surface& surface = *i_Target.surface;
    Order found;
    if (!orderOf(*surface.format, found)) {
        return false;
    }
    // A see-through texel leaves a pixel as it is, but for the unused byte
    // of a surface without alpha, which SDL writes as 0 all the same.
    const bool keepsClear = i_Blend && found.alpha;
    // The texture coordinates' numerators at a pixel of weights w (over the area).
    const auto uAt = [&](std::int64_t w0, std::int64_t w1) { return w0 * su[0] + w1 * su[1] + s2AreaX; };
    const auto vAt = [&](std::int64_t w0, std::int64_t w1) { return w0 * sv[0] + w1 * sv[1] + s2AreaY; };
    const std::int64_t uAlong = e.a[0] * su[0] + e.a[1] * su[1];
    const std::int64_t vAlong = e.a[0] * sv[0] + e.a[1] * sv[1];
    const Rate uRate = Rate::Of(uAlong, e.area);
    const Rate vRate = Rate::Of(vAlong, e.area);
    const bool upright = vAlong == 0 && e.b[0] * su[0] + e.b[1] * su[1] == 0 && e.width <= kMostColumns;
    if (i_WholeBox && !upright) {
        return false;
    }
    const Colours colours(c, uniform, e);
    // i_TexelsOf(y, lo, w0, w1): the texels of row y from pixel lo, of weights w.
    const auto draw = [&](auto&& i_TexelsOf) {
        withOrder(found, [&](auto i_Order) {
            withColourLanes(colours, [&](auto* i_Kind) {
                using Colour = std::remove_pointer_t<decltype(i_Kind)>;
                constexpr Order order = decltype(i_Order)::value;
                walk(e, [&](int y, std::int64_t lo, std::int64_t hi, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
                    auto texels = i_TexelsOf(y, lo, w0, w1);
                    Colour k(colours, w0, w1, w2);
                    std::uint32_t* out = boxRow(surface, e, y, lo, hi);
                    eachQuad(out, lo, hi, surface.w - e.left, [&](Words i_Pixels, int n) __attribute__((always_inline)) {
                        Words source = texels.next(n);
                        const Words colour = k.words();
                        k.step();
                        if (keepsClear && allAlpha(source, 0)) {
                            return i_Pixels; // still see-through when modulated: the pixels stay as they are
                        }
                        if (modulated) {
                            source = modulate(source, colour);
                        }
                        // Opaque texels replace the pixels in either blend.
                        source = inOrder(source, order);
                        if (!i_Blend || allAlpha(source, 255)) {
                            return unusedCleared(source, order);
                        }
                        return unusedCleared(blendGeneral(source, i_Pixels), order);
                    });
                }, i_WholeBox);
            });
        });
    };
    if (upright) {
        // Each column's texel, within the texture also past the triangle
        // (the last quad of a row reads up to three more).
        std::int32_t offsets[kMostColumns + 3];
        Quotient u = Quotient::At(uAt(e.row[0], e.row[1]), uRate);
        for (int x = 0; x < e.width; ++x, u.step()) {
            offsets[x] = static_cast<std::int32_t>(std::clamp<std::int64_t>(u.q, 0, i_Texture.width - 1) * 4);
        }
        std::fill(offsets + e.width, offsets + e.width + 3, offsets[e.width - 1]);
        const std::size_t rowBytes = static_cast<std::size_t>(i_Texture.width) * 4;
        // v only changes down the rows: stepped to each row drawn.
        Quotient v = Quotient::At(vAt(e.row[0], e.row[1]), Rate::Of(e.b[0] * sv[0] + e.b[1] * sv[1], e.area));
        int vRow = 0;
        draw([&](int y, std::int64_t lo, std::int64_t, std::int64_t) {
            for (; vRow < y; ++vRow) {
                v.step();
            }
            return ColumnTexels{i_Texture.data + static_cast<std::size_t>(v.q) * rowBytes, offsets + lo};
        });
    } else {
        const Rate uFour = uRate.Times(4);
        const Rate vFour = vRate.Times(4);
        draw([&](int, std::int64_t, std::int64_t w0, std::int64_t w1) {
            return SteppedTexels{i_Texture, QuotientLanes(Quotient::At(uAt(w0, w1), uRate), uFour),
                                 QuotientLanes(Quotient::At(vAt(w0, w1), vRate), vFour)};
        });
    }
    return true;
}

// Whether the corners i_Corners[0..5] are two triangles that halve an
// upright rectangle along a diagonal, wound alike, of one colour, with
// texture coordinates that follow its sides (a sprite's quad).
bool uprightQuad(std::span<const SDL_Vertex> i_Vertices, const int* i_Corners)
{
    const auto at = [&](int i_K) -> const SDL_Vertex& { return i_Vertices[static_cast<std::size_t>(i_Corners[i_K])]; };
    float x[2] = {at(0).position.x, at(0).position.x};
    float y[2] = {at(0).position.y, at(0).position.y};
    for (int k = 1; k < 6; ++k) {
        x[1] = at(k).position.x != x[0] ? at(k).position.x : x[1];
        y[1] = at(k).position.y != y[0] ? at(k).position.y : y[1];
    }
    if (x[0] == x[1] || y[0] == y[1]) {
        return false;
    }
    // Corner k of the rectangle: bit 2 * (its y) + (its x); the corners of
    // one x share u, those of one y share v.
    SDL_FPoint uv[4]{};
    int seen[2] = {0, 0};
    float wound[2]{};
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& corner = at(k);
        const int ix = corner.position.x == x[0] ? 0 : 1;
        const int iy = corner.position.y == y[0] ? 0 : 1;
        if (corner.position.x != x[ix] || corner.position.y != y[iy] || !sameColour(corner.color, at(0).color)) {
            return false;
        }
        uv[ix].x = corner.tex_coord.x;
        uv[iy].y = corner.tex_coord.y;
        seen[k / 3] |= 1 << (2 * iy + ix);
    }
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex& corner = at(k);
        if (corner.tex_coord.x != uv[corner.position.x == x[0] ? 0 : 1].x ||
            corner.tex_coord.y != uv[corner.position.y == y[0] ? 0 : 1].y) {
            return false;
        }
    }
    for (int t = 0; t < 2; ++t) {
        const SDL_FPoint& a = at(3 * t).position;
        const SDL_FPoint& b = at(3 * t + 1).position;
        const SDL_FPoint& c = at(3 * t + 2).position;
        wound[t] = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }
    // Each has three corners, and they lack opposite ones.
    const int lacking = (15 & ~seen[0]) | (15 & ~seen[1]);
    return __builtin_popcount(static_cast<unsigned>(seen[0])) == 3 && __builtin_popcount(static_cast<unsigned>(seen[1])) == 3 &&
           (lacking == 0b1001 || lacking == 0b0110) && (wound[0] > 0.0f) == (wound[1] > 0.0f);
}
} // namespace

bool DrawTriangle(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend, const SDL_Vertex& i_V0,
                  const SDL_Vertex& i_V1, const SDL_Vertex& i_V2)
{
    return drawTextured(i_Target, i_Texture, i_Blend, i_V0, i_V1, i_V2, false);
}

bool DrawQuad(const Target& i_Target, const TexturePixels& i_Texture, bool i_Blend,
              std::span<const SDL_Vertex> i_Vertices, const int* i_Corners)
{
    // The two triangles give one mapping (the same corners' texels over the
    // same area) and, by the top-left rule, each pixel of the box once.
    const auto at = [&](int i_K) -> const SDL_Vertex& { return i_Vertices[static_cast<std::size_t>(i_Corners[i_K])]; };
    return uprightQuad(i_Vertices, i_Corners) && drawTextured(i_Target, i_Texture, i_Blend, at(0), at(1), at(2), true);
}

bool FillTriangle(const Target& i_Target, const SDL_Vertex& i_V0, const SDL_Vertex& i_V1, const SDL_Vertex& i_V2)
{
    // SDL fills a see-through triangle into a cleared surface of the
    // destination's format (ARGB8888 for one without alpha), then blits
    // that over the destination.
    SDL_Surface& surface = *i_Target.surface;
    const SDL_Vertex* vertex[3] = {&i_V0, &i_V1, &i_V2};
    SDL_Point d[3];
    Order found;
    if (!blendsAsSdl(surface, found) || !toGrid(vertex, {i_Target.viewport.x, i_Target.viewport.y}, d)) {
        return false;
    }
    Edges e;
    if (!setUp(d, i_Target.clip, e)) {
        return true;
    }
    // The colours in the destination's order, so the words come in it.
    const SDL_Color c[3] = {inOrder(i_V0.color, found), inOrder(i_V1.color, found), inOrder(i_V2.color, found)};
    const bool uniform = sameColour(c[0], c[1]) && sameColour(c[1], c[2]);
    const Colours colours(c, uniform, e);
    withOrder(found, [&](auto i_Order) {
        withColourLanes(colours, [&](auto* i_Kind) {
            using Colour = std::remove_pointer_t<decltype(i_Kind)>;
            constexpr Order order = decltype(i_Order)::value;
            constexpr Order filled = order.alpha ? order : kArgb;
            walk(e, [&](int y, std::int64_t lo, std::int64_t hi, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
                Colour k(colours, w0, w1, w2);
                std::uint32_t* out = boxRow(surface, e, y, lo, hi);
                eachQuad(out, lo, hi, surface.w - e.left, [&](Words i_Pixels, int) {
                    const Words blended = blendUnmodulated(k.words(), i_Pixels, filled, order);
                    k.step();
                    return blended;
                });
            });
        });
    });
    return true;
}

bool CopyRectangle(const Target& i_Target, const TexturePixels& i_Texture, const SDL_Vertex& i_TopLeft,
                   const SDL_Vertex& i_BottomRight)
{
    SDL_Surface& surface = *i_Target.surface;
    Order order;
    if (!blendsAsSdl(surface, order)) {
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

    const bool ownSize = source.w == place.w && source.h == place.h;
    const SDL_Color& colour = i_TopLeft.color;
    const bool modulated = colour.r != 255 || colour.g != 255 || colour.b != 255 || colour.a != 255;
    if (!ownSize && !i_Texture.linear) {
        return false;
    }
    // Texels and tint in the destination's order (the blends treat red,
    // green and blue alike).
    const SDL_Color tinted = inOrder(colour, order);
    const Words tint = Words{} + (std::uint32_t{tinted.r} | std::uint32_t{tinted.g} << 8 |
                                  std::uint32_t{tinted.b} << 16 | std::uint32_t{tinted.a} << 24);
    const Order sourceOrder = i_Texture.rgba ? kRgba : kArgb;
    auto* const base = static_cast<std::uint8_t*>(surface.pixels);
    // Row i_Y of the rectangle, its source pixels one after another from i_Next().
    const auto blendRow = [&](int i_Y, auto&& i_Next) {
        auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(i_Y) * surface.pitch) + place.x;
        eachQuad(out, 0, place.w - 1, surface.w - place.x, [&](Words i_Pixels, int n) {
            const Words source = inOrder(fourOf(n, i_Next), order);
            // Modulated, SDL blends channel by channel (its generated blitters).
            return modulated ? unusedCleared(blendGeneral(modulate(source, tint), i_Pixels), order)
                             : blendUnmodulated(source, i_Pixels, sourceOrder, order);
        });
    };
    const std::size_t texelRow = static_cast<std::size_t>(i_Texture.width) * 4;
    const auto texel = [&](int i_X, int i_Y) {
        return i_Texture.data + static_cast<std::size_t>(i_Y) * texelRow + static_cast<std::size_t>(i_X) * 4;
    };
    if (ownSize) {
        for (int y = 0; y < place.h; ++y) {
            const std::uint8_t* from = texel(source.x, source.y + y);
            blendRow(place.y + y, [&] {
                const std::uint32_t word = load(from);
                from += 4;
                return word;
            });
        }
        return true;
    }
    // Scaled: SDL stretches the source bilinearly to the rectangle's size,
    // then blits that.
    const Axis across(source.w, place.w);
    const Axis down(source.h, place.h);
    const int middle = place.w - across.leftPad - across.rightPad;
    int sumY = down.start;
    for (int y = 0; y < place.h; ++y, sumY += down.step) {
        const bool padded = y < down.leftPad || y > place.h - 1 - down.rightPad;
        const int sourceY = padded ? (y < down.leftPad ? 0 : source.h - 1)
                                   : static_cast<int>(static_cast<std::uint32_t>(sumY) >> 16);
        const int fracY0 = padded ? 0 : fraction(sumY);
        const std::uint8_t* top = texel(source.x, source.y + sourceY);
        const std::uint8_t* bottom = padded ? top : top + texelRow;
        int x = 0;
        int sumX = across.start + across.leftPad * across.step;
        blendRow(place.y + y, [&] {
            std::uint32_t sample = 0;
            if (x < across.leftPad) {
                sample = bilinear(top, bottom, 0, fracY0, kFracOne - fracY0);
            } else if (x < across.leftPad + middle) {
                const std::size_t at = static_cast<std::size_t>(static_cast<std::uint32_t>(sumX) >> 16) * 4;
                sample = bilinear(top + at, bottom + at, fraction(sumX), fracY0, kFracOne - fracY0);
                sumX += across.step;
            } else {
                const std::size_t at = static_cast<std::size_t>(source.w - 2) * 4;
                sample = bilinear(top + at, bottom + at, kFracOne, fracY0, kFracOne - fracY0);
            }
            ++x;
            return sample;
        });
    }
    return true;
}

bool ShareEdge(const int* i_First, const int* i_Second)
{
    int shared = 0;
    for (int j = 0; j < 3; ++j) {
        const int p = i_First[j];
        shared += p == i_Second[0] || p == i_Second[1] || p == i_Second[2] ? 1 : 0;
    }
    return shared == 2;
}

bool FormRectangle(std::span<const SDL_Vertex> i_Vertices, const int* i_Previous, const int* i_Current,
                   int& o_TopLeft, int& o_BottomRight)
{
    const int k0 = i_Current[0];
    const int k1 = i_Current[1];
    const int k2 = i_Current[2];
    if (!ShareEdge(i_Previous, i_Current)) {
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
