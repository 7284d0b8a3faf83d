/*
 * Draws integers and floats from one generator, so for a given seed the order of calls decides the
 * results.
 */
#include "engine/time/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int i_Min, int i_MaxExclusive)
{
    if (i_MaxExclusive <= i_Min) {
        return i_Min;
    }
    // Widened before subtracting, since the span can exceed an int: from -2147483648 to 2147483647
    // it is 4294967295.
    const std::int64_t span = static_cast<std::int64_t>(i_MaxExclusive) - i_Min;
    std::uniform_int_distribution<std::int64_t> distribution(0, span - 1);
    return static_cast<int>(i_Min + distribution(m_Generator));
}

float Random::Value()
{
    // 24 random bits map exactly onto the floats of [0, 1], both ends included.
    constexpr std::uint32_t kSteps = (1u << 24);
    return static_cast<float>(m_Generator() % (kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float i_Min, float i_Max)
{
    return i_Min + (i_Max - i_Min) * Value();
}

} // namespace engine
