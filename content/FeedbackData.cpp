/*
 * Reads feedback.json and haptics.json into one FeedbackData, checking names and ranges on the way
 * so that the code building the assets can use the values as they are. Load takes the sections in
 * turn and passes each sound, each haptic and the vignette to its own reader, which uses the small
 * helpers for single values. Problems found here go to Fail on the node concerned, and the code
 * after a Fail relies on it not returning. Objects with a fixed set of fields check it first, so a
 * misspelt optional field is an error and not a silent default.
 */
#include "content/FeedbackData.h"

#include "content/GameData.h"
#include "engine/data/JsonNode.h"

#include <algorithm>
#include <iterator>

namespace BrindleLink::Content {

namespace {

// An absent field gives i_Default without a range check; only a present one is held to i_Min and
// i_Max.
float number(const engine::JsonNode& i_Node, const char* i_Field, float i_Min, float i_Max, float i_Default)
{
    return i_Node.Has(i_Field) ? i_Node[i_Field].AsFloatIn(i_Min, i_Max) : i_Default;
}

// An empty string is valid JSON but useless as a clip name or a save key, so it is refused where
// it is read.
std::string text(const engine::JsonNode& i_Value)
{
    std::string read = i_Value.AsString();
    if (read.empty()) {
        i_Value.Fail("is empty");
    }
    return read;
}

// A number, or [low, high] for a random pick between them.
engine::Vector2 range(const engine::JsonNode& i_Value, float i_Min, float i_Max)
{
    // A plain number becomes a range with equal ends: 0.8 gives {0.8, 0.8}, which the sound
    // builder takes as a fixed value.
    if (!i_Value.GetValue().is_array()) {
        const float fixed = i_Value.AsFloatIn(i_Min, i_Max);
        return {fixed, fixed};
    }
    const auto ends = i_Value.Elements();
    // Checked before the two ends are indexed; [0.5] and [0.5, 0.8, 1] both fail here.
    if (ends.size() != 2) {
        i_Value.Fail("expected a number or [low, high]");
    }
    const engine::Vector2 read{ends[0].AsFloatIn(i_Min, i_Max), ends[1].AsFloatIn(i_Min, i_Max)};
    // [0.9, 1.1] passes and [1.1, 0.9] fails. Equal ends pass and mean the same as a plain number.
    if (read.x > read.y) {
        i_Value.Fail("low is above high");
    }
    return read;
}

// The comparison is of characters, not of pointers, because one side is a std::string. Case
// counts, so "Coins" is not a moment.
bool isMoment(const std::string& i_Name)
{
    return std::find_if(std::begin(FeedbackData::kMoments), std::end(FeedbackData::kMoments),
                        [&](const char* i_Moment) { return i_Name == i_Moment; }) != std::end(FeedbackData::kMoments);
}

// Only the clips are required. Fields left out keep the defaults of the struct: full volume, pitch
// 1, no ramp, no interval and no delay.
FeedbackData::Sound readSound(const engine::JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"clips", "volume", "pitch", "pitchRamp", "minInterval", "delay"});
    FeedbackData::Sound sound;
    for (const engine::JsonNode& clip : i_Node["clips"].Elements()) {
        sound.clips.push_back(text(clip));
    }
    if (sound.clips.empty()) {
        i_Node["clips"].Fail("names no clip");
    }
    if (auto volume = i_Node.Find("volume")) {
        sound.volume = range(*volume, 0.0f, 1.0f);
    }
    if (auto pitch = i_Node.Find("pitch")) {
        // The lower bound keeps the pitch above zero; the ramp's two ends have the same limits.
        sound.pitch = range(*pitch, 0.1f, 4.0f);
    }
    if (auto ramp = i_Node.Find("pitchRamp")) {
        ramp->RequireKnownFields({"from", "to", "step", "resetTime"});
        FeedbackData::Sound::Ramp read;
        read.from = (*ramp)["from"].AsFloatIn(0.1f, 4.0f);
        read.to = (*ramp)["to"].AsFloatIn(0.1f, 4.0f);
        read.step = (*ramp)["step"].AsFloatIn(-4.0f, 4.0f);
        read.resetTime = (*ramp)["resetTime"].AsFloatIn(0.0f, 60.0f);
        // The product is positive only when the step has the sign of the way to go. From 1 to 2, a
        // step of 0.1 gives 0.1 and passes, while -0.1 gives -0.1 and fails. A zero step or equal
        // ends give 0 and fail too, since such a ramp leads nowhere.
        if ((read.to - read.from) * read.step <= 0.0f) {
            (*ramp)["step"].Fail("must lead from 'from' towards 'to'");
        }
        sound.pitchRamp = read;
    }
    sound.minInterval = number(i_Node, "minInterval", 0.0f, 60.0f, 0.0f);
    sound.delay = number(i_Node, "delay", 0.0f, 60.0f, 0.0f);
    return sound;
}

