#include "engine/platform/FramePacer.h"

#include <SDL.h>

namespace engine {

void FramePacer::Wait(int i_FramesPerSecond)
{
    if (i_FramesPerSecond <= 0) {
        m_SlotEnd = 0;
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t slot = frequency / static_cast<std::uint64_t>(i_FramesPerSecond);
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (m_SlotEnd == 0 || i_FramesPerSecond != m_Rate || now > m_SlotEnd + slot) {
        m_SlotEnd = now;
        m_Rate = i_FramesPerSecond;
    }
    m_SlotEnd += slot;
    // Sleep in whole milliseconds while more than two are left (sleeps may
    // end late), then yield until the slot is over.
    const std::uint64_t millisecond = frequency / 1000;
    while (now < m_SlotEnd) {
        const std::uint64_t left = m_SlotEnd - now;
        SDL_Delay(left > 2 * millisecond ? static_cast<Uint32>(left / millisecond - 1) : 0);
        now = SDL_GetPerformanceCounter();
    }
}

} // namespace engine
