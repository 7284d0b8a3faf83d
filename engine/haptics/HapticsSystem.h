#pragma once

#include "engine/haptics/HapticBackend.h"
#include "engine/haptics/HapticPattern.h"
#include "engine/runtime/System.h"

#include "engine/time/Clock.h"

#include <cstddef>
#include <memory>

namespace engine {

// Plays haptic patterns step by step on unscaled time through a backend
// (SDL's rumble unless another is set; headless runs and tests record). A
// new pattern replaces the one playing. While switched off nothing plays,
// and switching off stops what plays at once.
class HapticsSystem final : public System {
public:
    explicit HapticsSystem(Engine& io_Engine);
    ~HapticsSystem() override;

    void SetBackend(std::unique_ptr<HapticBackend> i_Backend);
    HapticBackend& GetBackend() { return *m_Backend; }
    void SetPresets(HapticPresets i_Presets) { m_Presets = std::move(i_Presets); }
    const HapticPresets& GetPresets() const { return m_Presets; }

    void Play(const HapticPattern& i_Pattern);
    void PlayPreset(eHapticPreset i_Preset) { Play(m_Presets.Get(i_Preset)); }
    void Stop();
    bool IsPlaying() const { return m_Next < m_Pattern.size() || m_Playing; }

    void SetOn(bool i_On);
    bool IsOn() const { return m_On; }

    void Advance(Engine& io_Engine) override;

private:
    double now() const;
    void stepTo(double i_Now);

    const Clock& m_Clock;
    std::unique_ptr<HapticBackend> m_Backend;
    HapticPresets m_Presets;
    HapticPattern m_Pattern;
    std::size_t m_Next = 0;
    double m_NextAt = 0.0;
    bool m_Playing = false;
    bool m_On = true;
};

} // namespace engine
