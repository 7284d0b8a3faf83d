/*
 * Shows a clip's pictures by elapsed game time and runs one audio source per track beside them.
 * Play rewinds and starts the sources, each step adds the clock's delta and picks the picture for
 * the new time, and the end of the film, Stop or disabling ends it. Sources are kept by track
 * index and reused by later plays.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VideoPlayer::Play()
{
    const VideoClip* film = clip.Get();
    if (!film || !IsActiveAndEnabled()) {
        return;
    }
    m_Playing = true;
    show(0.0);
    for (std::size_t i = 0; i < film->audioTracks.size(); ++i) {
        // Sources are added only for indices not reached before, so playing again does not pile up
        // components on the object.
        if (i == m_Tracks.size()) {
            m_Tracks.emplace_back(GetSceneObject().AddComponent<AudioSource>(Engine::Current().GetSystem<AudioSystem>()));
        }
        AudioSource* source = m_Tracks[i].Get();
        if (!source) {
            continue;
        }
        source->m_Clip = film->audioTracks[i];
        source->SetLoop(isLooping);
        // Applied before the source starts, so a track muted in advance is silent from its first
        // sound.
        applyMute(i);
        source->Play();
    }
    // Tracks of an earlier clip that this one lacks fall silent.
    for (std::size_t i = film->audioTracks.size(); i < m_Tracks.size(); ++i) {
        if (AudioSource* source = m_Tracks[i].Get()) {
            source->Stop();
        }
    }
}

void VideoPlayer::Stop()
{
    m_Playing = false;
    for (const Ref<AudioSource>& track : m_Tracks) {
        if (AudioSource* source = track.Get()) {
            source->Stop();
        }
    }
}

bool VideoPlayer::GetDirectAudioMute(int i_Track) const
{
    return i_Track >= 0 && static_cast<std::size_t>(i_Track) < m_Muted.size() && m_Muted[static_cast<std::size_t>(i_Track)];
}

void VideoPlayer::SetDirectAudioMute(int i_Track, bool i_Mute)
{
    if (i_Track < 0) {
        return;
    }
    const auto track = static_cast<std::size_t>(i_Track);
    if (track >= m_Muted.size()) {
        m_Muted.resize(track + 1, false);
    }
    m_Muted[track] = i_Mute;
    // Does nothing while the track has no source yet; the stored flag is then applied by Play.
    applyMute(track);
}

void VideoPlayer::applyMute(std::size_t i_Track)
{
    if (i_Track < m_Tracks.size()) {
        if (AudioSource* source = m_Tracks[i_Track].Get()) {
            source->SetVolume(GetDirectAudioMute(static_cast<int>(i_Track)) ? 0.0f : 1.0f);
        }
    }
}

void VideoPlayer::OnStart()
{
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnStep()
{
    const VideoClip* film = clip.Get();
    if (!m_Playing || !film) {
        return;
    }
    double time = m_Time + GetScene().GetClock().GetDeltaTime();
    const double length = film->GetLength();
    if (time >= length) {
        if (isLooping && length > 0.0) {
            // Keeps the overshoot: with a length of 2 seconds, a time of 2.25 continues at 0.25. A
            // zero length takes the other branch, which also avoids dividing by zero.
            time = std::fmod(time, length);
        } else {
            show(length);
            m_Playing = false;
            return;
        }
    }
    show(time);
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::show(double i_Time)
{
    m_Time = i_Time;
    const VideoClip* film = clip.Get();
    if (!film || film->frames.empty()) {
        return;
    }
    const auto last = static_cast<int>(film->frames.size()) - 1;
    // The clamp matters at the very end: 60 frames at 30 per second last 2 seconds, and 2 times 30
    // gives 60, which is held to the last index, 59.
    m_Frame = std::clamp(static_cast<int>(std::floor(i_Time * static_cast<double>(film->frameRate))), 0, last);
    if (SpriteRenderer* renderer = targetRenderer.Get()) {
        renderer->SetSprite(film->frames[static_cast<std::size_t>(m_Frame)]);
    }
}

} // namespace engine
