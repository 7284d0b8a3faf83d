#pragma once

namespace engine {
class Engine;
}

namespace BrindleLink::Content {

// Builds the game's scene in a fresh engine: everything the player sees and
// the design-time wiring between it.
void BuildGame(engine::Engine& io_Engine);

} // namespace BrindleLink::Content
