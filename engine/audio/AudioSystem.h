#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/runtime/System.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How one voice sounds.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // 0 = flat, 1 = at i_Position relative to the listener at the origin.
    float spatialBlend = 0.0f;
    Vector3 position{0.0f};
};

// Identifies one play of a voice; stale once that play has ended or was cut.
struct VoiceHandle {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
};

// Sound output on OpenAL Soft: one device and context, opened on first use,
// a fixed pool of sources for sound effects and one music channel of its own.
//
// Pool rule: a play takes a free source; when every source is busy the
// oldest-started non-looping sound is cut for it; when every busy source
// loops, the play is refused (no sound, a stale handle). Music never takes
// a pool source, so effects never cut it.
//
// Switches: the master switch silences everything at once (the listener's
// gain); the effects switch stops the sounding effects and refuses new ones
// while off; the music switch mutes the music channel, which keeps its place
// and is heard again when switched back on.
//
// Without a device (a machine without sound, or OpenAL's null output) every
// operation is silent; one line on stderr says so, once.
class AudioSystem final : public System {
public:
    static constexpr int kDefaultPoolSize = 24;

    AudioSystem();
    ~AudioSystem() override;

    // Takes effect when the device opens (the first play or IsAvailable).
    void SetPoolSize(int i_Sources);
    int GetPoolSize() const { return m_PoolSize; }
    // Opens the device if not yet tried; true when sound can be heard.
    bool IsAvailable();
    // Starts opening the device on another thread, so that a launch builds
    // on meanwhile (opening tries each sound server and driver in turn); the
    // first operation that needs the device waits for it. Nothing once tried.
    void OpenAhead();

    VoiceHandle Play(const AudioClip& i_Clip, const VoiceSettings& i_Settings);
    void Stop(VoiceHandle i_Voice);
    bool IsPlaying(VoiceHandle i_Voice) const;
    void Update(VoiceHandle i_Voice, const VoiceSettings& i_Settings);
    int GetPlayingVoiceCount() const;

    // Loops i_Clip on the music channel, replacing what plays there.
    void PlayMusic(const AudioClip& i_Clip, float i_Volume);
    void StopMusic();
    bool IsMusicPlaying() const;

    void SetMasterOn(bool i_On);
    bool IsMasterOn() const { return m_MasterOn; }
    void SetEffectsOn(bool i_On);
    bool IsEffectsOn() const { return m_EffectsOn; }
    void SetMusicOn(bool i_On);
    bool IsMusicOn() const { return m_MusicOn; }

    // Frees the sources of finished sounds and the buffers of unloaded clips.
    void Advance(Engine& io_Engine) override;

private:
    struct Device;
    struct Slot {
        unsigned source = 0;
        unsigned buffer = 0;
        std::uint32_t generation = 0;
        std::uint64_t startOrder = 0;
        bool busy = false;
        bool loop = false;
    };
    struct Buffer {
        Ref<AudioClip> clip;
        unsigned id = 0;
    };

    static std::unique_ptr<Device> openDevice();
    bool open();
    Slot* live(VoiceHandle i_Voice);
    const Slot* live(VoiceHandle i_Voice) const;
    int acquire();
    unsigned bufferFor(const AudioClip& i_Clip);
    void release(Slot& io_Slot);
    void apply(unsigned i_Source, const VoiceSettings& i_Settings) const;
    void applyMusicGain() const;

    int m_PoolSize = kDefaultPoolSize;
    bool m_Tried = false;
    std::unique_ptr<Device> m_Device;
    std::future<std::unique_ptr<Device>> m_Opening; // from OpenAhead, until open takes it
    std::vector<Slot> m_Slots;
    std::vector<Buffer> m_Buffers;
    unsigned m_MusicSource = 0;
    unsigned m_MusicBuffer = 0;
    float m_MusicVolume = 1.0f;
    std::uint64_t m_NextStartOrder = 1;
    bool m_MasterOn = true;
    bool m_EffectsOn = true;
    bool m_MusicOn = true;
};

} // namespace engine
