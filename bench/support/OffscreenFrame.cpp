/*
 * Builds an offscreen render device and attaches it to the engine's render system with a viewport
 * covering the whole frame.
 */
#include "bench/support/OffscreenFrame.h"

#include "engine/render/RenderSystem.h"

namespace benchsupport {

bool AttachOffscreenFrame(benchmark::State& io_State, engine::Engine& io_Game, int i_Width, int i_Height,
                          bool i_Accelerated, Uint32 i_Format)
{
    const auto rasterizer =
        i_Accelerated ? engine::RenderDevice::eRasterizer::Accelerated : engine::RenderDevice::eRasterizer::Software;
    try {
        io_Game.GetSystem<engine::RenderSystem>().Attach(
            io_Game, engine::RenderDevice::CreateOffscreen(i_Width, i_Height, rasterizer, i_Format), {0, 0, i_Width, i_Height});
    } catch (const engine::SdlError& e) {
        // SkipWithError does not leave the benchmark function, so the false result tells the
        // caller to return.
        io_State.SkipWithError(e.what());
        return false;
    }
    return true;
}

} // namespace benchsupport
