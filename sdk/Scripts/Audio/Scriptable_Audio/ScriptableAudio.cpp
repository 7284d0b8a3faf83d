/*
 * Turns a play request into a configured audio source. The short overloads check admission and
 * fill in the position; the full overload checks again, builds the source and starts it at once or
 * through a delayed call. m_ActiveSources and m_LastPlayTime carry over from earlier plays to
 * decide admission, and m_PlayCounter feeds the incremental pitch. The pitch is set before the
 * counter rises, so the first play after a reset uses count 0. Delayed calls hold Refs and test
 * them, so they do nothing once the asset or the source is gone.
 */
#include "sdk/Scripts/Audio/Scriptable_Audio/ScriptableAudio.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Extensions/FloatExtensions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace QuillfenSDK {

namespace {

float now()
{
    return engine::Engine::Current().GetClock().GetUnscaledTime();
}

// The ramp's number of steps; an infinite quotient (a zero increment) gives
// the most negative integer, so the pitch stays at the start.
int rampSteps(float i_Span, float i_Increment)
{
    // A span of 0.5 with an increment of 0.125 gives 4 steps; a fraction of a step is cut off.
    const float quotient = std::trunc(i_Span / i_Increment);
    // Zero divided by zero lands here: both ends of the range are equal and the increment is zero.
    if (std::isnan(quotient)) {
        return 0;
    }
    if (std::isinf(quotient)) {
        return INT_MIN;
    }
    return static_cast<int>(std::clamp(quotient, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX)));
}

} // namespace

bool ScriptableAudio::canPlay() const
{
    // The test counts entries, not living sources, so an entry whose source was destroyed still
    // refuses the play.
    if (m_DontAllowMultipleInstances && !m_ActiveSources.empty()) {
        return false;
    }
    // Nothing to play: a clip failed to load, and the game goes on without it.
    if (std::none_of(m_Clips.begin(), m_Clips.end(), [](const auto& i_Clip) { return i_Clip.IsSet(); })) {
        return false;
    }
    // An unset switch counts as off.
    if (!m_IsSoundOn || !m_IsSoundOn->GetValue()) {
        return false;
    }
    if (!m_UsePlayInterval) {
        return true;
    }
    // A play exactly m_MinPlayInterval after the last start is still refused. The time is taken
    // when a source starts, so a delayed play that is still waiting does not hold back another.
    return now() - m_LastPlayTime > m_MinPlayInterval;
}

void ScriptableAudio::Play()
{
    if (canPlay()) {
        Play(engine::Vector3(0.0f), m_Delay);
    }
}

void ScriptableAudio::Play(float i_Delay)
{
    if (canPlay()) {
        Play(engine::Vector3(0.0f), i_Delay);
    }
}

void ScriptableAudio::Play(engine::Vector3 i_Position, float i_Delay)
{
    // This overload can be called directly, so it checks for itself; createAudioSource relies on
    // the check for at least one usable clip.
    if (!canPlay()) {
        return;
    }
    engine::AudioSource& source = createAudioSource(i_Position);
    engine::Ref<engine::AudioSource> ref(source);
    engine::Ref<ScriptableAudio> self(this);
    if (i_Delay > 0.0f) {
        engine::tween::DelayedCall(i_Delay, [self, ref] {
            if (self && ref) {
                self->playSource(*ref);
            }
        });
        increasePlayCount();
    } else {
        playSource(source);
    }
    if (m_AutoDestroy) {
        // A looping source has no end of its own, so m_Lifetime sets it. The delay is added
        // because the clip starts that much later: a 2 s clip delayed by 0.5 s is destroyed after
        // 2.5 s. A negative delay counts as 0.
        const float lifetime = m_Loop ? m_Lifetime : (source.m_Clip ? source.m_Clip->GetLength() : 0.0f);
        engine::tween::DelayedCall(lifetime + std::max(0.0f, i_Delay), [ref] {
            if (ref) {
                ref->GetScene().Destroy(ref->GetSceneObject());
            }
        });
    }
}

