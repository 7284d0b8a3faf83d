#include "Project_Specific/Scripts/Boosts/ShuffleBoost.h"

#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

void ShuffleBoost::Select()
{
    BoostBase::Select();
    Use();
}

void ShuffleBoost::Use()
{
    auto& command = RequiredReference(m_ShuffleCommandEvent, *this, "m_ShuffleCommandEvent");
    auto& completed = RequiredReference(m_ShuffleTweenCompletedEvent, *this, "m_ShuffleTweenCompletedEvent");
    auto& started = RequiredReference(m_ShuffleTweenStartedEvent, *this, "m_ShuffleTweenStartedEvent");
    IsEffectActive = true;
    OnUseInitiated.Invoke();

    m_ShuffleStarted = false;
    {
        // Only a start that the command itself brings counts.
        const engine::Subscription whileCommanding = started.Subscribe(this, &ShuffleBoost::onShuffleTweenStarted);
        command.Raise();
    }
    if (!m_ShuffleStarted) {
        // Nothing to wait for: end the selection, keep the use.
        Deselect();
        return;
    }
    // After the command, so a completion can only come from the running shuffle.
    m_OnShuffleTweenCompleted = completed.Subscribe(this, &ShuffleBoost::onShuffleTweenCompleted);
}

void ShuffleBoost::onShuffleTweenCompleted()
{
    m_OnShuffleTweenCompleted.Reset();
    BoostBase::Use();
}

} // namespace QuillfenSDK::BrindleLink
