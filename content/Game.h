#pragma once

#include "content/GameScene.h"

#include <filesystem>

namespace engine {
class Engine;
}

namespace BrindleLink::Content {

// Builds the game's scene in a fresh engine: everything the player sees and
// the design-time wiring between it, from the authored data in i_DataFolder
// (a DataError names the file and field when it cannot be used), with the
// sounds made by the build in i_SoundFolder. The engine owns what is built;
// the result only gives access to it.
[[nodiscard]] GameScene BuildGame(engine::Engine& io_Engine, const std::filesystem::path& i_DataFolder = GameData::DefaultFolder(),
                                  const std::filesystem::path& i_SoundFolder = Feedback::DefaultSoundFolder());

} // namespace BrindleLink::Content
