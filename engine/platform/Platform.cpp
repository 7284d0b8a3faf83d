#include "engine/platform/Platform.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::uint64_t Run(Engine& i_Engine, Platform& i_Platform, const RunOptions& i_Options)
{
    // The fingers reach the user interface in every run of the frame loop.
    i_Engine.GetSystem<EventSystem>();
    std::uint64_t frames = 0;
    while (!i_Engine.IsQuitRequested() && (i_Options.maxFrames == 0 || frames < i_Options.maxFrames)) {
        if (!i_Platform.BeginFrame(i_Engine)) {
            break;
        }
        i_Engine.Step(i_Platform.GetFrameSeconds());
        i_Platform.EndFrame(i_Engine);
        ++frames;
        if (i_Options.afterFrame) {
            i_Options.afterFrame(i_Engine, frames);
        }
    }
    return frames;
}

} // namespace engine
