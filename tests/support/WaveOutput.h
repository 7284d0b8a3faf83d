#pragma once

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

// Points OpenAL Soft at its wave-file writer, which writes the mix in real
// time to a file of this process (each device that opens starts the file
// anew). OpenAL reads its configuration once per process, so this must run
// before anything opens a sound device; ctest runs every test in its own
// process. Returns false (the test should skip) when OpenAL already started
// with another output.
bool UseWaveOutput();
// The file the last closed device wrote, mixed down to mono. With
// BRINDLE_KEEP_WAVE=DIR set, the file is also kept as DIR/<suite.test>.wav.
engine::AudioSamples ReadWaveOutput();

// Measurements of mono samples.
float Rms(std::span<const float> i_Samples);
float Peak(std::span<const float> i_Samples);
// The frequency of a clear tone, from its upward zero crossings.
float ZeroCrossingHz(std::span<const float> i_Samples, int i_Rate);
// The amplitude of one frequency (Goertzel), as a sine of that amplitude would give.
float ToneLevel(std::span<const float> i_Samples, int i_Rate, float i_Hz);
// Sample ranges [first, last) whose 10 ms windows are louder than i_Threshold (RMS).
std::vector<std::pair<std::size_t, std::size_t>> SoundingRanges(std::span<const float> i_Samples, int i_Rate,
                                                                float i_Threshold);
// The part of a sound from i_From to i_To seconds.
std::span<const float> Between(const engine::AudioSamples& i_Sound, float i_From, float i_To);
// A sine of i_Seconds at i_Hz with short fades at both ends.
engine::AudioSamples SineSamples(float i_Hz, float i_Seconds, float i_Amplitude = 0.5f, int i_Rate = 44100);
// Sleeps on the wall clock: the wave writer mixes in real time.
void WaitReal(float i_Seconds);

} // namespace testsupport
