/*
 * Lets tests measure what OpenAL plays: the library is pointed at a file writer, the recording is
 * decoded to mono, and small functions turn its samples into levels, pitches and time ranges.
 * UseWaveOutput has to come first, since ReadWaveOutput looks for the recording in the same
 * per-process folder. The measurements keep no state and take spans, so a whole recording, a slice
 * from Between and a tone from SineSamples all serve as input.
 */
#include "support/WaveOutput.h"

#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {
// The process id keeps test processes that run at once from overwriting each other's recordings.
std::filesystem::path waveFolder()
{
    return std::filesystem::temp_directory_path() / ("brindle-wave-" + std::to_string(::getpid()));
}
} // namespace

bool UseWaveOutput()
{
    const auto folder = waveFolder();
    std::filesystem::create_directories(folder);
    // The static registers the clean-up once, however often this runs. The handler captures
    // nothing, as atexit needs a plain function, so it works out the folder again.
    static const bool s_RemovedAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(waveFolder(), ignored);
    }) == 0;
    (void)s_RemovedAtExit;
    {
        // The inner scope closes the stream, so the settings are written out before OpenAL looks
        // for them.
        std::ofstream config(folder / "alsoft.conf");
        config << "[general]\ndrivers = wave\n\n[wave]\nfile = " << (folder / "out.wav").string() << "\n";
    }
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    // Overwrites, unlike the defaults in TestMain.cpp; otherwise the null driver set there would
    // stay in force.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // Only a fresh process reads the settings above: the writer makes its
    // file when a device opens.
    std::error_code ignored;
    // With an earlier recording gone, finding the file at the end shows that this device open made
    // it.
    std::filesystem::remove(folder / "out.wav", ignored);
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        alcCloseDevice(device);
    }
    return std::filesystem::exists(folder / "out.wav");
}

engine::AudioSamples ReadWaveOutput()
{
    const auto recording = waveFolder() / "out.wav";
    // For listening: BRINDLE_KEEP_WAVE=DIR keeps each recording as DIR/<test>.wav.
    if (const char* keep = std::getenv("BRINDLE_KEEP_WAVE")) {
        // Null when no test is running, hence the fixed name as fallback.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "recording";
        std::filesystem::create_directories(keep);
        std::filesystem::copy_file(recording, std::filesystem::path(keep) / (name + ".wav"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    engine::AudioSamples sound = engine::DecodeAudioFile(recording);
    if (sound.channels > 1) {
        const auto channels = static_cast<std::size_t>(sound.channels);
        std::vector<float> mono(sound.GetFrameCount());
        for (std::size_t i = 0; i < mono.size(); ++i) {
            float sum = 0.0f;
            for (std::size_t c = 0; c < channels; ++c) {
                sum += sound.samples[i * channels + c];
            }
            // The mean of one interleaved frame: stereo 0.2 and 0.6 become 0.4, and a sound on one
            // side only reads at half its level.
            mono[i] = sum / static_cast<float>(channels);
        }
        sound.samples = std::move(mono);
        sound.channels = 1;
    }
    return sound;
}

float Rms(std::span<const float> i_Samples)
{
    if (i_Samples.empty()) {
        return 0.0f;
    }
    // Summed in double, as a float total would lose small squares over a long recording.
    double sum = 0.0;
    for (float sample : i_Samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(i_Samples.size())));
}

float Peak(std::span<const float> i_Samples)
{
    float peak = 0.0f;
    for (float sample : i_Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float ZeroCrossingHz(std::span<const float> i_Samples, int i_Rate)
{
    std::size_t first = 0;
    std::size_t last = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < i_Samples.size(); ++i) {
        if (i_Samples[i - 1] < 0.0f && i_Samples[i] >= 0.0f) {
            if (crossings == 0) {
                first = i;
            }
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) {
        return 0.0f;
    }
    // n crossings enclose n - 1 periods: at 44100 samples a second, crossings at 100, 200 and 300
    // give 2 * 44100 / 200 = 441 Hz.
    return static_cast<float>(crossings - 1) * static_cast<float>(i_Rate) / static_cast<float>(last - first);
}

float ToneLevel(std::span<const float> i_Samples, int i_Rate, float i_Hz)
{
    if (i_Samples.empty()) {
        return 0.0f;
    }
    const double w = 2.0 * std::numbers::pi * i_Hz / i_Rate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    for (float sample : i_Samples) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sine of amplitude A over N samples has a magnitude near A * N / 2, so 2 / N brings back A.
    // Rounding can take the power just below zero, which the square root must not see.
    return static_cast<float>(2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(i_Samples.size()));
}

std::vector<std::pair<std::size_t, std::size_t>> SoundingRanges(std::span<const float> i_Samples, int i_Rate,
                                                                float i_Threshold)
{
    const std::size_t window = static_cast<std::size_t>(i_Rate / 100);
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t at = 0; at + window <= i_Samples.size(); at += window) {
        if (Rms(i_Samples.subspan(at, window)) <= i_Threshold) {
            continue;
        }
        // A loud window that starts where the last range ends extends it. With 441-sample windows,
        // loud ones at 0, 441 and 1323 give [0, 882) and [1323, 1764). A partial window at the end
        // is not measured.
        if (!ranges.empty() && ranges.back().second == at) {
            ranges.back().second = at + window;
        } else {
            ranges.emplace_back(at, at + window);
        }
    }
    return ranges;
}

std::span<const float> Between(const engine::AudioSamples& i_Sound, float i_From, float i_To)
{
    const auto size = i_Sound.samples.size();
    const auto from = std::min(size, static_cast<std::size_t>(std::max(0.0f, i_From) * static_cast<float>(i_Sound.sampleRate)));
    // Clamping to [from, size] makes reversed or late times give an empty span. The result points
    // into i_Sound, which must outlive it.
    const auto to = std::clamp(static_cast<std::size_t>(std::max(0.0f, i_To) * static_cast<float>(i_Sound.sampleRate)), from, size);
    return std::span<const float>(i_Sound.samples).subspan(from, to - from);
}

engine::AudioSamples SineSamples(float i_Hz, float i_Seconds, float i_Amplitude, int i_Rate)
{
    engine::AudioSamples sound;
    sound.sampleRate = i_Rate;
    const auto count = static_cast<std::size_t>(i_Seconds * static_cast<float>(i_Rate));
    // A 5 ms fade, 220 samples at 44100, or half the sound if that is shorter, so the two ramps
    // never overlap.
    const auto fade = std::min<std::size_t>(count / 2, static_cast<std::size_t>(i_Rate / 200));
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float edge = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade + 1),
                                     static_cast<float>(count - i) / static_cast<float>(fade + 1)});
        sound.samples[i] = i_Amplitude * edge *
                           std::sin(2.0f * std::numbers::pi_v<float> * i_Hz * static_cast<float>(i) / static_cast<float>(i_Rate));
    }
    return sound;
}

void WaitReal(float i_Seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<float>(i_Seconds));
}

} // namespace testsupport
