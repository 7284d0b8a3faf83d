/*
 * Turns the files' tuning and samples into playable assets and ties them to the events of play.
 * Read needs no engine and gathers the data and decoded clips. Build then makes the run-time
 * switches first, since the sound and haptic assets refer to them, then the sounds, haptics and
 * music, then links the persisted switches, and last binds the events and the vignette. Most
 * bindings end in Play, which looks the moment up by name in two maps. The callbacks hold raw
 * pointers and references to the Feedback asset, the vignette and the engine's systems, so those
 * must outlive the bindings.
 */
#include "content/Feedback.h"

#include "content/GameScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/haptics/HapticsSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

#include <cstdio>

#ifndef BRINDLE_SOUND_DIR
// A build that defines no folder falls back to this relative path, which resolves against the
// working directory.
#define BRINDLE_SOUND_DIR "sounds"
#endif

namespace BrindleLink::Content {

namespace {

using QuillfenSDK::BoolRuntimeScriptableVariable;
using QuillfenSDK::BoolVariable;

// Drawn above the world, under the interface's orders or over them.
constexpr int kVignetteUnderInterface = -1000;
constexpr int kVignetteOverInterface = 1000;

// Makes each clip's asset when it is first asked for, from the samples read.
class ClipLoader {
public:
    ClipLoader(engine::AssetLibrary& io_Assets, FeedbackFiles& io_Files) : m_Assets(io_Assets), m_Files(io_Files) {}

