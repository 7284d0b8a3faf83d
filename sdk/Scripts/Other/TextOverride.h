#pragma once

#include "engine/ui/TextLabel.h"

#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

namespace QuillfenSDK {

// A text shown instead of one number ("Free" for 0). Kept with the toolkit's
// views, which use it (the game layer's screens author them).
class TextOverride {
public:
    int m_Value = 0;
    std::string m_Override;

    bool TryOverride(int i_Value, std::string& o_Override) const
    {
        if (i_Value == m_Value) {
            o_Override = m_Override;
            return true;
        }
        o_Override.clear();
        return false;
    }

    // The label shows the first matching override's text, else the number
    // in plain decimal (a minus sign for negatives, no grouping), put in
    // place of "{0}" in i_Format when one is given ("Buy for {0}"); a plain
    // number allocates nothing.
    static void Show(engine::TextLabel& io_Label, int i_Value, std::span<const TextOverride> i_Overrides,
                     std::string_view i_Format = {})
    {
        for (const TextOverride& entry : i_Overrides) {
            if (entry.m_Value == i_Value) {
                io_Label.SetText(std::string_view(entry.m_Override));
                return;
            }
        }
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), i_Value).ptr;
        const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
        if (i_Format.empty()) {
            io_Label.SetText(number);
        } else {
            io_Label.SetText(Format(i_Format, number));
        }
    }

    // i_Format with every "{0}" replaced by i_Value.
    static std::string Format(std::string_view i_Format, std::string_view i_Value)
    {
        constexpr std::string_view kSlot = "{0}";
        std::string text;
        for (std::size_t at = 0;;) {
            const std::size_t slot = i_Format.find(kSlot, at);
            text += i_Format.substr(at, slot - at);
            if (slot == std::string_view::npos) {
                return text;
            }
            text += i_Value;
            at = slot + kSlot.size();
        }
    }
};

} // namespace QuillfenSDK
