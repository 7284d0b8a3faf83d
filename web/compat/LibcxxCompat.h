// Included first in every web build source: what the project uses of C++20's
// library that libc++ 13 (Emscripten's) does not have yet, the range
// algorithms and floating-point to_chars and from_chars, written over the
// classic ones.
// Nothing here is seen by a native build.
#pragma once

#if defined(_LIBCPP_VERSION) || __has_include(<__config>)
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>

#if _LIBCPP_VERSION < 14000

namespace std::ranges {

namespace compat {
// A predicate over projected elements, as the range algorithms take them.
template <class Pred, class Proj>
auto projected(Pred& i_Pred, Proj& i_Proj)
{
    // Holds references to the caller's predicate and projection, so it must not outlive them; the
    // algorithms below use it up within one expression. std::invoke lets either be a member
    // pointer as well as a function.
    return [&](auto&& i_Element) -> bool { return std::invoke(i_Pred, std::invoke(i_Proj, std::forward<decltype(i_Element)>(i_Element))); };
}
template <class Comp, class Proj>
auto projectedLess(Comp& i_Comp, Proj& i_Proj)
{
    // Both sides go through the projection, so the comparison sees keys rather than whole
    // elements.
    return [&](auto&& a, auto&& b) -> bool { return std::invoke(i_Comp, std::invoke(i_Proj, a), std::invoke(i_Proj, b)); };
}
} // namespace compat

// Gives the end iterator when nothing matches. As the classic algorithms take one type for both
// ends, a range whose end is a separate sentinel type does not compile here. The iterator points
// into the range, which must stay alive while it is used.
template <class R, class Pred, class Proj = std::identity>
constexpr iterator_t<R> find_if(R&& r, Pred pred, Proj proj = {})
{
    return std::find_if(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
template <class R, class Pred, class Proj = std::identity>
constexpr iterator_t<R> find_if_not(R&& r, Pred pred, Proj proj = {})
{
    return std::find_if_not(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
template <class R, class T, class Proj = std::identity>
constexpr iterator_t<R> find(R&& r, const T& value, Proj proj = {})
{
    return std::find_if(ranges::begin(r), ranges::end(r), [&](auto&& e) { return std::invoke(proj, e) == value; });
}
template <class R, class Pred, class Proj = std::identity>
constexpr auto count_if(R&& r, Pred pred, Proj proj = {})
{
    return std::count_if(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
template <class R, class T, class Proj = std::identity>
constexpr auto count(R&& r, const T& value, Proj proj = {})
{
    return std::count_if(ranges::begin(r), ranges::end(r), [&](auto&& e) { return std::invoke(proj, e) == value; });
}
// On an empty range any_of is false, while all_of and none_of are true.
template <class R, class Pred, class Proj = std::identity>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {})
{
    return std::any_of(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
template <class R, class Pred, class Proj = std::identity>
constexpr bool all_of(R&& r, Pred pred, Proj proj = {})
{
    return std::all_of(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
template <class R, class Pred, class Proj = std::identity>
constexpr bool none_of(R&& r, Pred pred, Proj proj = {})
{
    return std::none_of(ranges::begin(r), ranges::end(r), compat::projected(pred, proj));
}
// The projection only feeds the predicate; the element itself is copied. The output needs room for
// each match, or must be an inserter, and its new end is returned.
template <class R, class Out, class Pred, class Proj = std::identity>
constexpr Out copy_if(R&& r, Out out, Pred pred, Proj proj = {})
{
    return std::copy_if(ranges::begin(r), ranges::end(r), out, compat::projected(pred, proj));
}
template <class R, class Out>
constexpr Out copy(R&& r, Out out)
{
    return std::copy(ranges::begin(r), ranges::end(r), out);
}
// The first of equal elements wins, here and in max_element: the largest of {2, 5, 5} is found at
// index 1. An empty range gives its end.
template <class R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr iterator_t<R> min_element(R&& r, Comp comp = {}, Proj proj = {})
{
    return std::min_element(ranges::begin(r), ranges::end(r), compat::projectedLess(comp, proj));
}
template <class R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr iterator_t<R> max_element(R&& r, Comp comp = {}, Proj proj = {})
{
    return std::max_element(ranges::begin(r), ranges::end(r), compat::projectedLess(comp, proj));
}
// Elements that compare equal may change their order; stable_sort below keeps it.
template <class R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr iterator_t<R> sort(R&& r, Comp comp = {}, Proj proj = {})
{
    std::sort(ranges::begin(r), ranges::end(r), compat::projectedLess(comp, proj));
    return ranges::end(r);
}
template <class R, class Comp = std::ranges::less, class Proj = std::identity>
constexpr iterator_t<R> stable_sort(R&& r, Comp comp = {}, Proj proj = {})
{
    std::stable_sort(ranges::begin(r), ranges::end(r), compat::projectedLess(comp, proj));
    return ranges::end(r);
}
// Works on its own copy of fun and returns nothing, so totals kept inside the function object are
// lost; collect results through a reference instead.
template <class R, class Fun, class Proj = std::identity>
constexpr void for_each(R&& r, Fun fun, Proj proj = {})
{
    for (auto&& e : r) {
        std::invoke(fun, std::invoke(proj, e));
    }
}
template <class R, class T>
constexpr void fill(R&& r, const T& value)
{
    std::fill(ranges::begin(r), ranges::end(r), value);
}
template <class R>
constexpr void reverse(R&& r)
{
    std::reverse(ranges::begin(r), ranges::end(r));
}
template <class R1, class R2>
constexpr bool equal(R1&& a, R2&& b)
{
    // Passing both ends of both ranges makes a difference in length count as unequal: {1, 2}
    // against {1, 2, 3} is false, with no read past the shorter one.
    return std::equal(ranges::begin(a), ranges::end(a), ranges::begin(b), ranges::end(b));
}

} // namespace std::ranges

namespace std {
// The shortest digits that read back the same, in fixed or scientific
// notation, whichever is shorter (fixed on a tie), as the standard's gives.
template <class T>
    requires std::is_floating_point_v<T>
to_chars_result to_chars(char* first, char* last, T value)
{
    char text[64];
    int length = 0;
    // These print without an exponent, which the search for 'e' below relies on finding.
    if (std::isnan(value) || std::isinf(value)) {
        length = std::snprintf(text, sizeof text, "%s", std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    } else {
        int digits = 1;
        // Tries one significant digit more each time until the text reads back as the same T. The
        // float 0.1f stops at one digit, though its double value has many more; 17 digits are
        // enough for a double.
        for (; digits < 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
            if (static_cast<T>(std::strtod(text, nullptr)) == value) {
                break;
            }
        }
        length = std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        const int exponent = std::atoi(std::strchr(text, 'e') + 1);
        char fixed[400];
        // Keeps the same significant digits after the point: 1.25 has 3 digits and exponent 0, so
        // 2 decimals; 1500 has 2 digits and exponent 3, so none. The buffer has room for the 309
        // whole digits of the largest double.
        const int fixedLength = std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
        // 10000 ties with 1e+04 at five characters and stays fixed, while 100000 is longer than
        // 1e+05 and stays scientific.
        if (fixedLength <= length) {
            length = fixedLength;
            std::copy(fixed, fixed + fixedLength + 1, text);
        }
    }
    // Checked before copying, so a short buffer is left untouched. On success no terminator is
    // written; the returned pointer marks the end.
    if (length > last - first) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text, text + length, first), std::errc{}};
}

// Reads a decimal floating-point number as the standard's from_chars does
// (no leading '+' or space), through strtof/strtod on a terminated copy.
template <class T>
    requires std::is_floating_point_v<T>
from_chars_result from_chars(const char* first, const char* last, T& value)
{
    // The input range need not be terminated, which strtof and its kin require.
    const std::string text(first, last);
    // Those functions would skip leading space and accept a plus sign, so both are turned away
    // first.
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) {
        return {first, std::errc::invalid_argument};
    }
    char* end = nullptr;
    // Cleared because a successful conversion leaves an old ERANGE in place.
    errno = 0;
    T parsed;
    if constexpr (std::is_same_v<T, float>) {
        parsed = std::strtof(text.c_str(), &end);
    } else if constexpr (std::is_same_v<T, double>) {
        parsed = std::strtod(text.c_str(), &end);
    } else {
        parsed = std::strtold(text.c_str(), &end);
    }
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    // Carries the stopping point in the copy back to the caller's text: for "1.5,2" it is first +
    // 3, at the comma.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    // Set on success only, so the caller's value survives each error return.
    value = parsed;
    return {stop, std::errc{}};
}
} // namespace std

#endif // _LIBCPP_VERSION < 14000
#endif
