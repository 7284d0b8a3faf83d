/*
 * Moves sound between files and interleaved float samples through libsndfile. Reading checks the
 * file and its header before allocating, then trims the result to what was really decoded; writing
 * goes to 16-bit WAV. The file handle is owned by a smart pointer, so it is closed on the throwing
 * paths too.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Errors.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {
struct SndFileCloser {
    void operator()(SNDFILE* i_File) const { sf_close(i_File); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;
} // namespace

AudioSamples DecodeAudioFile(const std::filesystem::path& i_Path)
{
    const std::string name = i_Path.string();
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be queried is reported as a
    // DataError like a missing one.
    if (!std::filesystem::is_regular_file(i_Path, error)) {
        throw DataError(name, "file", "no such sound file");
    }
    SF_INFO info{};
    SndFile file(sf_open(name.c_str(), SFM_READ, &info));
    if (!file) {
        // With no handle to ask, a null argument makes libsndfile report why the open failed.
        throw DataError(name, "file", std::string("cannot decode: ") + sf_strerror(nullptr));
    }
    if (info.channels < 1 || info.channels > 2) {
        throw DataError(name, "channels", std::to_string(info.channels) + " channels; only mono and stereo play");
    }
    if (info.samplerate <= 0 || info.frames <= 0) {
        throw DataError(name, "frames", "holds no samples");
    }
    AudioSamples sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    sound.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    // Counts frames, not samples: 100 stereo frames fill 200 floats.
    const sf_count_t read = sf_readf_float(file.get(), sound.samples.data(), info.frames);
    if (read <= 0) {
        throw DataError(name, "frames", std::string("cannot decode: ") + sf_strerror(file.get()));
    }
    // A truncated file decodes as far as it goes.
    sound.samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    return sound;
}

void WriteWavFile(const std::filesystem::path& i_Path, const AudioSamples& i_Sound)
{
    const std::string name = i_Path.string();
    SF_INFO info{};
    info.channels = i_Sound.channels;
    info.samplerate = i_Sound.sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndFile file(sf_open(name.c_str(), SFM_WRITE, &info));
    if (!file) {
        throw std::runtime_error(name + ": cannot write: " + sf_strerror(nullptr));
    }
    // Clip instead of wrapping round on samples past full scale.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // Whole frames are written; a leftover sample that does not complete a frame is dropped.
    const auto frames = static_cast<sf_count_t>(i_Sound.GetFrameCount());
    if (sf_writef_float(file.get(), i_Sound.samples.data(), frames) != frames) {
        throw std::runtime_error(name + ": cannot write: " + sf_strerror(file.get()));
    }
}

} // namespace engine
