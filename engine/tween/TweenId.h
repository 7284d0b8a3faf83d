#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Names one tween in the pool of one tween system. A slot is reused once its
// tween has gone; the generation tells the old occupant from the new one.
struct TweenId {
    std::uint32_t slot = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;
    std::uint64_t system = 0;

    friend bool operator==(const TweenId&, const TweenId&) = default;
};

} // namespace engine
