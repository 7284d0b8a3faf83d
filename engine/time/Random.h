#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's shared random numbers. Seedable, so a run with the same seed
// and the same input plays the same game.
class Random {
public:
    explicit Random(std::uint32_t i_Seed = 0) : m_Generator(i_Seed), m_Seed(i_Seed) {}

    void Seed(std::uint32_t i_Seed)
    {
        m_Generator.seed(i_Seed);
        m_Seed = i_Seed;
    }
    // The seed last given: what other generators of the run start from.
    std::uint32_t GetSeed() const { return m_Seed; }

    // Integer in [i_Min, i_MaxExclusive); i_Min when the range is empty.
    int Range(int i_Min, int i_MaxExclusive);
    // Float in [i_Min, i_Max] (either order).
    float Range(float i_Min, float i_Max);
    // Float in [0, 1].
    float Value();

private:
    std::mt19937 m_Generator;
    std::uint32_t m_Seed;
};

} // namespace engine
