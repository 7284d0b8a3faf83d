#pragma once

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "content/LevelFlow.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace BrindleLink::Content {

// Decides when the level being played is won or lost, with the copies of
// collected balls still flying to the goal bar in between. The rule:
// - a goal counts a ball when the ball's copy lands on its slot, so the win
//   comes with the landing that achieves the last goal, never earlier and
//   never later;
// - a ball reaching the end of the track loses the level at once, unless
//   the copies in flight would achieve every goal when they land: then the
//   loss waits for them and the level is won as they land (or lost after
//   all, should every copy be gone without the win);
// - with every goal already achieved and nothing in flight (a level whose
//   goals start at 0), the next collected ball wins, as it always did.
// Arrivals after the level has ended (copies cut short by its teardown
// still report) count for nothing.
class LevelOutcome final : public engine::Component {
public:
    engine::Ref<LevelFlow> m_Flow;
    engine::Ref<QuillfenSDK::BrindleLink::LevelGoalRuntimeScriptableCollection> m_Goals;

    // A copy has landed on its slot (the landed-ball event).
    void CountLanding(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3 i_Where);
    // A ball was collected (the collected-ball event).
    void CountCollected(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3 i_Where);
    // A ball has reached the end of the track.
    void TrackEnded();
    // A new level has started: nothing is waiting any more.
    void Reset() { m_LossWaiting = false; }

    bool IsLossWaiting() const { return m_LossWaiting; }
    // Copies flying to the slot of that type's goal now.
    int CopiesInFlight(const engine::Ref<QuillfenSDK::TypeBase>& i_Type) const;

protected:
    void OnStep() override;

private:
    bool playing() const;
    bool anyCopyInFlight() const;
    bool copiesInFlightWouldWin() const;

    bool m_LossWaiting = false;
};

} // namespace BrindleLink::Content
