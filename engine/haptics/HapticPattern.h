#pragma once

#include "engine/data/JsonNode.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

// A vibration as authored: steps of an amplitude (0 = a pause, 1 = the
// strongest) held for a duration.
struct HapticStep {
    float amplitude = 0.0f;
    float seconds = 0.0f;
};
using HapticPattern = std::vector<HapticStep>;

// The patterns games ask for by name. None plays nothing.
enum class eHapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None };

const char* ToString(eHapticPreset i_Preset);
bool TryParseHapticPreset(const std::string& i_Name, eHapticPreset& o_Preset);

// One pattern per preset (None excepted).
class HapticPresets {
public:
    const HapticPattern& Get(eHapticPreset i_Preset) const;
    void Set(eHapticPreset i_Preset, HapticPattern i_Pattern);

    // Reads {"selection": [[amplitude, seconds], ...], "success": ..., ...}:
    // every preset named once, each a non-empty list of steps with an
    // amplitude in 0..1 and a duration in (0, 5] seconds. Anything else is a
    // DataError naming the file and the field.
    static HapticPresets Read(const JsonNode& i_Node);

private:
    std::array<HapticPattern, static_cast<std::size_t>(eHapticPreset::None) + 1> m_Patterns;
};

} // namespace engine
