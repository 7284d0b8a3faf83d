#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSystem.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace engine {

// What every tween handle offers. A handle is a small value naming one tween
// in the tween system; once the tween has completed or been killed the handle
// is inactive and every operation on it does nothing. The setters return the
// handle itself, so they chain: tween::MovePosition(t, p, 1).SetEase(...).
template <class Self>
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(const TweenId& i_Id) : m_Id(i_Id) {}

    const TweenId& GetId() const { return m_Id; }

    // True until the tween has completed or been killed. A tween inside a
    // sequence is active while its sequence is.
    bool IsActive() const { return TweenSystem::IsActive(m_Id); }

    // Stops the tween; with i_Complete it first jumps to its end, running the
    // callbacks and completions still ahead on its timeline, then its own
    // completion. A tween inside a sequence is ended only through its
    // sequence; killing it directly does nothing.
    void Kill(bool i_Complete = false) const { TweenSystem::Kill(m_Id, i_Complete); }
    void Complete() const { Kill(true); }

    // Seconds of the whole timeline (delay and loops included) and how far
    // it has got; 0 for an inactive handle.
    double GetDuration() const { return TweenSystem::GetDuration(m_Id); }
    double GetElapsed() const { return TweenSystem::GetElapsed(m_Id); }

    Self& SetEase(Ease i_Ease) { return edit(false, [&](auto& n) { n.ease = i_Ease; }); }
    Self& SetDelay(float i_Seconds)
    {
        return edit(true, [&](auto& n) { n.delay = i_Seconds > 0.0f ? i_Seconds : 0.0f; });
    }
    // i_Loops -1 loops for ever. Yoyo is for single tweens only.
    Self& SetLoops(int i_Loops, LoopType i_Type = LoopType::Restart)
    {
        return edit(true, [&](auto& n) {
            if (n.isSequence && i_Type == LoopType::Yoyo) {
                throw std::invalid_argument("yoyo loops are for single tweens, not sequences");
            }
            n.loops = i_Loops < 0 ? -1 : (i_Loops == 0 ? 1 : i_Loops);
            n.loopType = i_Type;
        });
    }
    // The target is an offset from the value the tween starts from.
    Self& SetRelative(bool i_Relative = true) { return edit(false, [&](auto& n) { n.relative = i_Relative; }); }
    // Rounds written values to whole numbers.
    Self& SetSnapping(bool i_Snapping) { return edit(false, [&](auto& n) { n.snapping = i_Snapping; }); }
    // Unscaled (real) time instead of game time; only for tweens outside sequences.
    Self& SetUpdate(bool i_Unscaled) { return edit(false, [&](auto& n) { n.unscaled = i_Unscaled; }); }
    // The object the tween belongs to: found by KillTweensOf, and killed
    // without completion once that object is destroyed.
    Self& SetTarget(Object& i_Target)
    {
        return edit(false, [&](auto& n) {
            n.target = Ref<Object>(&i_Target);
            n.targetKey = &i_Target;
        });
    }

    Self& OnUpdate(std::function<void()> i_Callback)
    {
        return edit(false, [&](auto& n) {
            n.hasOnUpdate = static_cast<bool>(i_Callback);
            n.extras->onUpdate = std::move(i_Callback);
        });
    }
    // Runs when the tween reaches its end by itself or through Complete.
    Self& OnComplete(std::function<void()> i_Callback)
    {
        return edit(false, [&](auto& n) { n.extras->onComplete = std::move(i_Callback); });
    }
    // Runs whenever the tween goes: completed, killed or its target destroyed.
    Self& OnKill(std::function<void()> i_Callback)
    {
        return edit(false, [&](auto& n) { n.extras->onKill = std::move(i_Callback); });
    }

protected:
    template <class F>
    Self& edit(bool i_Timing, F&& i_Change)
    {
        if (auto* node = TweenSystem::Edit(m_Id, i_Timing)) {
            i_Change(*node);
        }
        return static_cast<Self&>(*this);
    }

    TweenId m_Id;
};

} // namespace engine
