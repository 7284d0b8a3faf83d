#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Engine;

// Where frames come from and go to: a window, or nothing at all.
class Platform {
public:
    virtual ~Platform() = default;

    // Samples input into the engine (touches, mouse, screen size). Returns
    // false when the player asked to quit.
    virtual bool BeginFrame(Engine& i_Engine) = 0;
    // Real seconds the coming frame stands for.
    virtual float GetFrameSeconds() = 0;
    // Shows the rendered frame.
    virtual void EndFrame(Engine& i_Engine) = 0;
};

struct RunOptions {
    std::uint64_t maxFrames = 0; // 0: until quit
    std::function<void(Engine&, std::uint64_t i_Frame)> afterFrame; // e.g. progress or screenshots
};

// Runs the frame loop until quit (or the frame limit). Returns the number of frames run.
std::uint64_t Run(Engine& i_Engine, Platform& i_Platform, const RunOptions& i_Options = {});

} // namespace engine
