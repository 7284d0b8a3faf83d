#pragma once

#include "engine/core/Asset.h"

#include <filesystem>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1..1.
struct AudioSamples {
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 44100;

    std::size_t GetFrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    float GetLength() const
    {
        return sampleRate > 0 ? static_cast<float>(GetFrameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

// Reads a sound file (WAV, Ogg Vorbis, FLAC, ...) with libsndfile. A file
// that is missing, cannot be decoded, holds no samples or has more than two
// channels is a DataError naming the file.
AudioSamples DecodeAudioFile(const std::filesystem::path& i_Path);
// Writes 16-bit PCM WAV; throws std::runtime_error naming the file on failure.
void WriteWavFile(const std::filesystem::path& i_Path, const AudioSamples& i_Sound);

// A sound asset. The audio system turns it into a device buffer the first
// time it plays and forgets that buffer once the clip is unloaded.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    explicit AudioClip(AudioSamples i_Sound) : m_Sound(std::move(i_Sound)) {}

    const AudioSamples& GetSamples() const { return m_Sound; }
    // Seconds at normal speed.
    float GetLength() const { return m_Sound.GetLength(); }

private:
    AudioSamples m_Sound;
};

} // namespace engine
