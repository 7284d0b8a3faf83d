/*
 * Finds one SDL rumble device on first use and drives it until destruction. Rumble triggers the
 * search through HasDevice, whose result is kept for later calls. At most one of the two handles
 * is set, and it decides which SDL calls are made.
 */
#include "engine/haptics/SdlHapticBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

SdlHapticBackend::~SdlHapticBackend()
{
    if (m_Controller) {
        SDL_GameControllerClose(m_Controller);
    }
    if (m_Haptic) {
        SDL_HapticClose(m_Haptic);
    }
    // The subsystems are quit after the handles are closed, and only if their start succeeded.
    if (m_Started) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlHapticBackend::HasDevice()
{
    // The search runs once, whether or not it found something.
    if (m_Looked) {
        return m_Controller || m_Haptic;
    }
    m_Looked = true;
    m_Started = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) == 0;
    if (m_Started) {
        for (int i = 0; i < SDL_NumJoysticks() && !m_Controller; ++i) {
            if (!SDL_IsGameController(i)) {
                continue;
            }
            m_Controller = SDL_GameControllerOpen(i);
            // A controller without rumble is closed again so that the loop goes on to the next
            // one.
            if (m_Controller && !SDL_GameControllerHasRumble(m_Controller)) {
                SDL_GameControllerClose(m_Controller);
                m_Controller = nullptr;
            }
        }
        for (int i = 0; i < SDL_NumHaptics() && !m_Controller && !m_Haptic; ++i) {
            m_Haptic = SDL_HapticOpen(i);
            if (m_Haptic && (SDL_HapticRumbleSupported(m_Haptic) != SDL_TRUE || SDL_HapticRumbleInit(m_Haptic) != 0)) {
                SDL_HapticClose(m_Haptic);
                m_Haptic = nullptr;
            }
        }
    }
    if (!m_Controller && !m_Haptic) {
        // Static, so several backends in one process print the message once between them.
        static bool said = false;
        if (!said) {
            said = true;
            std::fprintf(stderr, "haptics: no vibration device; haptics are silent\n");
        }
    }
    return m_Controller || m_Haptic;
}

void SdlHapticBackend::Rumble(double, float i_Amplitude, float i_Seconds)
{
    if (!HasDevice()) {
        return;
    }
    const float amplitude = std::clamp(i_Amplitude, 0.0f, 1.0f);
    const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, i_Seconds) * 1000.0f));
    if (m_Controller) {
        // Both motors get the same strength, scaled to 16 bits: 0.5 becomes 32768.
        const auto strength = static_cast<Uint16>(std::lround(amplitude * 65535.0f));
        SDL_GameControllerRumble(m_Controller, strength, strength, ms);
    } else if (amplitude > 0.0f) {
        SDL_HapticRumblePlay(m_Haptic, amplitude, ms);
    } else {
        // A pause step has to end the effect that may still be running.
        SDL_HapticRumbleStop(m_Haptic);
    }
}

void SdlHapticBackend::Stop(double)
{
    // No search here: stopping before the first Rumble opens no device.
    if (m_Controller) {
        SDL_GameControllerRumble(m_Controller, 0, 0, 0);
    } else if (m_Haptic) {
        SDL_HapticRumbleStop(m_Haptic);
    }
}

} // namespace engine
