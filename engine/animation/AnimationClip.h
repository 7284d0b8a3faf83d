#pragma once

#include <string>
#include <vector>

namespace engine {

// A named moment of a clip, handed to the animator's event handlers when
// the clip's time passes it.
struct AnimationEvent {
    float time = 0.0f; // seconds from the clip's start, within [0, length]
    std::string name;
};

// A timeline of a given length that raises events; a looping clip starts
// over at its end and raises its events again on every loop.
struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds, above 0
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace engine
