/*
 * Jumps to a named screen by calling the game's own flow objects in the order play would. Each
 * name goes a little further along one path and returns at its stop.
 */
#include "content/Screens/ScreenStage.h"

#include "content/GameScene.h"

#include <algorithm>

namespace BrindleLink::Content {

const std::vector<std::string>& ScreenStage::Names()
{
    static const std::vector<std::string> names{"map", "level-start", "play", "link", "pause", "win", "lose", "purchase"};
    return names;
}

bool ScreenStage::Show(GameScene& io_Game, const std::string& i_Name)
{
    const auto& names = Names();
    if (std::find(names.begin(), names.end(), i_Name) == names.end()) {
        return false;
    }
    ScreenFlow& flow = *io_Game.screens.flow;
    if (i_Name == "map") {
        return true;
    }
    flow.OpenLevel();
    // Stops before EndBanner, so the level is open with its banner still up.
    if (i_Name == "level-start") {
        return true;
    }
    // "play" and "link" need no step after this one.
    flow.EndBanner();
    if (i_Name == "pause") {
        flow.Pause();
    } else if (i_Name == "win") {
        io_Game.levels->Complete();
    } else if (i_Name == "lose") {
        io_Game.levels->Fail();
    } else if (i_Name == "purchase") {
        // The hammer's button with no uses left, pressed.
        io_Game.powers->hammer.RemainingUses.SetValue(0);
        io_Game.screens.BoostButtonOf(io_Game.powers->hammer)->Click();
    }
    return true;
}

} // namespace BrindleLink::Content
