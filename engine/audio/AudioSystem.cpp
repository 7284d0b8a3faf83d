/*
 * Plays sound effects on a fixed pool of OpenAL sources and music on one more. The device is
 * opened at most once, on first need, and m_Device is set on success alone, so the other methods
 * use it as the sign that OpenAL may be called. Clips are converted once and their buffers cached,
 * and a voice is known outside by slot number and generation. Advance must run regularly to free
 * finished slots and the buffers of unloaded clips.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Threads.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace engine {

// The device and its context, closed together.
struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has a context.
    ~Device()
    {
        alcMakeContextCurrent(nullptr);
        if (context) {
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

namespace {


void sayOnce(bool& io_Said, const std::string& i_Line)
{
    if (!io_Said) {
        io_Said = true;
        std::fprintf(stderr, "audio: %s\n", i_Line.c_str());
    }
}

std::vector<ALshort> toPcm16(const std::vector<float>& i_Samples)
{
    std::vector<ALshort> pcm(i_Samples.size());
    std::transform(i_Samples.begin(), i_Samples.end(), pcm.begin(), [](float i_Sample) {
        // NaN would pass through clamp and has no integer value, so non-finite samples become
        // silence. Otherwise 0.5 becomes 16384 and -1 becomes -32767.
        const float clamped = std::isfinite(i_Sample) ? std::clamp(i_Sample, -1.0f, 1.0f) : 0.0f;
        return static_cast<ALshort>(std::lround(clamped * 32767.0f));
    });
    return pcm;
}

// A source that was never started counts as stopped; a paused one does not.
bool isStopped(unsigned i_Source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(i_Source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

} // namespace

AudioSystem::AudioSystem() = default;

// Runs before the members are destroyed, while the context is still current. Sources go first,
// because OpenAL refuses to delete a buffer that is attached to one.
AudioSystem::~AudioSystem()
{
    if (!m_Device) {
        return;
    }
    for (Slot& slot : m_Slots) {
        alSourceStop(slot.source);
        alDeleteSources(1, &slot.source);
    }
    alSourceStop(m_MusicSource);
    alDeleteSources(1, &m_MusicSource);
    for (const Buffer& buffer : m_Buffers) {
        alDeleteBuffers(1, &buffer.id);
    }
}

void AudioSystem::SetPoolSize(int i_Sources)
{
    // Read when the device opens, so a later call does not resize the pool. At least one source is
    // kept.
    m_PoolSize = std::max(1, i_Sources);
}

bool AudioSystem::IsAvailable()
{
    return open();
}

// Starts the opening early; open then takes that result instead of opening a device itself. The
// guard prevents a second start.
void AudioSystem::OpenAhead()
{
    if (!m_Tried && !m_Opening.valid()) {
        m_Opening = StartAside(&AudioSystem::openDevice);
    }
}

// Touches no member and leaves the context not current; open does that later. A failed part stays
// null in the returned object, and its destructor closes whatever was opened.
std::unique_ptr<AudioSystem::Device> AudioSystem::openDevice()
{
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device) {
        device->context = alcCreateContext(device->device, nullptr);
    }
    return device;
}

bool AudioSystem::open()
{
    if (m_Tried) {
        return m_Device != nullptr;
    }
    // Set before trying, so a failure is final and later calls return false without asking the
    // device again.
    m_Tried = true;
    static bool said = false;
    std::unique_ptr<Device> device = m_Opening.valid() ? m_Opening.get() : openDevice();
    if (!device->device) {
        sayOnce(said, "no sound device could be opened; the game plays silently");
        return false;
    }
    if (!device->context || alcMakeContextCurrent(device->context) != ALC_TRUE) {
        sayOnce(said, "the sound device has no usable output; the game plays silently");
        return false;
    }
    m_Slots.resize(static_cast<std::size_t>(m_PoolSize));
    for (Slot& slot : m_Slots) {
        alGenSources(1, &slot.source);
    }
    alGenSources(1, &m_MusicSource);
    // OpenAL keeps the first error until it is read, so one check covers all the sources generated
    // above.
    if (alGetError() != AL_NO_ERROR) {
        sayOnce(said, "the sound device refused " + std::to_string(m_PoolSize + 1) +
                          " sources; the game plays silently");
        for (Slot& slot : m_Slots) {
            alDeleteSources(1, &slot.source);
        }
        // An empty pool makes handle lookups fail and the slot loops do nothing while there is no
        // device.
        m_Slots.clear();
        return false;
    }
    alSourcei(m_MusicSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_MusicSource, AL_LOOPING, AL_TRUE);
    m_Device = std::move(device);
    // SetMasterOn may have been called before there was a listener to apply it to.
    alListenerf(AL_GAIN, m_MasterOn ? 1.0f : 0.0f);
    return true;
}

AudioSystem::Slot* AudioSystem::live(VoiceHandle i_Voice)
{
    return const_cast<Slot*>(std::as_const(*this).live(i_Voice));
}

const AudioSystem::Slot* AudioSystem::live(VoiceHandle i_Voice) const
{
    if (i_Voice.slot >= m_Slots.size()) {
        return nullptr;
    }
    const Slot& slot = m_Slots[i_Voice.slot];
    // The generation tells a reused slot from the one a handle was made for. A handle to slot 3 at
    // generation 7 stops matching once release moves the slot on to 8, so it cannot stop or change
    // the next sound there.
    return slot.busy && slot.generation == i_Voice.generation ? &slot : nullptr;
}

// Returns the first idle slot, freeing finished ones as it meets them. If none is idle, the voice
// that started earliest among those not looping is cut off; when every slot loops, the result is
// -1 and the new sound is not played.
int AudioSystem::acquire()
{
    int oldest = -1;
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Slot& slot = m_Slots[i];
        if (slot.busy && isStopped(slot.source)) {
            release(slot);
        }
        if (!slot.busy) {
            return static_cast<int>(i);
        }
        if (!slot.loop && (oldest < 0 || slot.startOrder < m_Slots[static_cast<std::size_t>(oldest)].startOrder)) {
            oldest = static_cast<int>(i);
        }
    }
    if (oldest >= 0) {
        release(m_Slots[static_cast<std::size_t>(oldest)]);
    }
    return oldest;
}

// The source must be stopped before its buffer can be changed, and detaching the buffer lets
// Advance delete it later. Raising the generation makes existing handles to this slot stale.
void AudioSystem::release(Slot& io_Slot)
{
    alSourceStop(io_Slot.source);
    alSourcei(io_Slot.source, AL_BUFFER, 0);
    io_Slot.busy = false;
    io_Slot.buffer = 0;
    ++io_Slot.generation;
}

// Returns the clip's cached buffer or uploads one. 0 stands for a clip that cannot be played; it
// is not cached, so the next call tries again.
unsigned AudioSystem::bufferFor(const AudioClip& i_Clip)
{
    for (const Buffer& buffer : m_Buffers) {
        if (buffer.clip.Get() == &i_Clip) {
            return buffer.id;
        }
    }
    const AudioSamples& sound = i_Clip.GetSamples();
    if (sound.samples.empty() || sound.sampleRate <= 0 || (sound.channels != 1 && sound.channels != 2)) {
        return 0;
    }
    const std::vector<ALshort> pcm = toPcm16(sound.samples);
    ALuint id = 0;
    alGenBuffers(1, &id);
    // OpenAL copies the data, so pcm may go when this returns.
    alBufferData(id, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    m_Buffers.push_back({Ref<AudioClip>(const_cast<AudioClip*>(&i_Clip)), id});
    return id;
}

void AudioSystem::apply(unsigned i_Source, const VoiceSettings& i_Settings) const
{
    alSourcef(i_Source, AL_GAIN, std::max(0.0f, i_Settings.volume));
    // OpenAL refuses a pitch of 0 or below; the lowest it takes stands in.
    alSourcef(i_Source, AL_PITCH, std::max(i_Settings.pitch, 1.0e-3f));
    alSourcei(i_Source, AL_LOOPING, i_Settings.loop ? AL_TRUE : AL_FALSE);
    alSourcei(i_Source, AL_SOURCE_RELATIVE, AL_TRUE);
    const float blend = std::clamp(i_Settings.spatialBlend, 0.0f, 1.0f);
    // Positions are relative to the listener, so scaling draws the sound towards it: (10, 0, 0) at
    // blend 0.5 plays from (5, 0, 0), and blend 0 plays at the listener. OpenAL positions mono
    // buffers; stereo ones play unplaced.
    const Vector3 at = i_Settings.position * blend;
    alSource3f(i_Source, AL_POSITION, at.x, at.y, at.z);
}

VoiceHandle AudioSystem::Play(const AudioClip& i_Clip, const VoiceSettings& i_Settings)
{
    if (!m_EffectsOn || !open()) {
        return {};
    }
    // Fetched before a slot is acquired, so an unplayable clip does not cut off a voice.
    const unsigned buffer = bufferFor(i_Clip);
    if (buffer == 0) {
        return {};
    }
    const int index = acquire();
    if (index < 0) {
        return {};
    }
    Slot& slot = m_Slots[static_cast<std::size_t>(index)];
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffer));
    apply(slot.source, i_Settings);
    alSourcePlay(slot.source);
    slot.busy = true;
    slot.buffer = buffer;
    slot.loop = i_Settings.loop;
    slot.startOrder = m_NextStartOrder++;
    // Read after acquire, which may have raised the generation by releasing the slot.
    return {static_cast<std::uint32_t>(index), slot.generation};
}

void AudioSystem::Stop(VoiceHandle i_Voice)
{
    if (Slot* slot = live(i_Voice)) {
        release(*slot);
    }
}

bool AudioSystem::IsPlaying(VoiceHandle i_Voice) const
{
    const Slot* slot = live(i_Voice);
    return slot && !isStopped(slot->source);
}

void AudioSystem::Update(VoiceHandle i_Voice, const VoiceSettings& i_Settings)
{
    if (Slot* slot = live(i_Voice)) {
        apply(slot->source, i_Settings);
        // acquire reads this copy to decide which voices may be cut off.
        slot->loop = i_Settings.loop;
    }
}

int AudioSystem::GetPlayingVoiceCount() const
{
    return static_cast<int>(std::count_if(m_Slots.begin(), m_Slots.end(),
                                          [](const Slot& i_Slot) { return i_Slot.busy && !isStopped(i_Slot.source); }));
}

// Starts the track even with music switched off, at gain 0, so switching it on brings it in part
// way through. An unplayable clip still ends the previous track.
void AudioSystem::PlayMusic(const AudioClip& i_Clip, float i_Volume)
{
    if (!open()) {
        return;
    }
    const unsigned buffer = bufferFor(i_Clip);
    alSourceStop(m_MusicSource);
    alSourcei(m_MusicSource, AL_BUFFER, static_cast<ALint>(buffer));
    m_MusicBuffer = buffer;
    m_MusicVolume = std::max(0.0f, i_Volume);
    applyMusicGain();
    if (buffer != 0) {
        alSourcePlay(m_MusicSource);
    }
}

void AudioSystem::StopMusic()
{
    if (m_Device) {
        alSourceStop(m_MusicSource);
        alSourcei(m_MusicSource, AL_BUFFER, 0);
    }
    m_MusicBuffer = 0;
}

bool AudioSystem::IsMusicPlaying() const
{
    return m_Device && m_MusicBuffer != 0 && !isStopped(m_MusicSource);
}

void AudioSystem::applyMusicGain() const
{
    if (m_Device) {
        alSourcef(m_MusicSource, AL_GAIN, m_MusicOn ? m_MusicVolume : 0.0f);
    }
}

void AudioSystem::SetMasterOn(bool i_On)
{
    m_MasterOn = i_On;
    if (m_Device) {
        alListenerf(AL_GAIN, i_On ? 1.0f : 0.0f);
    }
}

// Switching off ends the voices rather than muting them, so looping effects do not return when it
// is switched on again.
void AudioSystem::SetEffectsOn(bool i_On)
{
    m_EffectsOn = i_On;
    if (!i_On) {
        for (Slot& slot : m_Slots) {
            if (slot.busy) {
                release(slot);
            }
        }
    }
}

void AudioSystem::SetMusicOn(bool i_On)
{
    m_MusicOn = i_On;
    applyMusicGain();
}

void AudioSystem::Advance(Engine&)
{
    if (!m_Device) {
        return;
    }
    for (Slot& slot : m_Slots) {
        if (slot.busy && isStopped(slot.source)) {
            release(slot);
        }
    }
    // Buffers of unloaded clips go, after every source playing them stopped.
    std::erase_if(m_Buffers, [this](const Buffer& i_Buffer) {
        if (i_Buffer.clip) {
            return false;
        }
        for (Slot& slot : m_Slots) {
            // Detaches the buffer from each source that uses it; otherwise OpenAL would refuse the
            // delete below while the entry left the list.
            if (slot.busy && slot.buffer == i_Buffer.id) {
                release(slot);
            }
        }
        if (m_MusicBuffer == i_Buffer.id) {
            StopMusic();
        }
        alDeleteBuffers(1, &i_Buffer.id);
        return true;
    });
}

} // namespace engine
