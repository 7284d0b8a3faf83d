/*
 * Turns landings, collects and the end of the track into calls on the goal list and the level
 * flow. What is in flight is not stored: each question searches the scene again. The one state
 * kept is m_LossWaiting, set by TrackEnded and settled by OnStep.
 */
#include "content/LevelOutcome.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/UI/Feedbacks/CollectableTypeCollectFeedback.h"

#include <algorithm>

namespace BrindleLink::Content {

namespace {

using QuillfenSDK::CollectableType;
using QuillfenSDK::CollectableTypeCollectFeedback;

// The copies still on their way: a landed one has queued its own destroy.
template <class Visit>
void forEachCopyInFlight(const engine::Scene& i_Scene, Visit i_Visit)
{
    for (const CollectableTypeCollectFeedback* copy : i_Scene.FindObjectsOfType<CollectableTypeCollectFeedback>()) {
        if (!copy->IsDestroying()) {
            i_Visit(*copy);
        }
    }
}

} // namespace

bool LevelOutcome::playing() const
{
    return QuillfenSDK::RequiredReference(m_Flow, *this, "m_Flow").IsPlaying();
}

void LevelOutcome::CountLanding(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3)
{
    if (playing()) {
        QuillfenSDK::RequiredReference(m_Goals, *this, "m_Goals").SubtractLevelGoalRequiredAmount(engine::RefCast<CollectableType>(i_Type));
    }
}

void LevelOutcome::CountCollected(engine::Ref<QuillfenSDK::TypeBase> i_Type, engine::Vector3)
{
    auto& goals = QuillfenSDK::RequiredReference(m_Goals, *this, "m_Goals");
    // The goals are already achieved here, so subtracting once more only makes the list raise its
    // win again.
    if (playing() && goals.WasAllGoalsAchieved() && !anyCopyInFlight()) {
        goals.SubtractLevelGoalRequiredAmount(engine::RefCast<CollectableType>(i_Type));
    }
}

void LevelOutcome::TrackEnded()
{
    if (!playing() || m_LossWaiting) {
        return;
    }
    // The level keeps playing while the loss waits, so CountLanding can still count the copies
    // that win it.
    if (copiesInFlightWouldWin()) {
        m_LossWaiting = true;
        return;
    }
    m_Flow->Fail();
}

void LevelOutcome::OnStep()
{
    if (!m_LossWaiting || anyCopyInFlight()) {
        return;
    }
    m_LossWaiting = false;
    // If the last landing won the level, it is no longer playing and the waiting loss is dropped.
    if (playing()) {
        m_Flow->Fail();
    }
}

int LevelOutcome::CopiesInFlight(const engine::Ref<QuillfenSDK::TypeBase>& i_Type) const
{
    int count = 0;
    forEachCopyInFlight(GetScene(), [&](const CollectableTypeCollectFeedback& i_Copy) {
        count += engine::Ref<QuillfenSDK::TypeBase>(i_Copy.GetValue().Get()) == i_Type ? 1 : 0;
    });
    return count;
}

bool LevelOutcome::anyCopyInFlight() const
{
    bool any = false;
    forEachCopyInFlight(GetScene(), [&](const CollectableTypeCollectFeedback&) { any = true; });
    return any;
}

bool LevelOutcome::copiesInFlightWouldWin() const
{
    const auto goals = QuillfenSDK::RequiredReference(m_Goals, *this, "m_Goals").CopyItems(false);
    // A goal needing 3 with 3 copies in flight gives 0 and would be met; with 2 in flight, 1
    // remains and the loss is immediate. Without the first check, an empty list or goals at 0
    // would pass with no landing to wait for.
    return anyCopyInFlight() && std::ranges::all_of(goals, [&](const std::shared_ptr<QuillfenSDK::BrindleLink::LevelGoal>& i_Goal) {
        return !i_Goal || i_Goal->GetRequiredAmount().GetValue() - CopiesInFlight(engine::Ref<QuillfenSDK::TypeBase>(i_Goal->GetType().Get())) <= 0;
    });
}

} // namespace BrindleLink::Content
