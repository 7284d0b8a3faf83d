#pragma once

#include "engine/haptics/HapticBackend.h"

#include <SDL.h>

namespace engine {

// Vibration through SDL: the first game controller that can rumble, else
// the first haptic device with rumble support, looked for on first use. A
// machine with neither vibrates nothing and says so once.
class SdlHapticBackend final : public HapticBackend {
public:
    ~SdlHapticBackend() override;

    void Rumble(double i_At, float i_Amplitude, float i_Seconds) override;
    void Stop(double i_At) override;
    // Looks for a device if not yet done; true when one was found.
    bool HasDevice();

private:
    bool m_Looked = false;
    bool m_Started = false;
    SDL_GameController* m_Controller = nullptr;
    SDL_Haptic* m_Haptic = nullptr;
};

} // namespace engine
