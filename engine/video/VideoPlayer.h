#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <vector>

namespace engine {

// Plays a VideoClip on a sprite renderer, on game time: frame i shows from
// i / frame rate seconds on; at the end it stops on the last frame or, when
// looping, starts over. Each audio track plays straight out through an
// audio source of its own that the player adds to its object, and each
// track can be muted, before or while it plays (it goes on silently, so
// unmuting comes back in step). Disabling the player stops it.
class VideoPlayer final : public Component {
public:
    Ref<VideoClip> clip;
    Ref<SpriteRenderer> targetRenderer;
    bool isLooping = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Seconds into the clip, and the frame shown (-1 before the first play).
    double GetTime() const { return m_Time; }
    int GetFrame() const { return m_Frame; }

    bool GetDirectAudioMute(int i_Track) const;
    // A negative track is ignored; a track the clip lacks keeps the setting for a later clip.
    void SetDirectAudioMute(int i_Track, bool i_Mute);

protected:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;

private:
    void show(double i_Time);
    void applyMute(std::size_t i_Track);

    bool m_Playing = false;
    double m_Time = 0.0;
    int m_Frame = -1;
    std::vector<bool> m_Muted;
    std::vector<Ref<AudioSource>> m_Tracks;
};

} // namespace engine
