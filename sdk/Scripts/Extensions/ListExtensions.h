#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

namespace QuillfenSDK {

class ListExtensions {
public:
    // Fisher-Yates shuffle in place of any indexable list.
    template <class List>
    static void Shuffle(List& i_List)
    {
        using std::swap;
        auto k = static_cast<std::size_t>(i_List.size());
        while (k > 1) {
            std::uniform_int_distribution<std::size_t> draw(0, k - 1);
            const std::size_t j = draw(rng());
            --k;
            swap(i_List[j], i_List[k]);
        }
    }

private:
    // One generator for the whole program, made on first use. The fixed seed
    // keeps a headless run with the same input replayable.
    static std::mt19937& rng()
    {
        static std::mt19937 s_Generator(0x5eed'1157u);
        return s_Generator;
    }
};

} // namespace QuillfenSDK
