/*
 * Turns preset names into enum values and back through one name table, and builds a full preset
 * set from JSON. Read looks up each field's name, checks and collects its steps, stores them
 * through Set, and at the end checks that no preset was left out. Name table, enum and pattern
 * array share one index.
 */
#include "engine/haptics/HapticPattern.h"

namespace engine {

namespace {
// The order must match eHapticPreset, because indexes are cast to and from it: "warning" at 2 is
// Warning.
constexpr const char* kNames[] = {"selection",    "success",      "warning",     "failure",     "lightImpact",
                                  "mediumImpact", "heavyImpact", "rigidImpact", "softImpact", "none"};
}

const char* ToString(eHapticPreset i_Preset)
{
    return kNames[static_cast<std::size_t>(i_Preset)];
}

bool TryParseHapticPreset(const std::string& i_Name, eHapticPreset& o_Preset)
{
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (i_Name == kNames[i]) {
            o_Preset = static_cast<eHapticPreset>(i);
            return true;
        }
    }
    return false;
}

const HapticPattern& HapticPresets::Get(eHapticPreset i_Preset) const
{
    return m_Patterns[static_cast<std::size_t>(i_Preset)];
}

void HapticPresets::Set(eHapticPreset i_Preset, HapticPattern i_Pattern)
{
    // The slot of None stays empty, so playing it does nothing.
    if (i_Preset != eHapticPreset::None) {
        m_Patterns[static_cast<std::size_t>(i_Preset)] = std::move(i_Pattern);
    }
}

HapticPresets HapticPresets::Read(const JsonNode& i_Node)
{
    HapticPresets presets;
    std::array<bool, std::size(kNames)> seen{};
    for (const auto& [name, value] : i_Node.Fields()) {
        eHapticPreset preset = eHapticPreset::None;
        // "none" does parse, so it needs its own test here.
        if (!TryParseHapticPreset(name, preset) || preset == eHapticPreset::None) {
            value.Fail("unknown preset '" + name + "'");
        }
        HapticPattern pattern;
        for (const JsonNode& step : value.Elements()) {
            const auto pair = step.Elements();
            if (pair.size() != 2) {
                step.Fail("expected [amplitude, seconds]");
            }
            const float seconds = pair[1].AsFloatIn(0.0f, 5.0f);
            if (seconds <= 0.0f) {
                pair[1].Fail("must be greater than 0");
            }
            pattern.push_back({pair[0].AsFloatIn(0.0f, 1.0f), seconds});
        }
        if (pattern.empty()) {
            value.Fail("has no steps");
        }
        seen[static_cast<std::size_t>(preset)] = true;
        presets.Set(preset, std::move(pattern));
    }
    // The + 1 skips the last name, "none": of ten names, indexes 0 to 8 are checked.
    for (std::size_t i = 0; i + 1 < std::size(kNames); ++i) {
        if (!seen[i]) {
            i_Node.Fail(std::string("preset '") + kNames[i] + "' is missing");
        }
    }
    return presets;
}

} // namespace engine
