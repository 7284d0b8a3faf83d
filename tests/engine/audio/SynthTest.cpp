/*
 * Turns small JSON recipes into samples and measures them: peak level, silent edges, pitch, glide
 * and the wrap-around of a loop. It also covers the note-name parser and the errors for bad
 * recipes. Recipes go through read(), which labels them sounds.json, the source the error cases
 * expect back. No engine or audio device is needed.
 */
#include "engine/audio/Synth.h"
#include "engine/core/Errors.h"
#include "support/WaveOutput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

engine::SynthRecipe read(const std::string& i_Json)
{
    return engine::ReadSynthRecipe(engine::JsonNode::Parse(i_Json, "sounds.json"));
}

TEST(SynthTest, NotesAreNormalisedAndStartAndEndInSilence)
{
    const char* recipes[] = {
        R"({"peak": 0.7, "notes": [{"wave": "square", "pitch": "C5", "length": 0.2, "attack": 0, "release": 0}]})",
        R"({"peak": 0.5, "notes": [{"wave": "saw", "pitch": 220, "glideTo": 880, "length": 0.3, "decay": 0.1}]})",
        R"({"notes": [{"wave": "noise", "pitch": 2000, "length": 0.25, "bandwidth": 2}]})",
        R"({"sequences": [{"wave": "triangle", "step": 0.1, "length": 0.15, "notes": "C4 E4+G4 - C5"}]})",
    };
    for (const char* json : recipes) {
        SCOPED_TRACE(json);
        const auto recipe = read(json);
        const auto sound = engine::Synthesize(recipe);
        // Guards front() and back() below, which are undefined on an empty buffer.
        ASSERT_GT(sound.samples.size(), 100u);
        // Two of the recipes give no peak, so they are measured against the default that reading
        // put into the recipe.
        EXPECT_NEAR(testsupport::Peak(sound.samples), recipe.peak, 1.0e-4f);
        // The shortest edges still rise from and fall to silence.
        EXPECT_LT(std::abs(sound.samples.front()), 0.01f);
        EXPECT_LT(std::abs(sound.samples.back()), 0.01f);
        // Synthesis has to be repeatable to the last bit, noise included, so it may not depend on
        // random state carried over between calls.
        EXPECT_EQ(engine::Synthesize(recipe).samples, sound.samples);
    }
}

TEST(SynthTest, PitchGlideAndLoop)
{
    const auto tone = engine::Synthesize(read(R"({"notes": [{"pitch": "A4", "length": 0.5}]})"));
    EXPECT_NEAR(testsupport::ZeroCrossingHz(tone.samples, tone.sampleRate), 440.0f, 2.0f);

    const auto glide = engine::Synthesize(read(R"({"notes": [{"pitch": 400, "glideTo": 800, "length": 1}]})"));
    // With equal ratios in equal times, the middle of the first tenth is at 400 * 2^0.05 = 414 Hz
    // and the middle of the last at 400 * 2^0.95 = 773 Hz.
    EXPECT_NEAR(testsupport::ZeroCrossingHz(testsupport::Between(glide, 0.0f, 0.1f), glide.sampleRate), 414.0f, 15.0f);
    EXPECT_NEAR(testsupport::ZeroCrossingHz(testsupport::Between(glide, 0.9f, 1.0f), glide.sampleRate), 773.0f, 25.0f);

    // A note ringing past the loop's end carries on at its start.
    const auto loop = engine::Synthesize(read(R"({"loop": 1, "notes": [{"pitch": 220, "at": 0.8, "length": 0.4}]})"));
    // The note runs from 0.8 s to 1.2 s, but the buffer stays exactly one second long; the extra
    // 0.2 s is mixed into the start.
    EXPECT_EQ(loop.samples.size(), 44100u);
    EXPECT_GT(testsupport::Rms(testsupport::Between(loop, 0.0f, 0.15f)), 0.1f);
    // This window lies between the end of the wrapped tail at 0.2 s and the start of the note at
    // 0.8 s, so nothing may sound there.
    EXPECT_LT(testsupport::Rms(testsupport::Between(loop, 0.3f, 0.7f)), 1.0e-6f);
}

TEST(SynthTest, NoteNames)
{
    // Pitches count semitones from A4: C5 is three above, 440 * 2^(3/12) = 523.25, and F#3 is
    // fifteen below, 440 * 2^(-15/12) = 185.0.
    const std::pair<const char*, float> names[] = {{"A4", 440.0f}, {"C5", 523.25f}, {"F#3", 185.0f}, {"Bb2", 116.54f}};
    for (const auto& [name, hz] : names) {
        float read = 0.0f;
        EXPECT_TRUE(engine::TryParseNoteName(name, read)) << name;
        EXPECT_NEAR(read, hz, 0.05f) << name;
    }
    // The letter comes first and must be a note, and the octave is required, even after a sharp.
    for (const char* bad : {"", "H4", "C", "C#", "C44", "4C"}) {
        float read = 0.0f;
        EXPECT_FALSE(engine::TryParseNoteName(bad, read)) << bad;
    }
}

TEST(SynthTest, RecipeErrorsNameTheField)
{
    // A misspelled field such as volum is an error instead of being ignored, and the index in the
    // path tells which entry is meant.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"notes": []})", "has no notes"},
        {R"({"notes": [{"pitch": 440, "length": 0.1, "volum": 1}]})", "notes[0].volum"},
        {R"({"notes": [{"wave": "organ", "pitch": 440, "length": 0.1}]})", "notes[0].wave"},
        {R"({"notes": [{"pitch": "Z9", "length": 0.1}]})", "notes[0].pitch"},
        {R"({"notes": [{"pitch": 440, "length": -1}]})", "notes[0].length"},
        {R"({"sequences": [{"step": 0.1, "length": 0.1, "notes": "C4 X"}]})", "sequences[0].notes"},
        {R"({"peak": 2, "notes": [{"pitch": 440, "length": 0.1}]})", "peak"},
    };
    for (const auto& [json, field] : cases) {
        try {
            read(json);
            ADD_FAILURE() << json;
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "sounds.json");
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

} // namespace
