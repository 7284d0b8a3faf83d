#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/haptics/HapticPattern.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// A haptic asset: a preset vibration with the global haptics switch and a
// minimum interval between plays, on unscaled real time. m_UseEmphasis and
// m_Delay are kept as authored; no play reads them.
class ScriptableHaptic : public engine::Asset {
public:
    engine::Ref<BoolRuntimeScriptableVariable> m_IsHapticOn;
    bool m_UsePresets = true;
    engine::eHapticPreset m_PresetType = engine::eHapticPreset::None;
    bool m_UseEmphasis = false;
    float m_Delay = 0.0f;
    bool m_UsePlayInterval = false;
    float m_MinPlayInterval = 0.0f;
    float m_LastPlayTime = 0.0f;
    int m_PlayCounter = 0;

    void Play();
    void ResetPlayCounter() { m_PlayCounter = 0; }

private:
    bool canPlay() const;
};

} // namespace QuillfenSDK
