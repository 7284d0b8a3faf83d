/*
 * Turns screens.json into a ScreenData and stops at the offending node instead of patching a bad
 * value. Small readers check one shape apiece (a text, a duration, a pair, a burst), and Load
 * walks the document section by section with them, checking an object's field names before reading
 * its values. Two checks reach past a single value: the reward list must be as long as the level
 * list, and the save keys must differ from one another and from those the game data already uses.
 */
#include "content/ScreenData.h"

#include "engine/data/JsonNode.h"

#include <algorithm>
#include <string>
#include <utility>

namespace BrindleLink::Content {

namespace {

// Tests the string exactly as read, so one made of spaces passes. The failure is raised on the
// value's own node, which lets the error point at the field rather than at its parent.
std::string text(const engine::JsonNode& i_Value)
{
    std::string read = i_Value.AsString();
    if (read.empty()) {
        i_Value.Fail("is empty");
    }
    return read;
}

ScreenData::BoostText boostText(const engine::JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"name", "description"});
    return {text(i_Node["name"]), text(i_Node["description"])};
}

// The common range for plain durations. Zero is accepted, so code that divides by or animates over
// such a value has to cope with it; the pulse's and a burst's seconds are read with their own
// lower bound of 0.05 instead.
float seconds(const engine::JsonNode& i_Value)
{
    return i_Value.AsFloatIn(0.0f, 60.0f);
}

// The two entries of a [first, second] array; i_What says what they are.
std::pair<engine::JsonNode, engine::JsonNode> pairOf(const engine::JsonNode& i_Node, const std::string& i_What)
{
    const auto ends = i_Node.Elements();
    // Checked before the two entries are indexed, so a short array ends in a readable error and a
    // long one is not silently cut.
    if (ends.size() != 2) {
        i_Node.Fail("expected " + i_What);
    }
    return {ends[0], ends[1]};
}

ScreenData::Burst burst(const engine::JsonNode& i_Node)
{
    i_Node.RequireKnownFields({"count", "size", "speed", "upward", "spread", "gravity", "seconds", "flutter", "spin", "colors"});
    ScreenData::Burst read;
    ScreenBurst::Settings& s = read.settings;
    s.count = i_Node["count"].AsIntIn(0, 500);
    s.size = i_Node["size"].AsFloatIn(1.0f, 1000.0f);
    const auto [slowest, fastest] = pairOf(i_Node["speed"], "[slowest, fastest] canvas units per second");
    s.speedMin = slowest.AsFloatIn(0.0f, 100000.0f);
    // The value just read becomes the lower bound, which refuses a reversed pair: with [300, 200]
    // the second entry must lie in 300 to 100000 and fails. Equal ends pass and give one fixed
    // speed.
    s.speedMax = fastest.AsFloatIn(s.speedMin, 100000.0f);
    s.upward = i_Node["upward"].AsFloatIn(-100000.0f, 100000.0f);
    s.spread = i_Node["spread"].AsFloatIn(0.0f, 3.1416f);
    s.gravity = i_Node["gravity"].AsFloatIn(0.0f, 100000.0f);
    s.seconds = i_Node["seconds"].AsFloatIn(0.05f, 10.0f);
    s.flutter = i_Node["flutter"].AsFloatIn(0.0f, 20.0f);
    s.spin = i_Node["spin"].AsFloatIn(0.0f, 20.0f);
    const engine::JsonNode colors = i_Node["colors"];
    for (const engine::JsonNode& color : colors.Elements()) {
        read.colors.push_back(GameData::ReadColor(color));
    }
    // An empty array passes the loop without complaint, so it is refused here, on the list's node.
    if (read.colors.empty()) {
        colors.Fail("needs at least one colour");
    }
    return read;
}

} // namespace

