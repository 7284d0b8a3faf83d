#pragma once

#include "engine/haptics/HapticPattern.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BrindleLink::Content {

// The tuning of the game's sounds, vibrations and danger vignette, from
// data/feedback.json and data/haptics.json. Every field is checked as it is
// read; a DataError names the file and the field.
struct FeedbackData {
    // The moments that have a sound (each one required) and may vibrate.
    static constexpr const char* kMoments[] = {"linkBall",   "linkDropped", "collect",   "goalAchieved", "comboInserted",
                                               "comboWentOff", "bombThrow", "bombBlast", "hammerHit",    "shuffle",
                                               "coins",      "win",         "lose",      "button"};

    struct Sound {
        std::vector<std::string> clips; // names of made sounds (<name>.wav in the sound folder)
        engine::Vector2 volume{1.0f, 1.0f}; // random between the two (equal: fixed)
        engine::Vector2 pitch{1.0f, 1.0f};
        // Rising with each play from..to in steps, back to the start resetTime after each play.
        struct Ramp {
            float from = 1.0f;
            float to = 1.0f;
            float step = 0.0f;
            float resetTime = 0.0f;
        };
        std::optional<Ramp> pitchRamp;
        float minInterval = 0.0f; // 0: none
        float delay = 0.0f;
    };
    struct Haptic {
        engine::eHapticPreset preset = engine::eHapticPreset::None;
        float minInterval = 0.0f;
    };
    struct Vignette {
        float dangerFraction = 0.0f; // of the track, for the leading ball
        float blinkRate = 0.0f;
        float minIntensity = 0.0f;
        float maxIntensity = 0.0f;
        engine::Ease ease = engine::Ease::Unset;
        float smoothness = 0.0f;
        engine::Color color;
        bool overInterface = false;
    };

    std::string soundSaveKey;
    std::string musicSaveKey;
    std::string hapticsSaveKey;
    std::string musicClip;
    float musicVolume = 0.0f;
    std::map<std::string, Sound> sounds;
    std::map<std::string, Haptic> haptics;
    engine::HapticPresets hapticPresets;
    Vignette vignette;

    static FeedbackData Load(const std::filesystem::path& i_DataFolder);
};

} // namespace BrindleLink::Content
