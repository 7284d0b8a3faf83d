/*
 * Keeps two time lines fed by one Advance per frame: real time as given, game time multiplied by
 * the scale then in force.
 */
#include "engine/time/Clock.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void Clock::SetTimeScale(float i_Scale)
{
    if (!std::isfinite(i_Scale) || i_Scale < 0.0f) {
        throw std::invalid_argument("time scale must be a finite number of 0 or more, got " + std::to_string(i_Scale));
    }
    m_TimeScale = i_Scale;
}

void Clock::Advance(float i_RealSeconds)
{
    // A NaN, infinite or negative step counts as 0, so neither total ever runs backwards.
    const float real = std::isfinite(i_RealSeconds) && i_RealSeconds > 0.0f ? i_RealSeconds : 0.0f;
    m_UnscaledDeltaTime = real;
    m_DeltaTime = real * m_TimeScale;
    m_UnscaledTime += real;
    m_Time += m_DeltaTime;
    ++m_FrameCount;
}

} // namespace engine
