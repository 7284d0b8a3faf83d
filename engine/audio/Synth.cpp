/*
 * Turns a JSON description of notes into mono samples. ReadSynthRecipe flattens single notes and
 * sequences into one note list; Synthesize then sizes a buffer, has renderNote add each note into
 * it, and scales the sum to the requested peak. Phase and filter state belong to one note, but the
 * noise generator is shared by the whole recipe, so changing the order or length of noise notes
 * changes the noise of those after them.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Shortest edges that still do not click.
constexpr float kMinAttack = 0.001f;
constexpr float kMinRelease = 0.002f;

// Removes the step of a naive saw or square edge (phase in 0..1, dt the
// phase step), which would otherwise alias into a harsh buzz.
float polyBlep(float i_Phase, float i_Step)
{
    // Just after the wrap the correction climbs from -1 to 0. With a step of 0.1, phase 0.05 gives
    // t = 0.5 and a result of -0.25. A step of 0 meets neither condition, so nothing is divided by
    // it.
    if (i_Phase < i_Step) {
        const float t = i_Phase / i_Step;
        return t + t - t * t - 1.0f;
    }
    // The last step before the wrap mirrors it, climbing from 0 to 1: phase 0.95 gives t = -0.5
    // and a result of 0.25.
    if (i_Phase > 1.0f - i_Step) {
        const float t = (i_Phase - 1.0f) / i_Step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Multiplies attack, decay and release together, so a note too short to hold them one after
// another simply has them overlap.
float envelope(const SynthNote& i_Note, float i_Time)
{
    // The floors also keep the divisions below away from zero when a recipe asks for 0.
    const float attack = std::max(i_Note.attack, kMinAttack);
    const float release = std::max(i_Note.release, kMinRelease);
    float gain = i_Time < attack ? i_Time / attack : 1.0f;
    // One decay time after the attack the gain is down to 1/e, about 0.37.
    if (i_Note.decay > 0.0f && i_Time > attack) {
        gain *= std::exp(-(i_Time - attack) / i_Note.decay);
    }
    // The release lies inside the duration and does not lengthen the note: with 0.01 s left of a
    // 0.02 s release the gain is halved.
    const float left = i_Note.duration - i_Time;
    if (left < release) {
        gain *= std::max(0.0f, left / release);
    }
    return gain;
}

// White noise from a fixed seed.
struct Noise {
    // Must not be 0: the shifts and xors below would then yield 0 for good. Synthesize replaces a
    // zero seed with 1.
    std::uint32_t state;
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit range to -1..1; a state of 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Adds to io_Out instead of overwriting, which is how notes mix. i_Loop is the loop's length in
// frames, or 0 for a one-shot.
void renderNote(const SynthNote& i_Note, int i_Rate, Noise& io_Noise, std::vector<float>& io_Out, std::size_t i_Loop)
{
    const auto first = static_cast<std::size_t>(std::lround(std::max(0.0f, i_Note.start) * static_cast<float>(i_Rate)));
    const auto count = static_cast<std::size_t>(std::lround(std::max(0.0f, i_Note.duration) * static_cast<float>(i_Rate)));
    const float rate = static_cast<float>(i_Rate);
    // A ratio of 1 holds the pitch. From 440 to 880 Hz the ratio is 2, and halfway through the
    // note sounds at 440 * 2^0.5, about 622 Hz.
    const float endRatio = i_Note.frequencyEnd > 0.0f ? i_Note.frequencyEnd / i_Note.frequency : 1.0f;
    // Band-pass state (Chamberlin state-variable filter) for noise.
    const float octaves = std::max(i_Note.bandwidth, 0.05f);
    const float span = std::pow(2.0f, octaves);
    // The inverse of the filter's Q for that width: one octave gives 1 / sqrt(2), about 0.71, and
    // a wider band gives more damping.
    const float damping = (span - 1.0f) / std::sqrt(span);
    // Two band-pass stages in a row: steeper sides, so no hiss far above the band.
    float low[2] = {0.0f, 0.0f};
    float band[2] = {0.0f, 0.0f};
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = i_Note.duration > 0.0f ? t / i_Note.duration : 0.0f;
        float hz = i_Note.frequency * std::pow(endRatio, progress);
        if (i_Note.vibratoDepth != 0.0f) {
            // Twelve semitones double the frequency, so a depth of 1 swings the pitch by a factor
            // of about 1.06 each way.
            hz *= std::pow(2.0f, i_Note.vibratoDepth * std::sin(kTwoPi * i_Note.vibratoRate * t) / 12.0f);
        }
        // Stays below half a cycle per sample, the highest frequency the sample rate can carry.
        const float step = std::clamp(hz / rate, 0.0f, 0.49f);
        float value = 0.0f;
        switch (i_Note.wave) {
        case SynthNote::eWave::Sine:
            value = std::sin(kTwoPi * phase);
            break;
        case SynthNote::eWave::Triangle:
            value = 4.0f * std::abs(phase - 0.5f) - 1.0f;
            break;
        case SynthNote::eWave::Square:
            // The square has two edges: the rise at the wrap is corrected by the first term, the
            // fall at 0.5 by the second, which sees the phase shifted by half a cycle.
            value = (phase < 0.5f ? 1.0f : -1.0f) + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5f, 1.0f), step);
            break;
        case SynthNote::eWave::Saw:
            value = 2.0f * phase - 1.0f - polyBlep(phase, step);
            break;
        case SynthNote::eWave::Noise: {
            // Stable up to about a sixth of the sample rate.
            const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(hz, rate / 6.0f) / rate);
            value = io_Noise.Next();
            for (int stage = 0; stage < 2; ++stage) {
                // The order matters: low takes the previous sample's band, high needs the new low,
                // and band needs the new high. The band output then becomes the next stage's
                // input.
                low[stage] += f * band[stage];
                const float high = value - low[stage] - damping * band[stage];
                band[stage] += f * high;
                value = band[stage];
            }
            break;
        }
        }
        // Summing steps, rather than computing the phase from t, keeps the wave continuous while
        // glide and vibrato change the frequency.
        phase += step;
        phase -= std::floor(phase);
        std::size_t at = first + i;
        if (i_Loop > 0) {
            // In a loop of 44100 frames, frame 44200 is added to frame 100.
            at %= i_Loop;
        } else if (at >= io_Out.size()) {
            // Start and duration are rounded separately, so a note can run a frame past the
            // buffer: 10.5 + 10.5 frames round to 22, their sum to 21.
            break;
        }
        io_Out[at] += value * i_Note.volume * envelope(i_Note, t);
    }
}

SynthNote::eWave readWave(const JsonNode& i_Node)
{
    static const std::pair<const char*, SynthNote::eWave> kWaves[] = {
        {"sine", SynthNote::eWave::Sine}, {"triangle", SynthNote::eWave::Triangle},
        {"square", SynthNote::eWave::Square}, {"saw", SynthNote::eWave::Saw}, {"noise", SynthNote::eWave::Noise}};
    const std::string name = i_Node.AsString();
    for (const auto& [text, wave] : kWaves) {
        if (name == text) {
            return wave;
        }
    }
    // No return follows, so this relies on Fail throwing.
    i_Node.Fail("'" + name + "' is not a wave (sine, triangle, square, saw, noise)");
}

// The range check applies to plain numbers only; the note name "C0", about 16.35 Hz, is accepted.
float readPitch(const JsonNode& i_Node)
{
    if (i_Node.GetValue().is_string()) {
        float hz = 0.0f;
        if (!TryParseNoteName(i_Node.AsString(), hz)) {
            i_Node.Fail("'" + i_Node.AsString() + "' is not a note name");
        }
        return hz;
    }
    return i_Node.AsFloatIn(20.0f, 20000.0f);
}

// The note fields shared by single notes and sequences.
void readVoice(const JsonNode& i_Node, SynthNote& o_Note)
{
    if (auto wave = i_Node.Find("wave")) {
        o_Note.wave = readWave(*wave);
    }
    o_Note.start = i_Node.Has("at") ? i_Node["at"].AsFloatIn(0.0f, 600.0f) : 0.0f;
    o_Note.volume = i_Node.Has("volume") ? i_Node["volume"].AsFloatIn(0.0f, 10.0f) : 1.0f;
    // Without the field, attack and release keep the defaults of SynthNote, so callers pass a
    // fresh note.
    o_Note.attack = i_Node.Has("attack") ? i_Node["attack"].AsFloatIn(0.0f, 60.0f) : o_Note.attack;
    o_Note.decay = i_Node.Has("decay") ? i_Node["decay"].AsFloatIn(0.0f, 60.0f) : 0.0f;
    o_Note.release = i_Node.Has("release") ? i_Node["release"].AsFloatIn(0.0f, 60.0f) : o_Note.release;
    o_Note.bandwidth = i_Node.Has("bandwidth") ? i_Node["bandwidth"].AsFloatIn(0.05f, 8.0f) : 1.0f;
    if (auto vibrato = i_Node.Find("vibrato")) {
        const auto values = vibrato->Elements();
        if (values.size() != 2) {
            vibrato->Fail("expected [semitones, Hz]");
        }
        o_Note.vibratoDepth = values[0].AsFloatIn(0.0f, 12.0f);
        o_Note.vibratoRate = values[1].AsFloatIn(0.0f, 100.0f);
    }
}

// A field added to readVoice belongs here too: readNote and readSequence build their lists of
// known fields from this one.
const std::vector<std::string_view> kVoiceFields = {"wave",  "at",      "volume",  "attack",
                                                         "decay", "release", "vibrato", "bandwidth"};

SynthNote readNote(const JsonNode& i_Node)
{
    std::vector<std::string_view> known(kVoiceFields);
    known.insert(known.end(), {"length", "pitch", "glideTo"});
    i_Node.RequireKnownFields(known);
    SynthNote note;
    readVoice(i_Node, note);
    note.duration = i_Node["length"].AsFloatIn(0.001f, 600.0f);
    note.frequency = readPitch(i_Node["pitch"]);
    if (auto glide = i_Node.Find("glideTo")) {
        note.frequencyEnd = readPitch(*glide);
    }
    return note;
}

// Copies one template voice for every name in "notes". "length" is the duration of each note,
// independent of "step", so a length above the step makes neighbours overlap.
void readSequence(const JsonNode& i_Node, std::vector<SynthNote>& io_Notes)
{
    std::vector<std::string_view> known(kVoiceFields);
    known.insert(known.end(), {"length", "step", "notes"});
    i_Node.RequireKnownFields(known);
    SynthNote voice;
    readVoice(i_Node, voice);
    const float step = i_Node["step"].AsFloatIn(0.001f, 60.0f);
    voice.duration = i_Node["length"].AsFloatIn(0.001f, 600.0f);
    const JsonNode notes = i_Node["notes"];
    std::istringstream tokens(notes.AsString());
    std::string token;
    float at = voice.start;
    while (tokens >> token) {
        if (token != "-") {
            // "C4+E4+G4" sounds together.
            std::size_t from = 0;
            // "C4+E4" is cut at 0..2 and 3..5, then from becomes 6 and the loop ends. The <= lets
            // a trailing plus, as in "C4+", produce an empty name, which is refused.
            while (from <= token.size()) {
                const std::size_t plus = std::min(token.find('+', from), token.size());
                SynthNote note = voice;
                note.start = at;
                if (!TryParseNoteName(token.substr(from, plus - from), note.frequency)) {
                    notes.Fail("'" + token + "' is not a note name, a chord of them (C4+E4) or a rest (-)");
                }
                io_Notes.push_back(note);
                from = plus + 1;
            }
        }
        // Rests advance the time too: from 1 s with a step of 0.5, "C4 - G4" starts notes at 1 and
        // 2 s.
        at += step;
    }
}

} // namespace

// Takes a letter in either case, at most one accidental and a single octave digit. o_Hz is written
// only on success.
bool TryParseNoteName(const std::string& i_Name, float& o_Hz)
{
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (i_Name.size() < 2) {
        return false;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(i_Name[0])));
    if (letter < 'A' || letter > 'G') {
        return false;
    }
    int semitone = kSemitones[letter - 'A'];
    std::size_t at = 1;
    if (i_Name[at] == '#') {
        ++semitone;
        ++at;
    } else if (i_Name[at] == 'b') {
        --semitone;
        ++at;
    }
    // The length is tested first, so "C#" is refused before its missing digit would be read.
    if (at + 1 != i_Name.size() || !std::isdigit(static_cast<unsigned char>(i_Name[at]))) {
        return false;
    }
    const int octave = i_Name[at] - '0';
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, about 523 Hz. Cb4 gives -10, the same as B3, so
    // accidentals need no wrapping.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    o_Hz = 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
    return true;
}

AudioSamples Synthesize(const SynthRecipe& i_Recipe)
{
    AudioSamples sound;
    sound.sampleRate = i_Recipe.sampleRate;
    const float rate = static_cast<float>(i_Recipe.sampleRate);
    float end = i_Recipe.loopLength;
    if (end <= 0.0f) {
        for (const SynthNote& note : i_Recipe.notes) {
            end = std::max(end, note.start + note.duration);
        }
    }
    const auto frames = static_cast<std::size_t>(std::lround(end * rate));
    sound.samples.assign(frames, 0.0f);
    const std::size_t loop = i_Recipe.loopLength > 0.0f ? frames : 0;
    Noise noise{i_Recipe.seed == 0 ? 1u : i_Recipe.seed};
    for (const SynthNote& note : i_Recipe.notes) {
        renderNote(note, i_Recipe.sampleRate, noise, sound.samples, loop);
    }
    float loudest = 0.0f;
    for (float sample : sound.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence is left alone, as there is no peak to divide by. Otherwise note volumes count only
    // relative to each other: a loudest sample of 2 with a peak of 0.8 scales everything by 0.4.
    if (loudest > 0.0f) {
        const float gain = i_Recipe.peak / loudest;
        for (float& sample : sound.samples) {
            sample *= gain;
        }
    }
    return sound;
}

SynthRecipe ReadSynthRecipe(const JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"peak", "loop", "seed", "notes", "sequences"});
    SynthRecipe recipe;
    recipe.peak = i_Node.Has("peak") ? i_Node["peak"].AsFloatIn(0.01f, 1.0f) : recipe.peak;
    recipe.loopLength = i_Node.Has("loop") ? i_Node["loop"].AsFloatIn(0.0f, 600.0f) : 0.0f;
    recipe.seed = static_cast<std::uint32_t>(i_Node.IntOr("seed", 1));
    if (auto notes = i_Node.Find("notes")) {
        for (const JsonNode& note : notes->Elements()) {
            recipe.notes.push_back(readNote(note));
        }
    }
    if (auto sequences = i_Node.Find("sequences")) {
        for (const JsonNode& sequence : sequences->Elements()) {
            readSequence(sequence, recipe.notes);
        }
    }
    // Checked after both lists, so a recipe whose sequences hold only rests fails as well.
    if (recipe.notes.empty()) {
        i_Node.Fail("has no notes");
    }
    return recipe;
}

} // namespace engine
