#pragma once

#include <string>
#include <vector>

namespace BrindleLink::Content {

struct GameScene;

// Puts the game on one of its screens at once, the way a player gets there
// (for screenshots and for looking at a screen by hand): "map" (where it
// opens), "level-start", "play", "link" (play; the launcher's autoplayer
// then holds a link), "pause", "win", "lose", "purchase". Called once the
// game has run its first frame.
class ScreenStage {
public:
    static const std::vector<std::string>& Names();
    // False for a name that is not one of Names().
    static bool Show(GameScene& io_Game, const std::string& i_Name);
};

} // namespace BrindleLink::Content
