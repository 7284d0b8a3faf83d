#include "content/ScreenData.h"

#include "engine/data/JsonNode.h"

#include <algorithm>

namespace BrindleLink::Content {

namespace {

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

float seconds(const engine::JsonNode& i_Value)
{
    return i_Value.AsFloatIn(0.0f, 60.0f);
}

} // namespace

ScreenData ScreenData::Load(const std::filesystem::path& i_Folder, const GameData& i_Game)
{
    const engine::JsonNode root = engine::JsonNode::Load(i_Folder / "screens.json");
    root.RequireKnownFields({"rewards", "replayReward", "pendingRewardSaveKey", "ledger", "boosts", "timing", "map"});
    ScreenData data;
    const engine::JsonNode rewards = root["rewards"];
    for (const engine::JsonNode& reward : rewards.Elements()) {
        data.rewards.push_back(reward.AsIntIn(0, 1'000'000));
    }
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
        if (std::find(taken.begin(), taken.end(), read) != taken.end()) {
            i_Key.Fail("the save key '" + read + "' is already used; the values would overwrite each other");
        }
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
    const engine::JsonNode chunk = timing["coinChunk"];
    const auto ends = chunk.Elements();
    if (ends.size() != 2) {
        chunk.Fail("expected [smallest, largest] coins in one flying chunk");
    }
    data.coinChunkMin = ends[0].AsIntIn(1, 1'000'000);
    data.coinChunkMax = ends[1].AsIntIn(data.coinChunkMin, 1'000'000) + 1; // the draw excludes its upper end
    data.coinInterval = seconds(timing["coinInterval"]);
    data.coinFlight = GameData::ReadFlight(timing["coinFlight"]);

    const engine::JsonNode map = root["map"];
    map.RequireKnownFields({"levelsAhead"});
    data.mapLevelsAhead = map["levelsAhead"].AsIntIn(1, 100);
    return data;
}

} // namespace BrindleLink::Content
