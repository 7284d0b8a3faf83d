#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine {

// How a tween with more than one loop plays its later loops: from the start
// again, or back and forth (single tweens only).
enum class LoopType { Restart, Yoyo };

namespace detail {

// What a tween writes its value into.
enum class TweenProperty : std::uint8_t {
    None, // intervals and delayed calls: time only
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    Custom, // through a getter and a setter
    Number, // through a float getter and setter, called directly
    Field,  // a float written in place
};

// How the value moves between its start and its target.
enum class TweenMotion : std::uint8_t { To, Shake, Punch, Jump };

enum class NodeState : std::uint8_t { Free, TopLevel, Nested };

inline constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

// One entry of a sequence: a nested tween or sequence, or a callback.
struct SequenceItem {
    double at = 0.0;
    std::uint32_t node = kNoNode;
    std::function<void()> callback;
};

// What a node needs only now and then: its callbacks, its getter and setter,
// a sequence's items. Kept apart from the node, so the per-frame walk over
// the nodes stays small.
struct TweenExtras {
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;
    std::function<float()> getNumber;
    std::function<void(float)> setNumber;

    std::vector<SequenceItem> items;
    double lastItemAt = 0.0;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

// A tween or a sequence in the tween system's pool. Times are seconds; a
// node's timeline runs from 0 to delay + duration x loops. What each frame
// reads comes first.
struct TweenNode {
    std::uint32_t generation = 0;
    NodeState state = NodeState::Free;
    bool isSequence = false;
    bool started = false;     // start values taken (single tweens)
    bool advanced = false;    // has seen an update (top level)
    bool busy = false;        // inside its own update
    bool pendingKill = false;
    bool pendingComplete = false;
    bool unscaled = false;
    bool relative = false;
    bool snapping = false;
    bool hasOnUpdate = false; // extras->onUpdate is set, known without reaching for the extras
    TweenProperty property = TweenProperty::None;
    TweenMotion motion = TweenMotion::To;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    int loops = 1; // -1: endless
    float delay = 0.0f;
    double duration = 0.0;
    double elapsed = 0.0; // top level: position on the own timeline (see ActiveTween)

    // The object whose properties the tween writes (or that it belongs to);
    // once it is destroyed the tween no longer touches it.
    Ref<Object> target;
    const Object* targetKey = nullptr;
    Object* writeTarget = nullptr;
    float* field = nullptr; // TweenProperty::Field

    Vector4 start{0.0f};
    Vector4 end{0.0f};

    TweenExtras* extras = nullptr; // the node's own, for as long as the pool lives
    std::uint32_t parent = kNoNode;
    Vector4 strength{0.0f}; // shake strength, punch amount
    float vibrato = 0.0f; // shake and punch: oscillations per second
    float shape = 0.0f;   // shake: direction randomness in degrees; punch: elasticity; jump: height
    bool fadeOut = true;  // shake: amplitude falls to 0 towards the end
    std::uint32_t seed = 0; // shake: its random directions

    double FullLength() const
    {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
};

} // namespace detail
} // namespace engine
