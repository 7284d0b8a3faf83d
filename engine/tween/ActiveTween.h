#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

#include <cstdint>

namespace engine {

class Transform;

namespace detail {

// How the update advances an entry of the active list.
enum class ActiveKind : std::uint8_t {
    Gone,    // released since; the next walk drops it
    General, // through its node: delays, sequences, callbacks, the start
    Field,   // from the entry alone (see ActiveTween), one loop, into a float field
    Plain,   // the same, into a transform or through a setter
    Looping, // from the entry alone, more loops than one
};

// One entry of the tween system's active list, which keeps the top-level
// tweens in the order they were made. A plain tween under way (a single To
// tween of a float or a vector, nothing called on update) keeps here all
// its frame needs, so the update streams over these small entries
// instead of reaching into the pool; its node's elapsed time is stale until
// the entry turns General again. Written through a setter, the entry still
// reads the node for the value. What a float field's frame reads comes
// first.
struct ActiveTween {
    double elapsed = 0.0;
    double length = 0.0; // the node's full length: delay + duration x loops
    double duration = 0.0;
    union {
        float* field = nullptr; // TweenProperty::Field
        Transform* transform;   // the transform properties
        TweenNode* node;        // TweenProperty::Custom, Number
    };
    const Lifeline* owner = nullptr; // always set: one that never dies without a target
    float delay = 0.0f;
    ActiveKind kind = ActiveKind::General;
    TweenProperty property = TweenProperty::None;
    Ease ease = Ease::Unset;
    std::uint8_t clock : 1 = 0; // 1: unscaled
    bool yoyo : 1 = false;
    Vector3 start{0.0f};
    Vector3 delta{0.0f}; // target minus start
    std::uint32_t slot = kNoNode;
    int loops = 1; // -1: endless

    bool IsPlain() const
    {
        return kind == ActiveKind::Field || kind == ActiveKind::Plain || kind == ActiveKind::Looping;
    }
};

} // namespace detail
} // namespace engine
