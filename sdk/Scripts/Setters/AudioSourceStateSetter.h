#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace QuillfenSDK {

// Starts and stops an audio source, with or without a volume fade. It
// alternates between wanting play and wanting stop: repeating the same
// request does nothing, and a Play during a fade-out fades in again from
// silence.
class AudioSourceStateSetter : public engine::Component {
public:
    engine::Ref<engine::AudioSource> m_Source;
    bool m_Animate = false;
    float m_Volume = 1.0f;
    float m_Duration = 0.0f;

    void Play();
    void Stop();

protected:
    // Forgets the wanted state and the fades; the sound is left as it is.
    void OnDisable() override;

private:
    engine::Tween m_PlayTween;
    engine::Tween m_StopTween;
    bool m_IsPlaying = false;
};

} // namespace QuillfenSDK
