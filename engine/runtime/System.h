#pragma once

namespace engine {

class Engine;

// An engine-wide service that takes part in the frame loop (tweens,
// rendering, audio, ...). Systems advance after the scene's routines and
// render after the deferred destroys, in the order they were created.
class System {
public:
    virtual ~System() = default;
    virtual void Advance(Engine&) {}
    virtual void Render(Engine&) {}
};

} // namespace engine
