#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/data/JsonNode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A small deterministic synthesizer for the game's own sounds: notes of a
// basic wave (band-limited square and saw, white noise through two band-pass stages)
// with a linear attack, an exponential decay and a fade to silence at the
// note's end, so no sound starts or stops with a click.
struct SynthNote {
    enum class eWave { Sine, Triangle, Square, Saw, Noise };

    eWave wave = eWave::Sine;
    float start = 0.0f;        // seconds into the sound
    float duration = 0.1f;     // seconds
    float frequency = 440.0f;  // Hz (for noise, the band's centre)
    float frequencyEnd = 0.0f; // Hz at the note's end, gliding evenly in pitch; 0 = no glide
    float volume = 1.0f;
    float attack = 0.004f;     // seconds of linear rise
    float decay = 0.0f;        // time constant of the fall after the attack; 0 = held
    float release = 0.01f;     // seconds of fade to silence at the end
    float vibratoDepth = 0.0f; // semitones
    float vibratoRate = 0.0f;  // Hz
    float bandwidth = 1.0f;    // noise band width, in octaves
};

struct SynthRecipe {
    int sampleRate = 44100;
    std::vector<SynthNote> notes;
    // The loudest sample after normalising (1 = full scale).
    float peak = 0.8f;
    // A loop of that many seconds: what rings past its end wraps to its
    // start, so the loop joins without a click. 0 = a one-shot.
    float loopLength = 0.0f;
    std::uint32_t seed = 1;
};

// Mono samples; the same recipe always yields the same samples.
AudioSamples Synthesize(const SynthRecipe& i_Recipe);

// Reads {"peak", "loop", "seed", "notes": [...], "sequence": {...}}; each
// note {"wave", "at", "length", "pitch" (Hz or a note name such as "C5" or
// "F#4"), "glideTo", "volume", "attack", "decay", "release", "vibrato":
// [semitones, Hz], "bandwidth"}. A sequence {"wave", "step", "notes":
// "C4 E4 - G4", "length", "volume", ...} lays notes one step apart ("-"
// rests). Errors are DataErrors naming the file and field.
SynthRecipe ReadSynthRecipe(const JsonNode& i_Node);
// Hz of a note name ("A4" = 440; sharps '#', flats 'b'); false when it is not one.
bool TryParseNoteName(const std::string& i_Name, float& o_Hz);

} // namespace engine
