#pragma once

#include "engine/data/JsonNode.h"
#include "engine/math/Math.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Ease.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace BrindleLink::Content {

// The tuned values of the game, as authored in content/data. Readers check
// every field as they go and throw engine::DataError naming the file, the
// field and the problem; unknown fields are refused, so a misspelt name never
// silently falls back to a default.
struct GameData {
    struct BallType {
        std::string name;
        engine::Color bright;
        engine::Color dark;
    };
    // One level's track.
    struct Track {
        float forwardSpeed = 0.0f; // length units per second
        float reverseSpeed = 0.0f;
        double gap = 0.0;          // between neighbouring balls, beyond their 1-unit spacing
        float spawnInterval = 0.0f; // real seconds between balls
        std::vector<std::pair<std::string, float>> weights; // type name, weight
        engine::Spline spline;
    };

    // How tracks are drawn.
    struct TrackLook {
        float width = 0.0f;
        engine::Color color;
        float edgeWidth = 0.0f;
        engine::Color edgeColor;
        engine::Color endColor;
    };

    float orthographicSize = 0.0f;
    engine::Color backgroundTop;
    engine::Color backgroundBottom;
    engine::Color backgroundGlow;
    TrackLook trackLook;
    float linkRadius = 0.0f;
    int minimumLinkLength = 0;
    float linkLineWidth = 0.0f;
    engine::Color linkLineColor;
    float ballDiameter = 0.0f;
    std::vector<BallType> types;
    Track firstLevel;

    // A persisted amount: its start value and its key in the store.
    struct Saved {
        int start = 0;
        std::string saveKey;
    };
    struct Boost {
        Saved uses;
        int price = 0;
        int packSize = 0;
        int unlockLevel = 1; // one-based
    };
    struct BombBoost : Boost {
        float radius = 0.0f;
        float jumpPower = 0.0f;
        float jumpDuration = 0.0f;
        float rotationSpeed = 0.0f; // degrees per second, growth of the spin per update
    };
    // The link lengths that insert each combo ball.
    struct Combos {
        int rocket = 0;
        int bomb = 0;
        int disco = 0;
    };

    // The goal bar at the top of the screen, in screen pixels.
    struct GoalBar {
        float width = 0.0f;
        float height = 0.0f;
        float topMargin = 0.0f;
        float slotWidth = 0.0f;
        float spacing = 0.0f;
        float iconSize = 0.0f;
        int fontSize = 0;
        engine::Color panelColor;
        engine::Color textColor;
    };
    // A burst out, then a flight to a destination: the collected ball's copy
    // flying to its slot, and each ball's way to its new place in a shuffle.
    struct Flight {
        float burstDuration = 0.0f;
        float burstMinRadius = 0.0f;
        float burstMaxRadius = 0.0f;
        engine::Ease burstEase = engine::Ease::Unset;
        float moveDuration = 0.0f;
        engine::Ease moveEase = engine::Ease::Unset;
        float startScale = 0.0f; // the scale where the flight starts
        float burstScale = 0.0f;
        float endScale = 0.0f;
    };

    std::filesystem::path goalsFile; // the goal generator's data, read once the types exist
    std::string levelSaveKey;        // where the reached level is kept
    Saved coins;
    BombBoost bomb;
    Boost hammer;
    Boost shuffle;
    Combos combos;
    GoalBar goalBar;
    Flight flight;
    Flight shuffleFlight;

    // The folder of the authored data this build was made with.
    static std::filesystem::path DefaultFolder();
    // game.json in i_Folder and the level files it names.
    static GameData Load(const std::filesystem::path& i_Folder);
    // A game document; i_Folder resolves the level file names it holds.
    static GameData Read(const engine::JsonNode& i_Game, const std::filesystem::path& i_Folder);
    // A level document, checked against the game's ball types.
    static Track ReadTrack(const engine::JsonNode& i_Level, const std::vector<BallType>& i_Types);
    // "#rrggbb" or "#rrggbbaa".
    static engine::Color ReadColor(const engine::JsonNode& i_Value);
};

} // namespace BrindleLink::Content
