#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "sdk/Scripts/Events/Events/Event.h"

namespace QuillfenSDK::BrindleLink {

// Selecting it shuffles the chain at once; the use is spent when the track
// reports the end of the shuffle. The track ignores a command when it holds
// no ball or is already shuffling; the boost sees that no shuffle started
// during the command and ends at once without spending the use, instead of
// waiting for a completion that never comes.
class ShuffleBoost : public BoostBase {
public:
    engine::Ref<Event> m_ShuffleCommandEvent;
    engine::Ref<Event> m_ShuffleTweenCompletedEvent;
    // Raised by the track when a shuffle really starts (inside the command).
    engine::Ref<Event> m_ShuffleTweenStartedEvent;

protected:
    // Selecting is using: the shuffle needs no target.
    void Select() override;
    void Use() override;

private:
    void onShuffleTweenStarted() { m_ShuffleStarted = true; }
    void onShuffleTweenCompleted();

    bool m_ShuffleStarted = false;
    engine::Subscription m_OnShuffleTweenCompleted; // while the shuffle runs
};

} // namespace QuillfenSDK::BrindleLink
