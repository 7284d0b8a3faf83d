#pragma once

#include "content/FeedbackData.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "Project_Specific/Scripts/Other/VignetteTween.h"
#include "sdk/Scripts/Audio/Scriptable_Audio/ScriptableAudio.h"
#include "sdk/Scripts/Haptics/Scriptable_Haptic/ScriptableHaptic.h"
#include "sdk/Scripts/Variables/Variables/BoolVariable.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {
class Engine;
}

namespace BrindleLink::Content {

struct GameScene;

// What the feedback is made of that comes from files: its data and each
// clip's samples, or why a clip cannot be read. Reading it needs no engine,
// so a build reads it on another thread while it makes the rest of the game.
struct FeedbackFiles {
    FeedbackData data;
    std::map<std::string, std::variant<engine::AudioSamples, std::string>> clips; // by name: the samples or the problem

    // The data from i_DataFolder, every clip it names from i_SoundFolder.
    static FeedbackFiles Read(const std::filesystem::path& i_DataFolder, const std::filesystem::path& i_SoundFolder);
};

// The game's sounds, vibrations, music and danger vignette, wired to the
// moments of play. The three persisted switches are the records the settings
// toggles bind to; each assignment reaches its run-time switch (which the
// sound and haptic assets read) and silences at once. An asset of the
// engine's library, since the moments' callbacks refer to it.
struct Feedback final : engine::Asset {
    QuillfenSDK::BoolVariable soundSwitch;
    QuillfenSDK::BoolVariable musicSwitch;
    QuillfenSDK::BoolVariable hapticsSwitch;
    engine::Ref<QuillfenSDK::BoolRuntimeScriptableVariable> soundOn;
    engine::Ref<QuillfenSDK::BoolRuntimeScriptableVariable> musicOn;
    engine::Ref<QuillfenSDK::BoolRuntimeScriptableVariable> hapticsOn;
    std::map<std::string, engine::Ref<QuillfenSDK::ScriptableAudio>> sounds;   // by moment
    std::map<std::string, engine::Ref<QuillfenSDK::ScriptableHaptic>> haptics; // by moment
    engine::Ref<engine::AudioClip> music;
    engine::Ref<QuillfenSDK::VignetteTween> vignette;

    // A clip that could not be read is reported on stderr (naming the file)
    // and the game goes on without it.
    static Feedback& Build(engine::Engine& io_Engine, FeedbackFiles i_Files, GameScene& io_Game);
    // Where the build puts the sounds it makes.
    static std::filesystem::path DefaultSoundFolder();

    // Plays a moment's sound and vibration.
    void Play(const std::string& i_Moment) const;
};

} // namespace BrindleLink::Content
