#pragma once

#include "content/GameData.h"
#include "content/Screens/ScreenBurst.h"

#include <filesystem>
#include <string>
#include <vector>

namespace BrindleLink::Content {

// The tuning of the screens and the coin economy around the levels, from
// data/screens.json: the coins a first win of each level pays (one per
// entry of the level list, in its order; past the end of the list a level
// pays what its level data pays), what a replay pays, where a reward not
// yet landed is kept, the boosts' names and descriptions on the purchase
// page, and the screens' timing. Prices, pack sizes and unlock levels of the
// boosts stay with the boosts in game.json. Every field is checked as it is
// read; a DataError names the file and the field.
struct ScreenData {
    struct BoostText {
        std::string name;
        std::string description;
    };
    struct Burst {
        ScreenBurst::Settings settings;
        std::vector<engine::Color> colors;
    };
    // The level map's look, in units of the reference screen.
    struct MapLook {
        float nodeSize = 0.0f; // a level button's side
        float spacing = 0.0f;  // between neighbouring buttons
        engine::Color skyTop;
        engine::Color skyBottom;
        engine::Color road;
        engine::Color roadEdge;
        engine::Color stone;    // the road's stepping stones ahead of the player
        engine::Color progress; // the lit road up to the current level
        float pulseScale = 1.0f; // the current level's button breathes up to this size
        float pulseSeconds = 0.0f;
        float winPlays = 0.0f;      // seconds the win's animations take before the map renumbers
        float scrollSeconds = 0.0f; // the map's glide up to the new current level
        Burst lockBreak;
    };
    // The win panel's celebration.
    struct WinLook {
        Burst confetti;
        int stars = 0;
        float starDelay = 0.0f; // between one star's pop and the next
        float popSeconds = 0.0f; // the card's and each star's pop
    };

    std::vector<int> rewards; // coins of a first win, by level data
    int replayReward = 0;
    std::string pendingRewardSaveKey;
    // The store's ledger of the coin economy, kept with each change: every
    // reward's coins earned, and the packs bought of each boost.
    std::string coinsEarnedSaveKey;
    std::string bombPacksSaveKey;
    std::string hammerPacksSaveKey;
    std::string shufflePacksSaveKey;
    BoostText bomb;
    BoostText hammer;
    BoostText shuffle;
    float fadeSeconds = 0.0f;   // every screen's fade in and out
    float bannerSeconds = 0.0f; // the level start banner stays this long
    float endPanelDelay = 0.0f; // after a win or loss, before its panel
    float slowdownSeconds = 0.0f; // the game clock slows to a stop under a panel
    int coinChunkMin = 0;         // a reward flies in chunks of min..max-1 coins
    int coinChunkMax = 0;
    float coinInterval = 0.0f; // seconds between chunks
    GameData::Flight coinFlight; // a chunk's coin on its way to the counter (scales of its picture)
    int mapLevelsAhead = 0;    // locked levels shown above the current one
    MapLook map;
    WinLook win;

    // screens.json in i_Folder, checked against the game data it goes with.
    static ScreenData Load(const std::filesystem::path& i_Folder, const GameData& i_Game);
};

} // namespace BrindleLink::Content
