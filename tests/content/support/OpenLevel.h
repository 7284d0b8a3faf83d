#pragma once

#include "content/GameScene.h"

namespace testsupport {

// Opens the reached level as a tap on the map does and puts the start
// banner away at once, so the level plays from the next frame.
inline void OpenLevel(BrindleLink::Content::GameScene& io_Game)
{
    io_Game.screens.flow->OpenLevel();
    io_Game.screens.flow->EndBanner();
}

} // namespace testsupport