engine::AudioSource& ScriptableAudio::createAudioSource(const engine::Vector3& i_Position)
{
    engine::Engine& current = engine::Engine::Current();
    engine::Scene& scene = current.GetScene();
    engine::AudioSource* source = nullptr;
    if (m_UseTemplate && m_SourceTemplate) {
        source = &scene.Instantiate(m_SourceTemplate);
    } else {
        source = &scene.CreateObject(GetName()).AddComponent<engine::AudioSource>(current.GetSystem<engine::AudioSystem>());
    }
    engine::Transform& transform = source->GetTransform();
    transform.SetPosition(i_Position);
    if (m_AutioSourcesContainer && m_AutioSourcesContainer->GetValue()) {
        transform.SetParent(m_AutioSourcesContainer->GetValue().Get(), true);
    }
    std::vector<engine::Ref<engine::AudioClip>> clips;
    // Unset clips are dropped before the draw, so the pick cannot land on one.
    std::copy_if(m_Clips.begin(), m_Clips.end(), std::back_inserter(clips), [](const auto& i_Clip) { return i_Clip.IsSet(); });
    source->m_Clip = clips[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(clips.size())))];
    // Starting is left to playSource, which a delay may postpone.
    source->m_PlayOnAwake = false;
    source->SetSpatialBlend(m_SpatialBlend);
    source->SetLoop(m_Loop);
    source->SetVolume(getVolume());
    source->SetPitch(getPitch());
    engine::Ref<engine::AudioSource> ref(source);
    if (!m_DontAllowMultipleInstances) {
        // Only a single-instance sound reads its destroyed entries (as
        // still registered); elsewhere they go, so the list stays as long
        // as the sources that live.
        std::erase_if(m_ActiveSources, [](const auto& i_Entry) { return !i_Entry.IsSet(); });
    }
    if (std::find(m_ActiveSources.begin(), m_ActiveSources.end(), ref) == m_ActiveSources.end()) {
        m_ActiveSources.push_back(ref);
    }
    return *source;
}

void ScriptableAudio::playSource(engine::AudioSource& i_Source)
{
    // Listeners run before the sound starts and before the counter and the last play time change.
    m_OnPlay.Invoke();
    i_Source.Play();
    increasePlayCount();
    m_LastPlayTime = now();
}

void ScriptableAudio::increasePlayCount()
{
    ++m_PlayCounter;
    if (m_AutoResetIncrement) {
        engine::Ref<ScriptableAudio> self(this);
        // Each count schedules its own reset and a later one does not postpone it: with a reset
        // time of 1 s, counts made at 0 s and 0.4 s are both cleared at 1 s.
        engine::tween::DelayedCall(m_IncrementResetTime, [self] {
            if (self) {
                self->ResetPlayCounter();
            }
        });
    }
}

float ScriptableAudio::getPitch()
{
    // m_IsIncrementalPitch has an effect only while m_IsDynamicPitch is set.
    if (!m_IsDynamicPitch) {
        return m_Pitch;
    }
    if (!m_IsIncrementalPitch) {
        return m_Random.Range(m_PitchRange.x, m_PitchRange.y);
    }
    const float low = m_IncrementalPitchRange.x;
    const float high = m_IncrementalPitchRange.y;
    // For a range of 1.0 to 1.5 and an increment of 0.125, counts 0 to 4 are mapped onto 1.0 to
    // 1.5.
    const int steps = rampSteps(high - low, m_PitchIncrement);
    return FloatExtensions::Remap(static_cast<float>(m_PlayCounter), 0.0f, static_cast<float>(steps), low, high);
}

float ScriptableAudio::getVolume()
{
    if (!m_RandomizeVolume) {
        return m_Volume;
    }
    return m_Random.Range(m_VolumeRange.x, m_VolumeRange.y);
}

void ScriptableAudio::DestroyActiveAudioSources()
{
    for (const auto& source : m_ActiveSources) {
        if (source) {
            source->GetScene().Destroy(source->GetSceneObject());
        }
    }
    // Destroying the sources leaves their entries behind, so the list must be emptied before a
    // single-instance sound can play again.
    m_ActiveSources.clear();
}

} // namespace QuillfenSDK
