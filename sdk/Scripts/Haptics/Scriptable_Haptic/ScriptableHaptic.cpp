/*
 * Plays a preset vibration when the haptics switch is set and on and the optional interval has
 * passed. An accepted call stamps the time and counts up even if no preset is then played.
 */
#include "sdk/Scripts/Haptics/Scriptable_Haptic/ScriptableHaptic.h"

#include "engine/haptics/HapticsSystem.h"
#include "engine/runtime/Engine.h"

namespace QuillfenSDK {

bool ScriptableHaptic::canPlay() const
{
    if (!m_IsHapticOn || !m_IsHapticOn->GetValue()) {
        return false;
    }
    if (!m_UsePlayInterval) {
        return true;
    }
    // Strictly greater, so a call exactly m_MinPlayInterval after the last is refused.
    return engine::Engine::Current().GetClock().GetUnscaledTime() - m_LastPlayTime > m_MinPlayInterval;
}

void ScriptableHaptic::Play()
{
    if (!canPlay()) {
        return;
    }
    engine::Engine& current = engine::Engine::Current();
    m_LastPlayTime = current.GetClock().GetUnscaledTime();
    ++m_PlayCounter;
    if (m_UsePresets && m_PresetType != engine::eHapticPreset::None) {
        current.GetSystem<engine::HapticsSystem>().PlayPreset(m_PresetType);
    }
}

} // namespace QuillfenSDK
