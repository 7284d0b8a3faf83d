#include "content/GameData.h"

#include "engine/spline/SplineFile.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace BrindleLink::Content {

namespace {

constexpr float kHuge = std::numeric_limits<float>::max();

// Refuses fields the reader does not know.
void onlyFields(const engine::JsonNode& i_Node, std::initializer_list<std::string_view> i_Known)
{
    for (const auto& [name, value] : i_Node.Fields()) {
        if (std::find(i_Known.begin(), i_Known.end(), name) == i_Known.end()) {
            value.Fail("unknown field '" + name + "'");
        }
    }
}

float positive(const engine::JsonNode& i_Value)
{
    const float value = i_Value.AsFloatIn(0.0f, kHuge);
    if (value <= 0.0f) {
        i_Value.Fail("must be greater than 0");
    }
    return value;
}

int hexDigit(char i_Char)
{
    const int lower = std::tolower(static_cast<unsigned char>(i_Char));
    if (lower >= '0' && lower <= '9') {
        return lower - '0';
    }
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

std::string saveKey(const engine::JsonNode& i_Value)
{
    const std::string key = i_Value.AsString();
    if (key.empty()) {
        i_Value.Fail("is empty");
    }
    return key;
}

engine::Ease ease(const engine::JsonNode& i_Value)
{
    const std::string name = i_Value.AsString();
    engine::Ease read = engine::Ease::Unset;
    if (!engine::TryParseEase(name.c_str(), read)) {
        i_Value.Fail("'" + name + "' is not an ease");
    }
    return read;
}

GameData::Saved readSaved(const engine::JsonNode& i_Node, const char* i_StartField)
{
    return {i_Node[i_StartField].AsIntIn(0, 1'000'000'000), saveKey(i_Node["saveKey"])};
}

void readBoost(const engine::JsonNode& i_Node, GameData::Boost& o_Boost)
{
    o_Boost.uses = readSaved(i_Node, "uses");
    o_Boost.price = i_Node["price"].AsIntIn(0, 1'000'000'000);
    o_Boost.packSize = i_Node["packSize"].AsIntIn(1, 1000);
    o_Boost.unlockLevel = i_Node["unlockLevel"].AsIntIn(1, 1'000'000);
}

} // namespace

std::filesystem::path GameData::DefaultFolder()
{
    return BRINDLE_CONTENT_DATA_DIR;
}

engine::Color GameData::ReadColor(const engine::JsonNode& i_Value)
{
    const std::string text = i_Value.AsString();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::any_of(text.begin() + 1, text.end(), [](char c) { return hexDigit(c) < 0; })) {
        i_Value.Fail("'" + text + "' is not a colour written #rrggbb or #rrggbbaa");
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        channels[i / 2] = static_cast<float>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

GameData::Track GameData::ReadTrack(const engine::JsonNode& i_Level, const std::vector<BallType>& i_Types)
{
    onlyFields(i_Level, {"forwardSpeed", "reverseSpeed", "gap", "spawnInterval", "weights", "spline"});
    Track track;
    track.forwardSpeed = positive(i_Level["forwardSpeed"]);
    track.reverseSpeed = positive(i_Level["reverseSpeed"]);
    track.gap = i_Level["gap"].AsFloatIn(0.0f, 10.0f);
    const engine::JsonNode interval = i_Level["spawnInterval"];
    track.spawnInterval = positive(interval);
    // New balls go one spacing behind the rearmost; arriving faster than the
    // chain moves off would stack them unseen at the start of the track.
    const double spacing = 1.0 + track.gap;
    if (static_cast<double>(track.spawnInterval) * static_cast<double>(track.forwardSpeed) < spacing) {
        interval.Fail("at forwardSpeed " + std::to_string(track.forwardSpeed) + " a ball needs at least " +
                      std::to_string(spacing / static_cast<double>(track.forwardSpeed)) +
                      " s to move one spacing (1 + gap); faster spawning piles balls up at the start");
    }
    const engine::JsonNode weights = i_Level["weights"];
    for (const auto& [name, weight] : weights.Fields()) {
        if (std::none_of(i_Types.begin(), i_Types.end(), [&](const BallType& t) { return t.name == name; })) {
            weight.Fail("no ball type is named '" + name + "'");
        }
        track.weights.emplace_back(name, positive(weight));
    }
    if (track.weights.empty()) {
        weights.Fail("needs at least one ball type with a weight");
    }
    track.spline = engine::ReadSpline(i_Level["spline"]);
    if (!(track.spline.GetLength() > 0.0)) {
        i_Level["spline"].Fail("the track has no length");
    }
    return track;
}

namespace {

// A burst followed by a move (the collect flight, the shuffle).
GameData::Flight readFlight(const engine::JsonNode& i_Node)
{
    GameData::Flight flight;
    onlyFields(i_Node, {"burstDuration", "burstMinRadius", "burstMaxRadius", "burstEase", "moveDuration", "moveEase",
                        "startScale", "burstScale", "endScale"});
    flight.burstDuration = positive(i_Node["burstDuration"]);
    flight.burstMinRadius = i_Node["burstMinRadius"].AsFloatIn(0.0f, 100.0f);
    flight.burstMaxRadius = i_Node["burstMaxRadius"].AsFloatIn(flight.burstMinRadius, 100.0f);
    flight.burstEase = ease(i_Node["burstEase"]);
    flight.moveDuration = positive(i_Node["moveDuration"]);
    flight.moveEase = ease(i_Node["moveEase"]);
    flight.startScale = positive(i_Node["startScale"]);
    flight.burstScale = positive(i_Node["burstScale"]);
    flight.endScale = positive(i_Node["endScale"]);
    return flight;
}

} // namespace

GameData GameData::Read(const engine::JsonNode& i_Game, const std::filesystem::path& i_Folder)
{
    onlyFields(i_Game, {"camera", "background", "track", "link", "balls", "firstLevel", "goals", "progress", "coins",
                        "boosts", "combos", "goalBar", "collectFlight", "shuffleFlight"});
    GameData data;
    const engine::JsonNode camera = i_Game["camera"];
    onlyFields(camera, {"orthographicSize"});
    data.orthographicSize = positive(camera["orthographicSize"]);

    const engine::JsonNode background = i_Game["background"];
    onlyFields(background, {"top", "bottom", "glow"});
    data.backgroundTop = ReadColor(background["top"]);
    data.backgroundBottom = ReadColor(background["bottom"]);
    data.backgroundGlow = ReadColor(background["glow"]);

    const engine::JsonNode track = i_Game["track"];
    onlyFields(track, {"width", "color", "edgeWidth", "edgeColor", "endColor"});
    data.trackLook.width = positive(track["width"]);
    data.trackLook.color = ReadColor(track["color"]);
    data.trackLook.edgeWidth = positive(track["edgeWidth"]);
    data.trackLook.edgeColor = ReadColor(track["edgeColor"]);
    data.trackLook.endColor = ReadColor(track["endColor"]);

    const engine::JsonNode link = i_Game["link"];
    onlyFields(link, {"radius", "minimumLength", "lineWidth", "lineColor"});
    data.linkRadius = positive(link["radius"]);
    data.minimumLinkLength = link["minimumLength"].AsIntIn(1, 1000);
    data.linkLineWidth = positive(link["lineWidth"]);
    data.linkLineColor = ReadColor(link["lineColor"]);

    const engine::JsonNode balls = i_Game["balls"];
    onlyFields(balls, {"diameter", "types"});
    data.ballDiameter = positive(balls["diameter"]);
    for (const engine::JsonNode& type : balls["types"].Elements()) {
        onlyFields(type, {"name", "bright", "dark"});
        BallType read{type["name"].AsString(), ReadColor(type["bright"]), ReadColor(type["dark"])};
        if (read.name.empty()) {
            type["name"].Fail("is empty");
        }
        if (std::any_of(data.types.begin(), data.types.end(), [&](const BallType& t) { return t.name == read.name; })) {
            type["name"].Fail("'" + read.name + "' names two ball types");
        }
        data.types.push_back(std::move(read));
    }
    if (data.types.empty()) {
        balls["types"].Fail("needs at least one ball type");
    }

    const engine::JsonNode level = i_Game["firstLevel"];
    const std::filesystem::path levelFile = i_Folder / level.AsString();
    data.firstLevel = ReadTrack(engine::JsonNode::Load(levelFile), data.types);

    data.goalsFile = i_Folder / i_Game["goals"].AsString();
    const engine::JsonNode progress = i_Game["progress"];
    onlyFields(progress, {"levelSaveKey"});
    data.levelSaveKey = saveKey(progress["levelSaveKey"]);
    const engine::JsonNode coins = i_Game["coins"];
    onlyFields(coins, {"start", "saveKey"});
    data.coins = readSaved(coins, "start");

    const engine::JsonNode boosts = i_Game["boosts"];
    onlyFields(boosts, {"bomb", "hammer", "shuffle"});
    const engine::JsonNode bomb = boosts["bomb"];
    onlyFields(bomb, {"uses", "saveKey", "price", "packSize", "unlockLevel", "radius", "jumpPower", "jumpDuration",
                      "rotationSpeed"});
    readBoost(bomb, data.bomb);
    data.bomb.radius = positive(bomb["radius"]);
    data.bomb.jumpPower = bomb["jumpPower"].AsFloatIn(0.0f, 100.0f);
    data.bomb.jumpDuration = positive(bomb["jumpDuration"]);
    data.bomb.rotationSpeed = bomb["rotationSpeed"].AsFloatIn(-100000.0f, 100000.0f);
    for (auto [name, boost] : {std::pair{"hammer", &data.hammer}, std::pair{"shuffle", &data.shuffle}}) {
        const engine::JsonNode node = boosts[name];
        onlyFields(node, {"uses", "saveKey", "price", "packSize", "unlockLevel"});
        readBoost(node, *boost);
    }
    const std::vector<std::string> keys{data.levelSaveKey, data.coins.saveKey, data.bomb.uses.saveKey,
                                        data.hammer.uses.saveKey, data.shuffle.uses.saveKey};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
            keys.begin() + static_cast<std::ptrdiff_t>(i)) {
            i_Game.Fail("the save key '" + keys[i] + "' is used twice; the values would overwrite each other");
        }
    }

    const engine::JsonNode combos = i_Game["combos"];
    onlyFields(combos, {"rocket", "bomb", "disco"});
    // Below the minimum link a combo could never be charged by a collected link.
    data.combos.rocket = combos["rocket"].AsIntIn(data.minimumLinkLength, 1000);
    data.combos.bomb = combos["bomb"].AsIntIn(data.minimumLinkLength, 1000);
    data.combos.disco = combos["disco"].AsIntIn(data.minimumLinkLength, 1000);

    const engine::JsonNode bar = i_Game["goalBar"];
    onlyFields(bar, {"width", "height", "topMargin", "slotWidth", "spacing", "iconSize", "fontSize", "panelColor", "textColor"});
    data.goalBar.width = positive(bar["width"]);
    data.goalBar.height = positive(bar["height"]);
    data.goalBar.topMargin = bar["topMargin"].AsFloatIn(0.0f, 10000.0f);
    data.goalBar.slotWidth = positive(bar["slotWidth"]);
    data.goalBar.spacing = bar["spacing"].AsFloatIn(0.0f, 10000.0f);
    data.goalBar.iconSize = positive(bar["iconSize"]);
    data.goalBar.fontSize = bar["fontSize"].AsIntIn(1, 1000);
    data.goalBar.panelColor = ReadColor(bar["panelColor"]);
    data.goalBar.textColor = ReadColor(bar["textColor"]);

    data.flight = readFlight(i_Game["collectFlight"]);
    data.shuffleFlight = readFlight(i_Game["shuffleFlight"]);
    return data;
}

GameData GameData::Load(const std::filesystem::path& i_Folder)
{
    return Read(engine::JsonNode::Load(i_Folder / "game.json"), i_Folder);
}

} // namespace BrindleLink::Content
