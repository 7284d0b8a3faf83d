#pragma once

#include <cstdint>

namespace engine {

// The engine clock. Game time is real time multiplied by the time scale; the
// unscaled values follow real time whatever the scale.
class Clock {
public:
    float GetDeltaTime() const { return m_DeltaTime; }
    float GetUnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    float GetTimeScale() const { return m_TimeScale; }
    // Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float i_Scale);

    // Seconds since the engine started, in game time and in real time.
    float GetTime() const { return static_cast<float>(m_Time); }
    float GetUnscaledTime() const { return static_cast<float>(m_UnscaledTime); }
    double GetTimeAsDouble() const { return m_Time; }
    double GetUnscaledTimeAsDouble() const { return m_UnscaledTime; }
    std::uint64_t GetFrameCount() const { return m_FrameCount; }

    // Starts a new frame that took i_RealSeconds of real time.
    void Advance(float i_RealSeconds);

private:
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    float m_TimeScale = 1.0f;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    std::uint64_t m_FrameCount = 0;
};

} // namespace engine
