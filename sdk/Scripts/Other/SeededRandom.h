#pragma once

#include <array>
#include <cstdint>

namespace QuillfenSDK {

// A reproducible pseudo-random generator (Knuth's subtractive method with a
// 55-entry table): the same seed gives the same draws on every machine, so a
// level's goals and the shuffled level list never change between runs.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t i_Seed);

    // A value in [i_Min, i_MaxExclusive - 1], or i_Min when the two are
    // equal. Always consumes exactly one raw value. Throws
    // std::invalid_argument when i_Min > i_MaxExclusive.
    std::int32_t Next(std::int32_t i_Min, std::int32_t i_MaxExclusive);

    // The next raw value, in [0, 2147483646].
    std::int32_t NextRaw();

private:
    std::array<std::int32_t, 56> m_SeedArray{};
    int m_Inext = 0;
    int m_Inextp = 21;
};

} // namespace QuillfenSDK
