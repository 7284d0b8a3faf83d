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
    // in plain decimal (a minus sign for negatives, no grouping); nothing is
    // allocated for a number.
    static void Show(engine::TextLabel& io_Label, int i_Value, std::span<const TextOverride> i_Overrides)
    {
        for (const TextOverride& entry : i_Overrides) {
            if (entry.m_Value == i_Value) {
                io_Label.SetText(std::string_view(entry.m_Override));
                return;
            }
        }
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), i_Value).ptr;
        io_Label.SetText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
};

} // namespace QuillfenSDK
