#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

// A short film as the engine plays it: pictures shown one after another at
// a frame rate, and audio tracks that play alongside from its start.
class VideoClip final : public Asset {
public:
    std::vector<Ref<Sprite>> frames;
    float frameRate = 30.0f;
    std::vector<Ref<AudioClip>> audioTracks;

    // Seconds; 0 without frames or a positive frame rate.
    double GetLength() const
    {
        return frameRate > 0.0f ? static_cast<double>(frames.size()) / static_cast<double>(frameRate) : 0.0;
    }
};

} // namespace engine
