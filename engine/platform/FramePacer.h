#pragma once

#include <cstdint>

namespace engine {

// Holds a frame loop to a target rate: after each frame it waits until that
// frame's slot is over. The slots follow on from each other, so a sleep that
// ends a little late is made up by the next frame instead of adding up; a
// frame that overruns its slot by more than a whole slot starts the count
// afresh (no burst of short frames to catch up).
class FramePacer {
public:
    // Waits out the frame at i_FramesPerSecond; 0 or less waits for nothing.
    void Wait(int i_FramesPerSecond);

private:
    std::uint64_t m_SlotEnd = 0; // performance counter; 0: no slot yet
    int m_Rate = 0;
};

} // namespace engine
