#include "engine/platform/Platform.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// A page draws and hears its input only while the program is not running:
// each frame hands control back to the browser until its next animation
// frame (the display's rate, as vsync gives on the desktop).
EM_ASYNC_JS(void, waitForAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
} // namespace
#endif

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
#ifdef __EMSCRIPTEN__
        waitForAnimationFrame();
#endif
    }
    return frames;
}

} // namespace engine
