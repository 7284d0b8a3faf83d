#pragma once

#include "engine/runtime/Engine.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace benchsupport {

// Gives the engine's render system an offscreen frame of the given size,
// drawn by SDL's software renderer (i_Accelerated false) or the accelerated
// one, a software frame in pixels of i_Format. Where that renderer cannot be
// had, the benchmark is skipped with SDL's error and false returned.
bool AttachOffscreenFrame(benchmark::State& io_State, engine::Engine& io_Game, int i_Width, int i_Height,
                          bool i_Accelerated, Uint32 i_Format = SDL_PIXELFORMAT_RGBA32);

} // namespace benchsupport
