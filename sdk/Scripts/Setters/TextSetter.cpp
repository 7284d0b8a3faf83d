/*
 * Turns an integer into text by a one-letter format with an optional count, and shows it after the
 * prefix. The whole format is checked before any text is built, and the sign is kept apart so that
 * padding and grouping work on digits alone.
 */
#include "sdk/Scripts/Setters/TextSetter.h"

#include "engine/core/Errors.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace QuillfenSDK {

namespace {

std::string groupThousands(std::string i_Digits)
{
    // Works from the right, so an insertion does not shift the places still to come: 1234567 gets
    // commas at 4 and 1, while 123 starts at 0 and gets none.
    for (auto at = static_cast<std::ptrdiff_t>(i_Digits.size()) - 3; at > 0; at -= 3) {
        i_Digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return i_Digits;
}

} // namespace

std::string TextSetter::FormatNumber(int i_Value, const std::string& i_Format)
{
    if (i_Format.empty()) {
        return std::to_string(i_Value);
    }
    int precision = 0;
    const char* first = i_Format.data() + 1;
    const char* last = i_Format.data() + i_Format.size();
    const auto parsed = std::from_chars(first, last, precision);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(i_Format[0])));
    // A letter alone has nothing to parse, so that error is passed over and precision stays 0.
    if ((first != last && (parsed.ec != std::errc() || parsed.ptr != last)) || precision < 0 || precision > 99 ||
        (kind != 'D' && kind != 'N' && kind != 'F')) {
        throw engine::DataError("TextSetter", "m_Formatting", "unknown number format '" + i_Format + "'");
    }
    const std::string sign = i_Value < 0 ? "-" : "";
    // Widened first, because the lowest int has no positive counterpart.
    std::string digits = std::to_string(std::abs(static_cast<long long>(i_Value)));
    if (kind == 'D') {
        // The zeros go between sign and digits: -7 with "D3" gives "-007".
        return sign + std::string(digits.size() < static_cast<std::size_t>(precision) ? static_cast<std::size_t>(precision) - digits.size() : 0, '0') + digits;
    }
    if (kind == 'N') {
        digits = groupThousands(std::move(digits));
    }
    return sign + digits + (precision > 0 ? "." + std::string(static_cast<std::size_t>(precision), '0') : "");
}

void TextSetter::SetIntToText(int i_Value)
{
    RequiredReference(m_Text, *this, "m_Text").SetText(m_Prefix + FormatNumber(i_Value, m_Formatting));
}

} // namespace QuillfenSDK
