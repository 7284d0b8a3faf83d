#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// Plays a clip through the audio system it is given. Position follows the object (for
// spatial blends above 0) when the sound starts. Settings changed while it
// plays apply at once. A delayed play waits on real time; disabling or
// destroying the component stops its sound.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioSystem& io_Output) : m_Output(io_Output) {}

    Ref<AudioClip> m_Clip;
    bool m_PlayOnAwake = false;

    float GetVolume() const { return m_Settings.volume; }
    void SetVolume(float i_Volume) { change(&VoiceSettings::volume, i_Volume); }
    float GetPitch() const { return m_Settings.pitch; }
    void SetPitch(float i_Pitch) { change(&VoiceSettings::pitch, i_Pitch); }
    bool GetLoop() const { return m_Settings.loop; }
    void SetLoop(bool i_Loop) { change(&VoiceSettings::loop, i_Loop); }
    float GetSpatialBlend() const { return m_Settings.spatialBlend; }
    void SetSpatialBlend(float i_Blend) { change(&VoiceSettings::spatialBlend, i_Blend); }

    void Play();
    void PlayDelayed(float i_Seconds);
    void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void change(T VoiceSettings::*i_Field, T i_Value)
    {
        m_Settings.*i_Field = i_Value;
        settingsChanged();
    }
    void settingsChanged();

    AudioSystem& m_Output;
    VoiceSettings m_Settings;
    VoiceHandle m_Voice;
    Tween m_Delay;
};

} // namespace engine