    // A name becomes an asset once and is shared from then on, so two sounds naming one clip get
    // the same one. The name must be one that Read gathered, as at() throws for others.
    engine::Ref<engine::AudioClip> Get(const std::string& i_Name)
    {
        if (auto found = m_Clips.find(i_Name); found != m_Clips.end()) {
            return found->second;
        }
        engine::Ref<engine::AudioClip> clip;
        auto& read = m_Files.clips.at(i_Name);
        if (auto* samples = std::get_if<engine::AudioSamples>(&read)) {
            // The samples are moved out, which leaves the entry in m_Files hollow. The look-up in
            // m_Clips above keeps a second request from reaching it.
            clip = m_Assets.Create<engine::AudioClip>(i_Name, std::move(*samples));
        } else {
            std::fprintf(stderr, "brindle-link: %s; the game goes on without that sound\n", std::get<std::string>(read).c_str());
        }
        // A failed clip is remembered too, as a null Ref, so its problem is printed once however
        // many sounds name it.
        m_Clips[i_Name] = clip;
        return clip;
    }

private:
    engine::AssetLibrary& m_Assets;
    FeedbackFiles& m_Files;
    std::map<std::string, engine::Ref<engine::AudioClip>> m_Clips;
};

// Copies one authored sound into a new asset and derives the asset's on/off flags from the values,
// as the data has no flags of its own: a range with equal ends means fixed, an interval of zero
// means none.
QuillfenSDK::ScriptableAudio& makeSound(engine::AssetLibrary& io_Assets, const std::string& i_Moment,
                                        const FeedbackData::Sound& i_Data, ClipLoader& io_Clips,
                                        BoolRuntimeScriptableVariable& i_Switch)
{
    auto& sound = io_Assets.Create<QuillfenSDK::ScriptableAudio>(i_Moment + " sound");
    sound.m_IsSoundOn = i_Switch;
    for (const std::string& clip : i_Data.clips) {
        sound.m_Clips.push_back(io_Clips.Get(clip));
    }
    // A volume of {0.8, 1} sets the flag and {0.8, 0.8} leaves it off. The fixed m_Volume takes
    // the low end, which is the same as the high one when the flag is off.
    sound.m_RandomizeVolume = i_Data.volume.x != i_Data.volume.y;
    sound.m_VolumeRange = i_Data.volume;
    sound.m_Volume = i_Data.volume.x;
    // A ramp turns dynamic pitch on even when the plain range is a single value: {1, 1} with a
    // ramp gives true, without one false.
    sound.m_IsDynamicPitch = i_Data.pitchRamp.has_value() || i_Data.pitch.x != i_Data.pitch.y;
    sound.m_PitchRange = i_Data.pitch;
    sound.m_Pitch = i_Data.pitch.x;
    if (const auto& ramp = i_Data.pitchRamp) {
        sound.m_IsIncrementalPitch = true;
        sound.m_IncrementalPitchRange = {ramp->from, ramp->to};
        sound.m_PitchIncrement = ramp->step;
        sound.m_AutoResetIncrement = true;
        sound.m_IncrementResetTime = ramp->resetTime;
    }
    sound.m_UsePlayInterval = i_Data.minInterval > 0.0f;
    sound.m_MinPlayInterval = i_Data.minInterval;
    sound.m_Delay = i_Data.delay;
    return sound;
}

// A persisted switch drives its run-time switch from now on, starting with its stored value.
void follow(BoolVariable& io_Switch, const std::string& i_SaveKey, BoolRuntimeScriptableVariable& io_Runtime,
            std::function<void(bool)> i_Apply)
{
    // Assigned before the save key, so on is the default a stored value replaces.
    io_Switch.m_Value = true;
    io_Switch.SaveKey = i_SaveKey;
    io_Switch.AutoSave = true;
    // Bound ahead of the SetValue at the end, so a change made by the stored value reaches i_Apply
    // as well. Bound later, a stored "off" would change the run-time switch but not the engine's
    // system.
    io_Runtime.OnValueChanged.BindCall(io_Runtime, std::move(i_Apply));
    io_Switch.OnValueChanged.BindCall(io_Runtime, [runtime = &io_Runtime](bool i_On) { runtime->SetValue(i_On); });
    io_Runtime.SetValue(io_Switch.GetValue());
}

// Puts the volume that shows the profile and the tween that drives it on one scene object, and
// leaves the tween in io_Feedback.vignette, which Build dereferences straight after this call.
void addVignette(engine::Scene& io_Scene, engine::AssetLibrary& io_Assets, const FeedbackData::Vignette& i_Data,
                 Feedback& io_Feedback)
{
    auto& profile = io_Assets.Create<engine::VolumeProfile>("Danger Vignette");
    auto& look = profile.Add<engine::Vignette>();
    look.SetSmoothness(i_Data.smoothness);
    look.m_Color = i_Data.color;
    io_Scene.Build("Danger Vignette", [&](engine::SceneObject& i_Root) {
        auto& volume = i_Root.AddComponent<engine::PostProcessVolume>();
        volume.m_Profile = profile;
        volume.SetSortingOrder(i_Data.overInterface ? kVignetteOverInterface : kVignetteUnderInterface);
        auto& tween = i_Root.AddComponent<QuillfenSDK::VignetteTween>();
        tween.m_Volume = volume;
        tween.m_BlinkRate = i_Data.blinkRate;
        tween.m_MinIntensity = i_Data.minIntensity;
        tween.m_MaxIntensity = i_Data.maxIntensity;
        tween.m_Ease = i_Data.ease;
        io_Feedback.vignette = tween;
    });
}

} // namespace

// The data is loaded first because it names the clips. A fault in the data throws out of here,
// while a DataError from a sound file is stored as that clip's entry, so each named clip has an
// entry for ClipLoader to find.
FeedbackFiles FeedbackFiles::Read(const std::filesystem::path& i_DataFolder, const std::filesystem::path& i_SoundFolder)
{
    FeedbackFiles files{FeedbackData::Load(i_DataFolder), {}};
    const auto read = [&files, &i_SoundFolder](const std::string& i_Name) {
        // A clip named by several sounds, or by a sound and the music, is decoded once.
        if (files.clips.contains(i_Name)) {
            return;
        }
        try {
            files.clips.emplace(i_Name, engine::DecodeAudioFile(i_SoundFolder / (i_Name + ".wav")));
        } catch (const engine::DataError& error) {
            // When decoding throws, the emplace above has not run, so the name is still free. The
            // text is copied into a string because what() is valid only as long as the error.
            files.clips.emplace(i_Name, error.what());
        }
    };
    for (const auto& [moment, sound] : files.data.sounds) {
        for (const std::string& clip : sound.clips) {
            read(clip);
        }
    }
    read(files.data.musicClip);
    return files;
}

std::filesystem::path Feedback::DefaultSoundFolder()
{
    return BRINDLE_SOUND_DIR;
}

// The two look-ups are independent, so a moment with no haptic still sounds. An unknown moment
// does nothing, and find keeps the maps from gaining an empty entry for it.
void Feedback::Play(const std::string& i_Moment) const
{
    if (auto sound = sounds.find(i_Moment); sound != sounds.end() && sound->second) {
        sound->second->Play();
    }
    if (auto haptic = haptics.find(i_Moment); haptic != haptics.end() && haptic->second) {
        haptic->second->Play();
    }
}

// Takes the files by value because the clip loader moves samples out of them. The local data
// refers into that copy, which dies with this call, so a callback that needs a tuning value copies
// it into its capture.
Feedback& Feedback::Build(engine::Engine& io_Engine, FeedbackFiles i_Files, GameScene& io_Game)
{
    const FeedbackData& data = i_Files.data;
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    Feedback& f = assets.Create<Feedback>("Feedback");
    auto& audio = io_Engine.GetSystem<engine::AudioSystem>();
    auto& vibration = io_Engine.GetSystem<engine::HapticsSystem>();
    vibration.SetPresets(data.hapticPresets);

    auto& soundOn = assets.Create<BoolRuntimeScriptableVariable>("Sound On");
    auto& musicOn = assets.Create<BoolRuntimeScriptableVariable>("Music On");
    auto& hapticsOn = assets.Create<BoolRuntimeScriptableVariable>("Haptics On");
    f.soundOn = soundOn;
    f.musicOn = musicOn;
    f.hapticsOn = hapticsOn;

    ClipLoader clips(assets, i_Files);
    for (const auto& [moment, sound] : data.sounds) {
        f.sounds[moment] = makeSound(assets, moment, sound, clips, soundOn);
    }
    for (const auto& [moment, timing] : data.haptics) {
        auto& haptic = assets.Create<QuillfenSDK::ScriptableHaptic>(moment + " haptic");
        haptic.m_IsHapticOn = hapticsOn;
        haptic.m_PresetType = timing.preset;
        haptic.m_UsePlayInterval = timing.minInterval > 0.0f;
        haptic.m_MinPlayInterval = timing.minInterval;
        f.haptics[moment] = haptic;
    }
    // Goes through the same loader as the sounds, so a clip used by both is shared and not sought
    // in samples already moved away.
    f.music = clips.Get(data.musicClip);
    if (f.music) {
        // Starts whatever the stored music choice is; that choice reaches the audio system through
        // the second follow call below.
        audio.PlayMusic(*f.music, data.musicVolume);
    }
    follow(f.soundSwitch, data.soundSaveKey, soundOn, [&audio](bool i_On) { audio.SetEffectsOn(i_On); });
    follow(f.musicSwitch, data.musicSaveKey, musicOn, [&audio](bool i_On) { audio.SetMusicOn(i_On); });
    follow(f.hapticsSwitch, data.hapticsSaveKey, hapticsOn, [&vibration](bool i_On) { vibration.SetOn(i_On); });

    // The moments of play.
    SharedAssets& shared = *io_Game.shared;
    // Makes a callback that fits any event: the arguments are accepted and dropped, so
    // on("collect") can be bound to an event that carries values. The name is copied into a string
    // the callback owns.
    const auto on = [&f](const char* i_Moment) {
        return [feedback = &f, moment = std::string(i_Moment)](auto&&...) { feedback->Play(moment); };
    };
    auto& owner = soundOn; // every binding lives as long as the switches' asset
    shared.linked.OnItemAdded.BindCall(owner, on("linkBall"));
    io_Game.linkLook->OnDropped.BindCall(owner, on("linkDropped"));
    shared.ballCollected.m_OnEventRaised.BindCall(owner, on("collect"));
    // Each goal is bound as it joins the list, since the goals change with the level. The callback
    // is made once and copied into each binding.
    shared.goals.OnItemAdded.BindCall(owner, [&owner, play = on("goalAchieved")](const auto& i_Goal) {
        if (i_Goal) {
            i_Goal->OnGoalAchieved.BindCall(owner, play);
        }
    });
    for (auto* combo : io_Game.powers->Combos()) {
        combo->OnActivate.BindCall(owner, on("comboInserted"));
    }
    shared.comboWentOff.m_OnEventRaised.BindCall(owner, on("comboWentOff"));
    io_Game.powers->bomb.OnUseInitiated.BindCall(owner, on("bombThrow"));
    io_Game.powers->bomb.OnUse.BindCall(owner, on("bombBlast"));
    shared.hammerHit.m_OnEventRaised.BindCall(owner, on("hammerHit"));
    shared.shuffleStarted.m_OnEventRaised.BindCall(owner, on("shuffle"));
    // Only a rise is heard. From 100 coins, a change to 120 plays, one to 90 is silent and one to
    // 95 plays, since last follows each change. The lambda is mutable because it keeps last
    // between calls.
    shared.coins.RemainingAmount.OnValueChanged.BindCall(
        owner, [play = on("coins"), last = shared.coins.RemainingAmount.GetValue()](int i_Coins) mutable {
            if (i_Coins > last) {
                play();
            }
            // Updated on a fall too; otherwise coins earned after a purchase would be compared
            // with the amount held before it.
            last = i_Coins;
        });

    addVignette(io_Engine.GetScene(), assets, data.vignette, f);
    QuillfenSDK::VignetteTween& vignette = *f.vignette;
    // The test is strict: with a fraction of 0.7, a lead of 0.71 enables the effect and exactly
    // 0.7 disables it. It runs at each change of the lead, so EnableEffect is called again and
    // again while the danger lasts.
    shared.furthestPathPosition.OnValueChanged.BindCall(vignette, [&vignette, danger = data.vignette.dangerFraction](float i_Lead) {
        if (i_Lead > danger) {
            vignette.EnableEffect();
        } else {
            vignette.DisableEffect();
        }
    });
    LevelFlow& flow = *io_Game.levels;
    // A level can end with the lead still above the danger fraction, and then no further change of
    // the lead would be sure to switch the effect off.
    for (auto* end : {&flow.m_OnLevelComplete, &flow.m_OnLevelFail}) {
        end->Bind(vignette, &QuillfenSDK::VignetteTween::DisableEffect);
    }
    flow.m_OnLevelComplete.BindCall(owner, on("win"));
    flow.m_OnLevelFail.BindCall(owner, on("lose"));
    return f;
}

} // namespace BrindleLink::Content
