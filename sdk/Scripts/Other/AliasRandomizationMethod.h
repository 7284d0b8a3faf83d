#pragma once

#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Other/Pair.h"

#include <cstddef>
#include <cstdint>
#include <queue>
#include <utility>
#include <vector>

namespace QuillfenSDK {

// Weighted random choice in constant time (Vose's alias method). The table
// is built once; each draw costs one integer draw, one float draw and one
// comparison. Draws use the engine's shared random numbers.
template <class T>
class AliasRandomizationMethod {
public:
    // i_ObjectsWithChances holds (object, weight); the chooser keeps its own
    // copy, in which each weight becomes that entry's acceptance probability.
    explicit AliasRandomizationMethod(std::vector<Pair<T, float>> i_ObjectsWithChances)
        : m_ObjectsWithChances(std::move(i_ObjectsWithChances))
        , m_Aliases(m_ObjectsWithChances.size(), 0)
    {
        const std::size_t count = m_ObjectsWithChances.size();
        std::vector<float> probabilities(count);
        std::queue<std::size_t> small;
        std::queue<std::size_t> large;

        float sum = 0.0f;
        for (const auto& entry : m_ObjectsWithChances) {
            sum += entry.Item2;
        }
        // With all weights 0 the scaled values are not finite; they fail the
        // "< 1" test and go to the large queue, so every entry ends at 1.
        for (std::size_t i = 0; i < count; ++i) {
            probabilities[i] = (1.0f / sum) * m_ObjectsWithChances[i].Item2 * static_cast<float>(count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            (probabilities[i] < 1.0f ? small : large).push(i);
        }
        while (!small.empty() && !large.empty()) {
            const std::size_t less = small.front();
            small.pop();
            const std::size_t greater = large.front();
            large.pop();
            m_ObjectsWithChances[less].Item2 = probabilities[less];
            m_Aliases[less] = static_cast<std::int32_t>(greater);
            probabilities[greater] = probabilities[greater] + probabilities[less] - 1.0f;
            (probabilities[greater] < 1.0f ? small : large).push(greater);
        }
        // Whatever is left over is 1 up to rounding.
        for (auto* leftovers : {&large, &small}) {
            for (; !leftovers->empty(); leftovers->pop()) {
                m_ObjectsWithChances[leftovers->front()].Item2 = 1.0f;
            }
        }
    }

    // One weighted draw; the empty value when there is nothing to draw from.
    T GetRandom() const
    {
        if (m_ObjectsWithChances.empty()) {
            return T{};
        }
        engine::Random& random = engine::Engine::Current().GetRandom();
        const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(m_ObjectsWithChances.size())));
        const float u = random.Value();
        const auto& entry = m_ObjectsWithChances[i];
        // The float draw can be exactly 1; an entry that is certain keeps its
        // column then, as it has no alias of its own to fall back on.
        const bool accepted = u < entry.Item2 || entry.Item2 >= 1.0f;
        return accepted ? entry.Item1 : m_ObjectsWithChances[static_cast<std::size_t>(m_Aliases[i])].Item1;
    }

    // The built table: each entry with its acceptance probability, and the aliases.
    const std::vector<Pair<T, float>>& GetObjectsWithChances() const { return m_ObjectsWithChances; }
    const std::vector<std::int32_t>& GetAliases() const { return m_Aliases; }

private:
    std::vector<Pair<T, float>> m_ObjectsWithChances;
    std::vector<std::int32_t> m_Aliases;
};

} // namespace QuillfenSDK
