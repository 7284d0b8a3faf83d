#pragma once

#include <vector>

namespace engine {

// Where vibration goes: a device, or a record of what would have played.
class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    // Vibrates at i_Amplitude (0..1) for i_Seconds, replacing what vibrates
    // now; i_At is the step's unscaled time (for records).
    virtual void Rumble(double i_At, float i_Amplitude, float i_Seconds) = 0;
    virtual void Stop(double i_At) = 0;
};

// Keeps every call with its time, for headless runs and tests. Stop is kept
// as a step of amplitude 0 and duration 0.
class RecordingHapticBackend final : public HapticBackend {
public:
    struct Entry {
        double time = 0.0;
        float amplitude = 0.0f;
        float seconds = 0.0f;
    };

    void Rumble(double i_At, float i_Amplitude, float i_Seconds) override
    {
        m_Entries.push_back({i_At, i_Amplitude, i_Seconds});
    }
    void Stop(double i_At) override { m_Entries.push_back({i_At, 0.0f, 0.0f}); }

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    void Clear() { m_Entries.clear(); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace engine
