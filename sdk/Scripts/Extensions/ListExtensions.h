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

    // Restarts the generator: a game calls it with its run's seed when it
    // starts, so two games with the same seed in one process (trials, a
    // replay beside its recording) shuffle alike.
    static void Seed(std::uint32_t i_Seed) { rng().seed(i_Seed); }

private:
    // One generator for the whole program, made on first use. The fixed seed
    // keeps a run that never seeds it replayable.
    static std::mt19937& rng()
    {
        static std::mt19937 s_Generator(0x5eed'1157u);
        return s_Generator;
    }
};

} // namespace QuillfenSDK
