/*
 * Switches an audio source on and off, at once or with a volume fade. m_IsPlaying records the last
 * request rather than the source's state, so repeated calls do nothing, and each fade cancels the
 * opposite one.
 */
#include "sdk/Scripts/Setters/AudioSourceStateSetter.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

namespace {

engine::Tween fadeVolume(engine::AudioSource& io_Source, float i_Volume, float i_Duration)
{
    // The lambdas outlive this call, so they capture a pointer by value.
    engine::AudioSource* source = &io_Source;
    return engine::tween::FloatTo([source] { return source->GetVolume(); },
                                  [source](float i_Value) { source->SetVolume(i_Value); }, i_Volume, i_Duration, source);
}

} // namespace

void AudioSourceStateSetter::Play()
{
    if (m_IsPlaying) {
        return;
    }
    m_IsPlaying = true;
    engine::AudioSource& source = RequiredReference(m_Source, *this, "m_Source");
    if (!m_Animate) {
        if (!source.IsPlaying()) {
            source.Play();
        }
        return;
    }
    if (m_PlayTween.IsActive()) {
        return;
    }
    m_PlayTween.Kill();
    // A fade-out left running would pull the volume down again and stop the source when it
    // completes.
    m_StopTween.Kill();
    // Each fade-in starts from silence, even when it interrupts a fade-out.
    source.SetVolume(0.0f);
    source.Play();
    m_PlayTween = fadeVolume(source, m_Volume, m_Duration);
}

void AudioSourceStateSetter::Stop()
{
    if (!m_IsPlaying) {
        return;
    }
    m_IsPlaying = false;
    engine::AudioSource& source = RequiredReference(m_Source, *this, "m_Source");
    if (!m_Animate) {
        if (source.IsPlaying()) {
            source.Stop();
        }
        return;
    }
    if (m_StopTween.IsActive()) {
        return;
    }
    m_PlayTween.Kill();
    m_StopTween.Kill();
    engine::AudioSource* target = &source;
    // The source keeps playing until the volume has reached 0.
    m_StopTween = fadeVolume(source, 0.0f, m_Duration).OnComplete([target] { target->Stop(); });
}

void AudioSourceStateSetter::OnDisable()
{
    // Without this reset, Play would be ignored after re-enabling.
    m_IsPlaying = false;
    m_PlayTween.Kill();
    m_StopTween.Kill();
}

} // namespace QuillfenSDK
