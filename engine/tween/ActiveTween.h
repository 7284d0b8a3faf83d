#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

#include <cstdint>
#include <limits>

namespace engine {

class Transform;

namespace detail {

// How the update advances an entry of the active list.
enum class ActiveKind : std::uint8_t {
    Gone,    // released since; the next walk drops it
    General, // through its node: delays, sequences, callbacks, the start
    Plain,   // from the entry alone (see ActiveTween), one loop
    Looping, // the same, with more loops than one
};

// One entry of the tween system's active list, which keeps the top-level
// tweens in the order they were made. A plain tween under way (a single To
// tween of a float or a vector, nothing called on update) keeps here all
// its frame needs, so the update streams over these small entries
// instead of reaching into the pool; its node's elapsed time is stale until
// the entry turns General again. Written through a setter, the entry still
// reads the node for the value.
struct ActiveTween {
    double elapsed = 0.0;
    double duration = 0.0;
    union {
        float* field = nullptr; // TweenProperty::Field
        Transform* transform;   // the transform properties
        TweenNode* node;        // TweenProperty::Custom, Number
    };
    const Lifeline* owner = nullptr; // null without a target
    std::uint32_t slot = kNoNode;
    float delay = 0.0f;
    Vector3 start{0.0f};
    ActiveKind kind = ActiveKind::General;
    TweenProperty property = TweenProperty::None;
    Ease ease = Ease::Unset;
    bool unscaled : 1 = false;
    bool yoyo : 1 = false;
    Vector3 delta{0.0f}; // target minus start
    int loops = 1;       // -1: endless

    bool IsPlain() const { return kind == ActiveKind::Plain || kind == ActiveKind::Looping; }
    double Length() const
    {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
};

} // namespace detail
} // namespace engine
