/*
 * Produces a repeatable integer sequence from a seed by a subtractive method. The constructor
 * fills and mixes slots 1 to 55 of a table; each raw draw then moves two indices round it,
 * subtracts one slot from the other and stores the result back. Every draw changes this state, so
 * the order of calls decides the results.
 */
#include "sdk/Scripts/Other/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace QuillfenSDK {

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// Signed 32-bit subtraction that wraps on overflow, as the method requires.
std::int32_t wrappingSubtract(std::int32_t i_A, std::int32_t i_B)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(i_A) - static_cast<std::uint32_t>(i_B));
}
} // namespace

SeededRandom::SeededRandom(std::int32_t i_Seed)
{
    // The lowest integer has no positive counterpart, so it takes kMax. A seed and its negative
    // give the same sequence.
    const std::int32_t s = i_Seed == std::numeric_limits<std::int32_t>::min() ? kMax : std::abs(i_Seed);
    std::int32_t mj = kSeed - s;
    m_SeedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        m_SeedArray[ii] = mk;
        mk = wrappingSubtract(mj, mk);
        if (mk < 0) {
            mk += kMax;
        }
        mj = m_SeedArray[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            m_SeedArray[i] = wrappingSubtract(m_SeedArray[i], m_SeedArray[1 + (i + 30) % 55]);
            if (m_SeedArray[i] < 0) {
                m_SeedArray[i] += kMax;
            }
        }
    }
}

std::int32_t SeededRandom::NextRaw()
{
    if (++m_Inext >= 56) {
        m_Inext = 1;
    }
    if (++m_Inextp >= 56) {
        m_Inextp = 1;
    }
    std::int32_t r = wrappingSubtract(m_SeedArray[m_Inext], m_SeedArray[m_Inextp]);
    // Keeps the sample in Next below 1, so the exclusive maximum is not reached.
    if (r == kMax) {
        --r;
    }
    if (r < 0) {
        r += kMax;
    }
    m_SeedArray[m_Inext] = r;
    return r;
}

std::int32_t SeededRandom::Next(std::int32_t i_Min, std::int32_t i_MaxExclusive)
{
    if (i_Min > i_MaxExclusive) {
        throw std::invalid_argument("SeededRandom::Next: minimum " + std::to_string(i_Min) +
                                    " is above the exclusive maximum " + std::to_string(i_MaxExclusive));
    }
    const double sample = NextRaw() * (1.0 / kMax);
    // The width can exceed 32 bits: from -2000000000 to 2000000000 it is 4000000000. Equal bounds
    // give width 0 and return i_Min.
    const auto range = static_cast<std::int64_t>(i_MaxExclusive) - i_Min;
    return static_cast<std::int32_t>(i_Min + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

} // namespace QuillfenSDK
