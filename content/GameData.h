#pragma once

#include "engine/data/JsonNode.h"
#include "engine/math/Math.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Ease.h"

#include <algorithm>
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
    // A track's shape: its spline and where it passes over itself (path
    // positions of the later pass, drawn on top as a bridge).
    struct TrackShape {
        std::string name; // its file in tracks/, without .json
        engine::Spline spline;
        std::vector<std::pair<double, double>> bridges;
    };
    // One entry of the level list: which track, how the chain moves and
    // fills, which ball types are in play and whose goals it gets.
    struct Level {
        std::size_t track = 0; // index into tracks
        float forwardSpeed = 0.0f; // length units per second
        float reverseSpeed = 0.0f;
        double gap = 0.0;          // between neighbouring balls, beyond their 1-unit spacing
        float spawnInterval = 0.0f; // real seconds between balls
        std::vector<std::pair<std::string, float>> weights; // type name, weight: exactly the types in play
        std::size_t goals = 0; // index into goalFiles
    };
    // The part of the reference screen the track may use: the screen less
    // the safe area, the goal bar under its top and the boost row above its
    // bottom, in reference pixels.
    struct PlayArea {
        int referenceWidth = 0;
        int referenceHeight = 0;
        int safeTop = 0;
        int safeBottom = 0;
        int goalBar = 0;
        int boostRow = 0;
    };
    // How the autoplayer plays: how long it takes to react after each move
    // and to drag from one ball to the next, how many balls of the chain it
    // takes in (counted from the leading one; 0: every ball on screen),
    // whether it uses boosts, and its patience: links shorter than
    // waitForLink are left to grow while the leading ball is before the path
    // position waitWhileFrontBefore.
    struct PlayerStrength {
        std::string name;
        float reactionSeconds = 0.0f;
        float secondsPerBall = 0.0f;
        int lookAhead = 0;
        bool useBoosts = true;
        int waitForLink = 0;
        float waitWhileFrontBefore = 0.0f;
    };
    // A rectangle in world units.
    struct WorldRect {
        float minX = 0.0f;
        float minY = 0.0f;
        float maxX = 0.0f;
        float maxY = 0.0f;
        bool Contains(float i_X, float i_Y) const { return i_X >= minX && i_X <= maxX && i_Y >= minY && i_Y <= maxY; }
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
    PlayArea playArea;
    std::vector<TrackShape> tracks;          // those the levels use, in the order first used
    std::vector<std::filesystem::path> goalFiles; // the goal generators' data, read once the types exist
    std::vector<Level> levels;               // in play order
    std::vector<PlayerStrength> players;     // the first is full strength
    bool shuffleAfterLast = false;           // past the last level: a seeded shuffle, else the list again
    int shuffleSeed = 0;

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

    // The goal bar at the top of the screen, in units of the reference
    // screen: a panel as wide as its slots need, and how a slot lights up
    // while its type is linked and pops when its number drops.
    struct GoalBar {
        float height = 0.0f;
        float topMargin = 0.0f;
        float padding = 0.0f; // between the panel's edge and the slots
        float slotWidth = 0.0f;
        float spacing = 0.0f;
        float iconSize = 0.0f;
        int fontSize = 0;
        engine::Color panelTop;
        engine::Color panelBottom;
        engine::Color panelRim;
        engine::Color textColor;
        float litScale = 1.0f;    // a slot's size while its type is linked
        float litGlow = 0.0f;     // opacity of the glow in the type's colour behind it
        float lightSeconds = 0.0f;
        float popScale = 0.0f;    // how much the icon and number swell as the number drops
        float popSeconds = 0.0f;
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
    // game.json in i_Folder and the level list, tracks and goals it names.
    static GameData Load(const std::filesystem::path& i_Folder);
    // A game document; i_Folder resolves the file names it holds.
    static GameData Read(const engine::JsonNode& i_Game, const std::filesystem::path& i_Folder);
    // A track file; the track with its edges must stay inside i_Area.
    static TrackShape ReadTrackShape(const engine::JsonNode& i_Track, std::string i_Name, const WorldRect& i_Area,
                                     float i_HalfWidth);

    // The player strength of that name; nullptr when there is none.
    const PlayerStrength* FindPlayer(const std::string& i_Name) const;

    // Where the track's centre line may run: the play area in world units
    // (the camera shows the reference screen's height), less i_HalfWidth.
    WorldRect TrackArea(float i_HalfWidth) const;
    // Half the drawn track's width: the track and its edge stay inside the play area.
    float TrackHalfWidth() const { return 0.5f * std::max(trackLook.width, trackLook.edgeWidth); }
    // A burst followed by a move (the collect flight, the shuffle, flying coins).
    static Flight ReadFlight(const engine::JsonNode& i_Node);
    // "#rrggbb" or "#rrggbbaa".
    static engine::Color ReadColor(const engine::JsonNode& i_Value);
};

} // namespace BrindleLink::Content
