#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

namespace QuillfenSDK {

// Mutes or unmutes a video player's first audio track (its direct output).
class VideoPlayerMuteSetter : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> m_Player;

    void Mute() { set(true); }
    void Unmute() { set(false); }

private:
    void set(bool i_Mute)
    {
        if (m_Player) {
            m_Player->SetDirectAudioMute(0, i_Mute);
        }
    }
};

} // namespace QuillfenSDK
