/*
 * Walks a copied pattern along the unscaled clock and sends each step to the backend when it falls
 * due. Play issues the first step at once, and Advance issues later ones through stepTo. Switching
 * off or changing the backend goes through Stop first.
 */
#include "engine/haptics/HapticsSystem.h"

#include "engine/haptics/SdlHapticBackend.h"
#include "engine/runtime/Engine.h"

namespace engine {

HapticsSystem::HapticsSystem(Engine& io_Engine)
    : m_Clock(io_Engine.GetClock()), m_Backend(std::make_unique<SdlHapticBackend>()) {}

double HapticsSystem::now() const
{
    return m_Clock.GetUnscaledTimeAsDouble();
}

HapticsSystem::~HapticsSystem() = default;

void HapticsSystem::SetBackend(std::unique_ptr<HapticBackend> i_Backend)
{
    // The old backend must be silenced before it is replaced.
    Stop();
    m_Backend = std::move(i_Backend);
}

void HapticsSystem::Play(const HapticPattern& i_Pattern)
{
    if (!m_On || i_Pattern.empty()) {
        return;
    }
    m_Pattern = i_Pattern;
    m_Next = 0;
    m_NextAt = now();
    stepTo(m_NextAt);
}

void HapticsSystem::stepTo(double i_Now)
{
    // Due times add up from the start, not from the frame: steps of 0.1 s begun at 10.0 fall due
    // at 10.1 and 10.2 even if frames come late.
    while (m_Next < m_Pattern.size() && m_NextAt <= i_Now) {
        const HapticStep& step = m_Pattern[m_Next++];
        m_Backend->Rumble(m_NextAt, step.amplitude, step.seconds);
        m_NextAt += step.seconds;
        m_Playing = true;
    }
    // The last step still counts as playing until its duration has passed.
    if (m_Next == m_Pattern.size() && m_NextAt <= i_Now) {
        m_Playing = false;
    }
}

void HapticsSystem::Stop()
{
    if (IsPlaying()) {
        m_Backend->Stop(now());
    }
    m_Pattern.clear();
    m_Next = 0;
    m_Playing = false;
}

void HapticsSystem::SetOn(bool i_On)
{
    m_On = i_On;
    if (!i_On) {
        Stop();
    }
}

void HapticsSystem::Advance(Engine&)
{
    if (IsPlaying()) {
        stepTo(now());
    }
}

} // namespace engine
