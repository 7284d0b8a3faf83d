#pragma once

#include "content/Game.h"
#include "engine/runtime/Engine.h"

#include <filesystem>

namespace BrindleLink::Bench {

// The first level with i_Balls balls on the track (0: the full chain, its
// leading ball near the end of the track), frozen in place so every measured
// frame has the same chain: the mover still walks and places every ball each
// frame.
struct FirstLevel {
    explicit FirstLevel(int i_Balls);

    engine::Engine game;
    Content::GameScene scene;
};

engine::EngineSettings BenchSettings(const std::filesystem::path& i_StoreName);

} // namespace BrindleLink::Bench