ScreenData ScreenData::Load(const std::filesystem::path& i_Folder, const GameData& i_Game)
{
    const engine::JsonNode root = engine::JsonNode::Load(i_Folder / "screens.json");
    root.RequireKnownFields({"rewards", "replayReward", "pendingRewardSaveKey", "ledger", "boosts", "timing", "map", "win"});
    ScreenData data;
    const engine::JsonNode rewards = root["rewards"];
    // File order is kept, so entry i belongs to level i of the level list.
    for (const engine::JsonNode& reward : rewards.Elements()) {
        data.rewards.push_back(reward.AsIntIn(0, 1'000'000));
    }
    // Both directions fail: 20 levels with 19 or with 21 rewards stop the load.
    if (data.rewards.size() != i_Game.levels.size()) {
        rewards.Fail("has " + std::to_string(data.rewards.size()) + " rewards for the " + std::to_string(i_Game.levels.size()) +
                     " levels of the level list; each level needs its own");
    }
    data.replayReward = root["replayReward"].AsIntIn(0, 1'000'000);

    std::vector<std::string> taken{i_Game.levelSaveKey, i_Game.coins.saveKey, i_Game.bomb.uses.saveKey, i_Game.hammer.uses.saveKey,
                                   i_Game.shuffle.uses.saveKey};
    // A key of the store no other value uses.
    const auto ownKey = [&taken](const engine::JsonNode& i_Key) {
        std::string read = text(i_Key);
        // Starts from the five keys of the game data, so a clash is found across the two files as
        // well as within this one.
        if (std::find(taken.begin(), taken.end(), read) != taken.end()) {
            i_Key.Fail("the save key '" + read + "' is already used; the values would overwrite each other");
        }
        // Recorded once accepted, so later keys are compared with it: if coinsEarned repeats
        // pendingRewardSaveKey, the second one read fails.
        taken.push_back(read);
        return read;
    };
    data.pendingRewardSaveKey = ownKey(root["pendingRewardSaveKey"]);
    const engine::JsonNode ledger = root["ledger"];
    ledger.RequireKnownFields({"coinsEarned", "packsBought"});
    data.coinsEarnedSaveKey = ownKey(ledger["coinsEarned"]);
    const engine::JsonNode packs = ledger["packsBought"];
    packs.RequireKnownFields({"bomb", "hammer", "shuffle"});
    data.bombPacksSaveKey = ownKey(packs["bomb"]);
    data.hammerPacksSaveKey = ownKey(packs["hammer"]);
    data.shufflePacksSaveKey = ownKey(packs["shuffle"]);

    const engine::JsonNode boosts = root["boosts"];
    boosts.RequireKnownFields({"bomb", "hammer", "shuffle"});
    data.bomb = boostText(boosts["bomb"]);
    data.hammer = boostText(boosts["hammer"]);
    data.shuffle = boostText(boosts["shuffle"]);

    const engine::JsonNode timing = root["timing"];
    timing.RequireKnownFields({"fade", "banner", "endPanelDelay", "slowdown", "coinChunk", "coinInterval", "coinFlight"});
    data.fadeSeconds = seconds(timing["fade"]);
    data.bannerSeconds = seconds(timing["banner"]);
    data.endPanelDelay = seconds(timing["endPanelDelay"]);
    data.slowdownSeconds = seconds(timing["slowdown"]);
    const auto [smallest, largest] = pairOf(timing["coinChunk"], "[smallest, largest] coins in one flying chunk");
    data.coinChunkMin = smallest.AsIntIn(1, 1'000'000);
    // A file value of [5, 10] is stored as 5 and 11, so a chunk of 10 can still be drawn. [5, 5]
    // becomes 5 and 6, which leaves the range non-empty.
    data.coinChunkMax = largest.AsIntIn(data.coinChunkMin, 1'000'000) + 1; // the draw excludes its upper end
    data.coinInterval = seconds(timing["coinInterval"]);
    data.coinFlight = GameData::ReadFlight(timing["coinFlight"]);

    const engine::JsonNode map = root["map"];
    map.RequireKnownFields({"levelsAhead", "nodeSize", "spacing", "sky", "road", "roadEdge", "stone", "progress", "pulse", "winPlays",
                            "scrollSeconds", "lockBreak"});
    data.mapLevelsAhead = map["levelsAhead"].AsIntIn(1, 100);
    MapLook& look = data.map;
    look.nodeSize = map["nodeSize"].AsFloatIn(40.0f, 500.0f);
    look.spacing = map["spacing"].AsFloatIn(0.0f, 500.0f);
    const auto [top, bottom] = pairOf(map["sky"], "[top, bottom] colours");
    look.skyTop = GameData::ReadColor(top);
    look.skyBottom = GameData::ReadColor(bottom);
    look.road = GameData::ReadColor(map["road"]);
    look.roadEdge = GameData::ReadColor(map["roadEdge"]);
    look.stone = GameData::ReadColor(map["stone"]);
    look.progress = GameData::ReadColor(map["progress"]);
    const engine::JsonNode pulse = map["pulse"];
    pulse.RequireKnownFields({"scale", "seconds"});
    // A scale below 1 is refused, so the pulse can enlarge the button but not shrink it.
    look.pulseScale = pulse["scale"].AsFloatIn(1.0f, 2.0f);
    look.pulseSeconds = pulse["seconds"].AsFloatIn(0.05f, 10.0f);
    look.winPlays = seconds(map["winPlays"]);
    look.scrollSeconds = seconds(map["scrollSeconds"]);
    look.lockBreak = burst(map["lockBreak"]);

    const engine::JsonNode win = root["win"];
    win.RequireKnownFields({"confetti", "stars", "starDelay", "popSeconds"});
    data.win.confetti = burst(win["confetti"]);
    data.win.stars = win["stars"].AsIntIn(0, 5);
    data.win.starDelay = seconds(win["starDelay"]);
    data.win.popSeconds = seconds(win["popSeconds"]);
    return data;
}

} // namespace BrindleLink::Content
