#pragma once

#include "content/GameData.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace BrindleLink::Content {

// One play of one level by the autoplayer, headless, in a fresh engine with
// a fresh store (so the boosts have their authored uses): what the
// difficulty report is made of.
struct LevelTrial {
    int level = 0; // zero-based
    std::uint32_t seed = 1;
    GameData::PlayerStrength strength;
    double maxSeconds = 600.0; // of game time; a level still going then counts as lost
    std::filesystem::path folder; // where the store lives during the play (emptied afterwards)
    std::filesystem::path dataFolder = GameData::DefaultFolder();

    struct Result {
        bool won = false;
        bool timedOut = false;
        double seconds = 0.0; // game time until the level ended
        int boostsUsed = 0;
    };
    Result Play() const;
};

} // namespace BrindleLink::Content
