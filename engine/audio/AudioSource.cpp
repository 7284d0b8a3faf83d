/*
 * Keeps one voice of the audio system and at most one pending delayed start. Starting, at once or
 * after the delay, stops the previous voice first, and disabling cancels both.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

void AudioSource::settingsChanged()
{
    if (IsPlaying()) {
        m_Output.Update(m_Voice, m_Settings);
    }
}

void AudioSource::Play()
{
    m_Delay.Kill();
    Stop();
    if (!m_Clip) {
        return;
    }
    m_Settings.position = GetTransform().GetPosition();
    m_Voice = m_Output.Play(*m_Clip, m_Settings);
}

void AudioSource::PlayDelayed(float i_Seconds)
{
    if (i_Seconds <= 0.0f) {
        Play();
        return;
    }
    m_Delay.Kill();
    // The callback holds a Ref and checks it, since the component may be gone when the delay ends.
    Ref<AudioSource> self(this);
    m_Delay = tween::DelayedCall(i_Seconds, [self] {
        if (self) {
            self->Play();
        }
    });
}

void AudioSource::Stop()
{
    m_Output.Stop(m_Voice);
    m_Voice = {};
}

bool AudioSource::IsPlaying() const
{
    return m_Output.IsPlaying(m_Voice);
}

void AudioSource::OnEnable()
{
    if (m_PlayOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable()
{
    m_Delay.Kill();
    Stop();
}

} // namespace engine
