/*
 * Turns a text description of a device's hidden screen edges into insets, and insets into the
 * rectangle of a given screen that stays free. Parse walks the comma-separated parts once, sends
 * the numbers through parseAmount and throws DataError at the first part it cannot accept.
 * SafeAreaOf needs no text: it moves the device's edges onto the screen's sides by the rotation,
 * converts percentages to pixels and subtracts.
 */
#include "engine/scene/SafeAreaInsets.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

namespace engine {

namespace {
constexpr const char* kField = "safe area";
constexpr const char* kForm = " (edges top, bottom, left, right as pixels or a percentage, and rotation 0, 90, 180 or 270, e.g. "
                              "'top=5%,bottom=34')";

// from_chars stops at the first character it cannot use, so the end check is what refuses '12px'.
// It also reads 'inf' and 'nan', hence the isfinite test. i_Part is the whole name=value text,
// quoted in the message.
float parseAmount(std::string_view i_Text, const std::string& i_Source, std::string_view i_Part)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), value);
    if (i_Text.empty() || error != std::errc() || end != i_Text.data() + i_Text.size() || !std::isfinite(value) || value < 0.0f) {
        throw DataError(i_Source, kField, "'" + std::string(i_Part) + "' does not give a number of at least 0" + kForm);
    }
    return value;
}
} // namespace

SafeAreaInsets SafeAreaInsets::Parse(std::string_view i_Text, const std::string& i_Source)
{
    SafeAreaInsets insets;
    std::set<std::string_view> seen;
    std::string_view rest = i_Text;
    // Runs at least once, so an empty text, or the empty part after a trailing comma, is refused
    // as not being name=value. Blanks are not trimmed: ' left' is not an edge.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const std::size_t equals = part.find('=');
        const std::string_view name = part.substr(0, equals);
        if (equals == std::string_view::npos || name.empty()) {
            throw DataError(i_Source, kField, "'" + std::string(part) + "' is not name=value" + kForm);
        }
        // The views in the set point into i_Text, which outlives this call.
        if (!seen.insert(name).second) {
            throw DataError(i_Source, kField, std::string(name) + " is given more than once");
        }
        std::string_view value = part.substr(equals + 1);
        if (name == "rotation") {
            const float degrees = parseAmount(value, i_Source, part);
            if (degrees != 0.0f && degrees != 90.0f && degrees != 180.0f && degrees != 270.0f) {
                throw DataError(i_Source, kField, "'" + std::string(part) + "' is not a rotation of 0, 90, 180 or 270");
            }
            insets.rotation = static_cast<int>(degrees);
        } else {
            Inset* edge = name == "top" ? &insets.top : name == "bottom" ? &insets.bottom : name == "left" ? &insets.left
                        : name == "right"                                                     ? &insets.right
                                                                                              : nullptr;
            if (!edge) {
                throw DataError(i_Source, kField, "'" + std::string(name) + "' is not an edge" + kForm);
            }
            // The sign is cut off before parsing, since parseAmount refuses anything after the
            // number; '5%' becomes 5 with percent set, and a lone '%' fails as empty.
            edge->percent = value.ends_with('%');
            if (edge->percent) {
                value.remove_suffix(1);
            }
            edge->amount = parseAmount(value, i_Source, part);
            if (edge->percent && edge->amount > 100.0f) {
                throw DataError(i_Source, kField, "'" + std::string(part) + "' is more than the whole screen");
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return insets;
}

PixelRect SafeAreaInsets::SafeAreaOf(int i_Width, int i_Height) const
{
    const auto width = static_cast<float>(std::max(i_Width, 0));
    const auto height = static_cast<float>(std::max(i_Height, 0));
    // The device's edges clockwise from its top, and the screen sides they
    // lie on once the device is turned: each quarter turn moves them one on.
    const std::array<const Inset*, 4> deviceEdges{&top, &right, &bottom, &left};
    std::array<float, 4> screenSides{}; // top, right, bottom, left of the screen
    // The field is public and may hold values Parse would refuse; the double modulo brings them
    // into 0 to 3, so -90 gives 3 turns and not a negative index.
    const int turns = ((rotation / 90) % 4 + 4) % 4;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t side = (i + static_cast<std::size_t>(turns)) % 4;
        // Top and bottom insets are measured along the height, left and right along the width.
        // With top=5% and rotation 90 on a 2000 by 1000 screen, the top edge lands on side 1
        // (right) and takes 100 of the 2000 pixels.
        const float across = side % 2 == 0 ? height : width;
        const Inset& inset = *deviceEdges[i];
        screenSides[side] = inset.percent ? across * inset.amount / 100.0f : inset.amount;
    }
    const float freeWidth = std::max(width - screenSides[1] - screenSides[3], 0.0f);
    const float freeHeight = std::max(height - screenSides[0] - screenSides[2], 0.0f);
    // The origin is bottom-left, so y is the bottom inset. An inset wider than the screen is held
    // to its extent: left=1500 on a width of 1000 gives x 1000 and width 0.
    return {std::min(screenSides[3], width), std::min(screenSides[2], height), freeWidth, freeHeight};
}

} // namespace engine
