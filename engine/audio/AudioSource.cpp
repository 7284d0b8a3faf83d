#include "engine/audio/AudioSource.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
AudioSystem& audio()
{
    return Engine::Current().GetSystem<AudioSystem>();
}
} // namespace

void AudioSource::settingsChanged()
{
    if (IsPlaying()) {
        audio().Update(m_Voice, m_Settings);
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
    m_Voice = audio().Play(*m_Clip, m_Settings);
}

void AudioSource::PlayDelayed(float i_Seconds)
{
    if (i_Seconds <= 0.0f) {
        Play();
        return;
    }
    m_Delay.Kill();
    Ref<AudioSource> self(this);
    m_Delay = tween::DelayedCall(i_Seconds, [self] {
        if (self) {
            self->Play();
        }
    });
}

void AudioSource::Stop()
{
    audio().Stop(m_Voice);
    m_Voice = {};
}

bool AudioSource::IsPlaying() const
{
    return audio().IsPlaying(m_Voice);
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
