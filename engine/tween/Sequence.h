#pragma once

#include "engine/tween/Base/TweenHandleBase.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// A handle to a sequence: a timeline of tweens, nested sequences and
// callbacks. A sequence is built before it first plays (in the frame it was
// made); adding to one that has started, or that is inside another, throws
// std::logic_error. Only a tween that has not started and is in no other
// sequence can be added; from then on the sequence plays it.
class Sequence final : public TweenHandleBase<Sequence> {
public:
    using TweenHandleBase::TweenHandleBase;

    operator Tween() const { return Tween(m_Id); }

    // At the current end of the timeline.
    Sequence& Append(const Tween& i_Tween) { return add(i_Tween, TweenSystem::Placement::Append, 0.0); }
    // At the start time of the item added last.
    Sequence& Join(const Tween& i_Tween) { return add(i_Tween, TweenSystem::Placement::Join, 0.0); }
    Sequence& Insert(double i_At, const Tween& i_Tween) { return add(i_Tween, TweenSystem::Placement::Insert, i_At); }

    Sequence& AppendCallback(std::function<void()> i_Callback) { return InsertCallback(-1.0, std::move(i_Callback)); }
    // A negative time means the current end.
    Sequence& InsertCallback(double i_At, std::function<void()> i_Callback)
    {
        TweenSystem::AddCallback(m_Id, i_At, std::move(i_Callback));
        return *this;
    }
    Sequence& AppendInterval(double i_Seconds)
    {
        TweenSystem::AddInterval(m_Id, i_Seconds, false);
        return *this;
    }
    // Empty time at the start: everything added so far moves later.
    Sequence& PrependInterval(double i_Seconds)
    {
        TweenSystem::AddInterval(m_Id, i_Seconds, true);
        return *this;
    }

private:
    Sequence& add(const Tween& i_Tween, TweenSystem::Placement i_Placement, double i_At)
    {
        TweenSystem::AddToSequence(m_Id, i_Tween.GetId(), i_Placement, i_At);
        return *this;
    }
};

} // namespace engine