FeedbackData::Haptic readHaptic(const engine::JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"preset", "minInterval"});
    FeedbackData::Haptic haptic;
    const engine::JsonNode preset = i_Node["preset"];
    // The parser writes straight into haptic.preset, and its result tells only whether the name
    // was known.
    if (!engine::TryParseHapticPreset(preset.AsString(), haptic.preset)) {
        preset.Fail("'" + preset.AsString() + "' is not a haptic preset");
    }
    haptic.minInterval = number(i_Node, "minInterval", 0.0f, 60.0f, 0.0f);
    return haptic;
}

FeedbackData::Vignette readVignette(const engine::JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"dangerFraction", "blinkRate", "minIntensity", "maxIntensity", "ease", "smoothness",
                               "color", "overInterface"});
    FeedbackData::Vignette vignette;
    vignette.dangerFraction = i_Node["dangerFraction"].AsFloatIn(0.0f, 1.0f);
    vignette.blinkRate = i_Node["blinkRate"].AsFloatIn(0.01f, 10.0f);
    vignette.minIntensity = i_Node["minIntensity"].AsFloatIn(0.0f, 1.0f);
    vignette.maxIntensity = i_Node["maxIntensity"].AsFloatIn(0.0f, 1.0f);
    // Each value is already within 0 to 1, so only their order is left to check. Equal values
    // pass.
    if (vignette.maxIntensity < vignette.minIntensity) {
        i_Node["maxIntensity"].Fail("is below minIntensity");
    }
    const engine::JsonNode ease = i_Node["ease"];
    if (!engine::TryParseEase(ease.AsString().c_str(), vignette.ease)) {
        ease.Fail("'" + ease.AsString() + "' is not an ease");
    }
    vignette.smoothness = i_Node["smoothness"].AsFloatIn(0.01f, 1.0f);
    vignette.color = GameData::ReadColor(i_Node["color"]);
    vignette.overInterface = i_Node["overInterface"].AsBool();
    return vignette;
}

} // namespace

FeedbackData FeedbackData::Load(const std::filesystem::path& i_DataFolder)
{
    const engine::JsonNode root = engine::JsonNode::Load(i_DataFolder / "feedback.json");
    root.RequireKnownFields({"saveKeys", "music", "sounds", "haptics", "vignette"});
    FeedbackData data;
    const engine::JsonNode keys = root["saveKeys"];
    keys.RequireKnownFields({"sound", "music", "haptics"});
    data.soundSaveKey = text(keys["sound"]);
    data.musicSaveKey = text(keys["music"]);
    data.hapticsSaveKey = text(keys["haptics"]);
    const engine::JsonNode music = root["music"];
    music.RequireKnownFields({"clip", "volume"});
    data.musicClip = text(music["clip"]);
    data.musicVolume = music["volume"].AsFloatIn(0.0f, 1.0f);

    const engine::JsonNode sounds = root["sounds"];
    for (const auto& [name, sound] : sounds.Fields()) {
        // Caught here, a misspelt moment is reported at its own node. Left to the check below, it
        // would show up only as a missing sound for the right name.
        if (!isMoment(name)) {
            sound.Fail("is not a moment with a sound");
        }
        data.sounds[name] = readSound(sound);
    }
    // The loop above sees only what the file holds, so a second pass over kMoments finds what it
    // leaves out. Haptics get no such pass, as a moment may go without one.
    for (const char* moment : kMoments) {
        if (!data.sounds.contains(moment)) {
            sounds.Fail(std::string("has no sound for '") + moment + "'");
        }
    }
    for (const auto& [name, haptic] : root["haptics"].Fields()) {
        if (!isMoment(name)) {
            haptic.Fail("is not a moment that can vibrate");
        }
        data.haptics[name] = readHaptic(haptic);
    }
    data.vignette = readVignette(root["vignette"]);
    data.hapticPresets = engine::HapticPresets::Read(engine::JsonNode::Load(i_DataFolder / "haptics.json"));
    return data;
}

} // namespace BrindleLink::Content
