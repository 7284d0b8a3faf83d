/*
 * Turns the JSON in a data folder into one GameData value, and refuses data the game could not use
 * by calling Fail on the node concerned. Load opens game.json and hands it to Read, which fills
 * the sections in an order that matters: readLevels needs the camera, play area, track look and
 * ball types in place. From there readLevel opens track and goal files as levels name them, keeps
 * each track and goal file path once, and refers to them by index. Values are checked alone and
 * against one another, and the code after a Fail relies on it not returning.
 */
#include "content/GameData.h"

#include "engine/spline/SplineFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <map>
#include <string_view>

namespace BrindleLink::Content {

namespace {

// The largest finite float, for ranges where only the lower bound means anything.
constexpr float kHuge = std::numeric_limits<float>::max();

// Refuses fields the reader does not know.
void onlyFields(const engine::JsonNode& i_Node, std::initializer_list<std::string_view> i_Known)
{
    // Only surplus names are caught here; a required field that is absent shows up when it is
    // read. Without this check a misspelt optional field, such as a track's "bridges", would be
    // dropped without a word.
    for (const auto& [name, value] : i_Node.Fields()) {
        if (std::find(i_Known.begin(), i_Known.end(), name) == i_Known.end()) {
            value.Fail("unknown field '" + name + "'");
        }
    }
}

// The range given to AsFloatIn starts at 0 itself, so 0 needs the second check. Callers may divide
// by the result.
float positive(const engine::JsonNode& i_Value)
{
    const float value = i_Value.AsFloatIn(0.0f, kHuge);
    if (value <= 0.0f) {
        i_Value.Fail("must be greater than 0");
    }
    return value;
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else: 'C' becomes 'c', then 'c'
// - 'a' + 10 = 12.
int hexDigit(char i_Char)
{
    // std::tolower is undefined for negative values other than EOF, which a plain char outside
    // ASCII can be; hence the cast.
    const int lower = std::tolower(static_cast<unsigned char>(i_Char));
    if (lower >= '0' && lower <= '9') {
        return lower - '0';
    }
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Checks one key by itself. That no two keys are equal can only be checked once all are read, near
// the end of Read.
std::string saveKey(const engine::JsonNode& i_Value)
{
    const std::string key = i_Value.AsString();
    if (key.empty()) {
        i_Value.Fail("is empty");
    }
    return key;
}

// Unset is only the starting value: a name that TryParseEase does not accept ends in Fail, so it
// is not returned for a bad name.
engine::Ease ease(const engine::JsonNode& i_Value)
{
    const std::string name = i_Value.AsString();
    engine::Ease read = engine::Ease::Unset;
    if (!engine::TryParseEase(name.c_str(), read)) {
        i_Value.Fail("'" + name + "' is not an ease");
    }
    return read;
}

// A starting amount with the key it is saved under. The amount's field name differs by owner:
// "start" for the coins, "uses" for a boost.
GameData::Saved readSaved(const engine::JsonNode& i_Node, const char* i_StartField)
{
    return {i_Node[i_StartField].AsIntIn(0, 1'000'000'000), saveKey(i_Node["saveKey"])};
}

// Reads the fields all boosts share. The caller runs onlyFields first, because the bomb allows
// more fields than the other two.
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

// Takes #rrggbb or #rrggbbaa in either case and gives channels from 0 to 1; without the last pair
// the colour is opaque.
engine::Color GameData::ReadColor(const engine::JsonNode& i_Value)
{
    const std::string text = i_Value.AsString();
    // The size is tested first, so text[0] is not read from an empty string. Once past this, each
    // hexDigit below is known to be 0 to 15.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::any_of(text.begin() + 1, text.end(), [](char c) { return hexDigit(c) < 0; })) {
        i_Value.Fail("'" + text + "' is not a colour written #rrggbb or #rrggbbaa");
    }
    // Alpha keeps its 1 when the text has only three pairs.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // i steps over the pairs, whose digits sit at i + 1 and i + 2 behind the '#'. In "#ff8000", i
    // = 2 reads "80" as 8 * 16 + 0 = 128, so green is 128 / 255, about 0.50. The loop ends at i =
    // 6 for seven characters and at i = 8 for nine.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        channels[i / 2] = static_cast<float>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Null when no player has the name. Otherwise the pointer goes into players, so it is good only
// while that vector is left unchanged.
const GameData::PlayerStrength* GameData::FindPlayer(const std::string& i_Name) const
{
    const auto at = std::find_if(players.begin(), players.end(), [&](const PlayerStrength& p) { return p.name == i_Name; });
    return at == players.end() ? nullptr : &*at;
}

// The area, in world units with the origin at mid-screen, where a track's centre line may run. It
// is drawn in by i_HalfWidth on all four sides so the track's edges stay inside too. Example: size
// 10 and a 1000 x 2000 screen give 0.01 units per pixel; with 500 px taken at the bottom, 300 at
// the top and a half width of 0.5, x runs -4.5 to 4.5 and y runs -4.5 to 6.5.
GameData::WorldRect GameData::TrackArea(float i_HalfWidth) const
{
    const PlayArea& area = playArea;
    // The camera shows the reference screen's full height as 2 x orthographicSize.
    const float perPixel = 2.0f * orthographicSize / static_cast<float>(area.referenceHeight);
    // The width uses the same scale as the height, so the reference screen's proportions are kept.
    const float halfWidth = 0.5f * static_cast<float>(area.referenceWidth) * perPixel;
    return {-halfWidth + i_HalfWidth, -orthographicSize + static_cast<float>(area.safeBottom + area.boostRow) * perPixel + i_HalfWidth,
            halfWidth - i_HalfWidth, orthographicSize - static_cast<float>(area.safeTop + area.goalBar) * perPixel - i_HalfWidth};
}

// Reads one track and refuses it unless its centre line stays in i_Area, which the caller has
// already narrowed by i_HalfWidth; the width is passed only for the message. Knots are tested
// before the curve, so a misplaced knot is reported as itself and not as a swing between knots.
GameData::TrackShape GameData::ReadTrackShape(const engine::JsonNode& i_Track, std::string i_Name, const WorldRect& i_Area,
                                              float i_HalfWidth)
{
    onlyFields(i_Track, {"spline", "bridges"});
    TrackShape track;
    track.name = std::move(i_Name);
    const engine::JsonNode spline = i_Track["spline"];
    track.spline = engine::ReadSpline(spline);
    const double length = track.spline.GetLength();
    // Written as a negated comparison so that a NaN length is refused as well as zero.
    if (!(length > 0.0)) {
        spline.Fail("the track has no length");
    }
    const auto& knots = track.spline.GetKnots();
    // Puts the error on the knot's own entry in the file, which relies on the spline holding its
    // knots in the order of the "knots" list.
    const auto fail = [&](std::size_t i_Knot, const engine::Vector3& i_At, const std::string& i_Where) {
        char text[320];
        std::snprintf(text, sizeof text,
                      "the track leaves the play area at (%.2f, %.2f)%s: its centre must stay in x %.2f..%.2f, y %.2f..%.2f "
                      "(the screen less the safe area, goal bar, boost row and %.2f for its width)",
                      i_At.x, i_At.y, i_Where.c_str(), i_Area.minX, i_Area.maxX, i_Area.minY, i_Area.maxY, i_HalfWidth);
        spline["knots"].Elements().at(i_Knot).Fail(text);
    };
    for (std::size_t k = 0; k < knots.size(); ++k) {
        if (!i_Area.Contains(knots[k].position.x, knots[k].position.y)) {
            fail(k, knots[k].position, "");
        }
    }
    // The curve between the knots may swing out too: sampled finely, and
    // named by the knot nearest to where it leaves.
    const int samples = static_cast<int>(length / 0.05) + 1;
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vector3 p = track.spline.EvaluatePosition(t);
        if (!i_Area.Contains(p.x, p.y)) {
            // Searched only once a sample has failed. On equal distances the earlier knot is kept.
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < knots.size(); ++k) {
                if (glm::length(knots[k].position - p) < glm::length(knots[nearest].position - p)) {
                    nearest = k;
                }
            }
            char where[64];
            std::snprintf(where, sizeof where, " between the knots, at path position %.3f", t);
            fail(nearest, p, where);
        }
    }
    // Bridges may be left out, which leaves the list empty. Both ends are fractions from 0 to 1,
    // and a bridge of no length is refused.
    if (const auto bridges = i_Track.Find("bridges")) {
        for (const engine::JsonNode& bridge : bridges->Elements()) {
            onlyFields(bridge, {"from", "to"});
            const double from = bridge["from"].AsFloatIn(0.0f, 1.0f);
            const double to = bridge["to"].AsFloatIn(0.0f, 1.0f);
            if (to <= from) {
                bridge["to"].Fail("a bridge must end after it starts (from " + std::to_string(from) + ")");
            }
            track.bridges.emplace_back(from, to);
        }
    }
    return track;
}

namespace {

// The goal types a goal generator's file names (the generator itself checks
// the rest when the game builds it), read once however many levels name the
// file: levels share a few goal files.
using GoalTypesByFile = std::map<std::filesystem::path, std::vector<std::string>>;
// The reference points into io_Read, where it stays valid as further files are added, since a map
// does not move its entries.
const std::vector<std::string>& goalTypesOf(const std::filesystem::path& i_File, GoalTypesByFile& io_Read)
{
    // One lookup both finds and inserts: fresh is true only when the file had no entry yet, so a
    // file without goal types is not loaded again either.
    const auto [at, fresh] = io_Read.try_emplace(i_File);
    if (fresh) {
        for (const engine::JsonNode& type : engine::JsonNode::Load(i_File)["goalTypes"].Elements()) {
            at->second.push_back(type.AsString());
        }
    }
    return at->second;
}

// The position of i_Item in the list, appending it if it is new: with {a, b}, asking for b gives 1
// and asking for c adds it and gives 2. Existing indices stay valid because items are only added
// at the end.
template <class T>
std::size_t indexOf(std::vector<T>& io_List, const T& i_Item)
{
    const auto at = std::find(io_List.begin(), io_List.end(), i_Item);
    if (at != io_List.end()) {
        return static_cast<std::size_t>(at - io_List.begin());
    }
    io_List.push_back(i_Item);
    return io_List.size() - 1;
}

// One entry of the level list. Tracks and goal files are read the first
// time a level names them.
GameData::Level readLevel(const engine::JsonNode& i_Level, const std::filesystem::path& i_Folder, GameData& io_Data,
                          GoalTypesByFile& io_GoalTypes)
{
    onlyFields(i_Level, {"track", "types", "weights", "forwardSpeed", "reverseSpeed", "gap", "spawnInterval", "goals"});
    GameData::Level level;
    const engine::JsonNode trackName = i_Level["track"];
    const std::string name = trackName.AsString();
    // The name is the track's identity. Levels sharing one get the same index, and its file is
    // loaded and checked once.
    const auto known = std::find_if(io_Data.tracks.begin(), io_Data.tracks.end(),
                                    [&](const GameData::TrackShape& t) { return t.name == name; });
    if (known != io_Data.tracks.end()) {
        level.track = static_cast<std::size_t>(known - io_Data.tracks.begin());
    } else {
        const std::filesystem::path file = i_Folder / "tracks" / (name + ".json");
        // A name with a slash, backslash or dot is refused, so it can only be a plain file name
        // directly in tracks, and the extension is always the one added here.
        if (name.empty() || name.find_first_of("/\\.") != std::string::npos || !std::filesystem::is_regular_file(file)) {
            trackName.Fail("no track is named '" + name + "' (a file tracks/<name>.json)");
        }
        // TrackArea works from orthographicSize and playArea, which is why Read fills both before
        // the levels.
        const float halfWidth = io_Data.TrackHalfWidth();
        io_Data.tracks.push_back(
            GameData::ReadTrackShape(engine::JsonNode::Load(file), name, io_Data.TrackArea(halfWidth), halfWidth));
        level.track = io_Data.tracks.size() - 1;
    }

    // The type names this level uses, in file order. The weights and goal types below are both
    // checked against it.
    std::vector<std::string> inPlay;
    const engine::JsonNode types = i_Level["types"];
    for (const engine::JsonNode& type : types.Elements()) {
        const std::string typeName = type.AsString();
        if (std::none_of(io_Data.types.begin(), io_Data.types.end(),
                         [&](const GameData::BallType& t) { return t.name == typeName; })) {
            type.Fail("no ball type is named '" + typeName + "'");
        }
        if (std::find(inPlay.begin(), inPlay.end(), typeName) != inPlay.end()) {
            type.Fail("'" + typeName + "' is in play twice");
        }
        inPlay.push_back(typeName);
    }
    if (inPlay.empty()) {
        types.Fail("needs at least one ball type in play");
    }
    const engine::JsonNode weights = i_Level["weights"];
    // This pass refuses weights for types not in play, and the next refuses types without a
    // weight. Together they leave one set of names in both lists.
    for (const auto& [typeName, weight] : weights.Fields()) {
        if (std::find(inPlay.begin(), inPlay.end(), typeName) == inPlay.end()) {
            weight.Fail("'" + typeName + "' is not in play in this level (see types)");
        }
        // A weight of 0 is refused as well; leaving a type out is done in "types". The weights
        // follow the order of their own fields, not that of inPlay.
        level.weights.emplace_back(typeName, positive(weight));
    }
    for (const std::string& typeName : inPlay) {
        if (std::none_of(level.weights.begin(), level.weights.end(), [&](const auto& w) { return w.first == typeName; })) {
            weights.Fail("the type in play '" + typeName + "' has no weight; it would never come");
        }
    }

    level.forwardSpeed = positive(i_Level["forwardSpeed"]);
    level.reverseSpeed = positive(i_Level["reverseSpeed"]);
    level.gap = i_Level["gap"].AsFloatIn(0.0f, 10.0f);
    const engine::JsonNode interval = i_Level["spawnInterval"];
    level.spawnInterval = positive(interval);
    // New balls go one spacing behind the rearmost; arriving faster than the
    // chain moves off would stack them unseen at the start of the track.
    const double spacing = 1.0 + level.gap;
    if (static_cast<double>(level.spawnInterval) * static_cast<double>(level.forwardSpeed) < spacing) {
        interval.Fail("at forwardSpeed " + std::to_string(level.forwardSpeed) + " a ball needs at least " +
                      std::to_string(spacing / static_cast<double>(level.forwardSpeed)) +
                      " s to move one spacing (1 + gap); faster spawning piles balls up at the start");
    }

    const engine::JsonNode goals = i_Level["goals"];
    const std::string goalName = goals.AsString();
    const std::filesystem::path goalFile = i_Folder / goalName;
    // Unlike a track name, this is a path within the data folder with its extension, so slashes
    // and single dots are allowed but ".." is not.
    if (goalName.empty() || goalName.find("..") != std::string::npos || !std::filesystem::is_regular_file(goalFile)) {
        goals.Fail("no goals file '" + goalName + "' in the data folder");
    }
    // Repeated for each level even when the file is already read, since levels sharing a goal file
    // can have different types in play.
    for (const std::string& goalType : goalTypesOf(goalFile, io_GoalTypes)) {
        if (std::find(inPlay.begin(), inPlay.end(), goalType) == inPlay.end()) {
            goals.Fail("its goal type '" + goalType + "' is not in play in this level; the goal could never be met");
        }
    }
    // Stored after the checks, so goalFiles lists only files that a level has passed with.
    level.goals = indexOf(io_Data.goalFiles, goalFile);
    return level;
}

void readLevels(const engine::JsonNode& i_List, const std::filesystem::path& i_Folder, GameData& io_Data)
{
    onlyFields(i_List, {"afterLast", "shuffleSeed", "levels"});
    const engine::JsonNode afterLast = i_List["afterLast"];
    const std::string mode = afterLast.AsString();
    if (mode != "loop" && mode != "shuffle") {
        afterLast.Fail("'" + mode + "' is neither 'loop' (the list again) nor 'shuffle' (seeded picks from the list)");
    }
    // Only two modes get this far, so false means "loop".
    io_Data.shuffleAfterLast = mode == "shuffle";
    io_Data.shuffleSeed = i_List["shuffleSeed"].AsInt();
    const engine::JsonNode levels = i_List["levels"];
    // Lasts for this one list; the tracks and goal file paths that levels share are kept in
    // io_Data instead.
    GoalTypesByFile goalTypes;
    for (const engine::JsonNode& level : levels.Elements()) {
        // readLevel adds to tracks and goalFiles of the same io_Data but leaves levels alone, so a
        // level joins the list only when complete.
        io_Data.levels.push_back(readLevel(level, i_Folder, io_Data, goalTypes));
    }
    if (io_Data.levels.empty()) {
        levels.Fail("needs at least one level");
    }
}

} // namespace

// Used for both the collect and the shuffle flight, which therefore take the same fields and
// limits.
GameData::Flight GameData::ReadFlight(const engine::JsonNode& i_Node)
{
    GameData::Flight flight;
    onlyFields(i_Node, {"burstDuration", "burstMinRadius", "burstMaxRadius", "burstEase", "moveDuration", "moveEase",
                        "startScale", "burstScale", "endScale"});
    flight.burstDuration = positive(i_Node["burstDuration"]);
    flight.burstMinRadius = i_Node["burstMinRadius"].AsFloatIn(0.0f, 100.0f);
    // The minimum just read is the lower bound, so the two must be read in this order. Equal radii
    // are accepted.
    flight.burstMaxRadius = i_Node["burstMaxRadius"].AsFloatIn(flight.burstMinRadius, 100.0f);
    flight.burstEase = ease(i_Node["burstEase"]);
    flight.moveDuration = positive(i_Node["moveDuration"]);
    flight.moveEase = ease(i_Node["moveEase"]);
    flight.startScale = positive(i_Node["startScale"]);
    flight.burstScale = positive(i_Node["burstScale"]);
    flight.endScale = positive(i_Node["endScale"]);
    return flight;
}

// Builds the whole value or fails; no partly filled GameData is returned. Sections that check
// themselves against earlier ones must stay behind them: levels after camera, track, balls and
// playArea, combos after link, and goalBar after playArea.
GameData GameData::Read(const engine::JsonNode& i_Game, const std::filesystem::path& i_Folder)
{
    onlyFields(i_Game, {"camera", "playArea", "background", "track", "link", "balls", "levels", "progress", "coins",
                        "boosts", "combos", "goalBar", "collectFlight", "shuffleFlight", "autoplayer"});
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
    // Levels and goal files refer to a ball type by name, so names must be present and unique.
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

    const engine::JsonNode area = i_Game["playArea"];
    onlyFields(area, {"referenceWidth", "referenceHeight", "safeTop", "safeBottom", "goalBar", "boostRow"});
    data.playArea.referenceWidth = area["referenceWidth"].AsIntIn(1, 100000);
    data.playArea.referenceHeight = area["referenceHeight"].AsIntIn(1, 100000);
    const int height = data.playArea.referenceHeight;
    data.playArea.safeTop = area["safeTop"].AsIntIn(0, height);
    data.playArea.safeBottom = area["safeBottom"].AsIntIn(0, height);
    data.playArea.goalBar = area["goalBar"].AsIntIn(0, height);
    // The boost row takes at least the bottom sixth of the screen.
    data.playArea.boostRow = area["boostRow"].AsIntIn((height + 5) / 6, height);
    // Each strip fits the screen alone, but the four together may not. A sum equal to the height
    // is refused too, so at least one pixel row is left.
    if (data.playArea.safeTop + data.playArea.goalBar + data.playArea.safeBottom + data.playArea.boostRow >= height) {
        area.Fail("the safe area, goal bar and boost row leave no room for a track");
    }

    // The level list is a file of its own, named in game.json and resolved against the same folder
    // as the tracks and goals.
    readLevels(engine::JsonNode::Load(i_Folder / i_Game["levels"].AsString()), i_Folder, data);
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
    // The hammer and shuffle have only the shared fields, so one loop serves both; each pointer
    // leads straight into data.
    for (auto [name, boost] : {std::pair{"hammer", &data.hammer}, std::pair{"shuffle", &data.shuffle}}) {
        const engine::JsonNode node = boosts[name];
        onlyFields(node, {"uses", "saveKey", "price", "packSize", "unlockLevel"});
        readBoost(node, *boost);
    }
    // Any new saved value needs its key added here, or a clash with another key goes unnoticed.
    const std::vector<std::string> keys{data.levelSaveKey, data.coins.saveKey, data.bomb.uses.saveKey,
                                        data.hammer.uses.saveKey, data.shuffle.uses.saveKey};
    // Looks for each key among those before it, so the first needs no test and a clash is found at
    // its second use.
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
    onlyFields(bar, {"height", "topMargin", "padding", "slotWidth", "spacing", "iconSize", "fontSize", "panelTop", "panelBottom",
                     "panelRim", "textColor", "litScale", "litGlow", "lightSeconds", "popScale", "popSeconds"});
    GameData::GoalBar& look = data.goalBar;
    look.topMargin = bar["topMargin"].AsFloatIn(0.0f, 10000.0f);
    look.height = positive(bar["height"]);
    // The bar stays above the track area, so it never covers the first row of balls.
    const int trackTop = data.playArea.safeTop + data.playArea.goalBar;
    if (look.topMargin + look.height > static_cast<float>(trackTop)) {
        bar["height"].Fail("the goal bar reaches " + std::to_string(std::lround(look.topMargin + look.height)) +
                           " px down, below the top of the track area at " + std::to_string(trackTop) +
                           " px: it would cover the track's first row");
    }
    // At most half the height, as the padding is taken off twice in the icon limit below.
    look.padding = bar["padding"].AsFloatIn(0.0f, look.height * 0.5f);
    look.slotWidth = positive(bar["slotWidth"]);
    look.spacing = bar["spacing"].AsFloatIn(0.0f, 10000.0f);
    // The icon must fit both its slot and the padded bar: a height of 100 with padding 20 leaves
    // 60, so a slot 50 wide limits it to 50. Height, padding and slotWidth therefore come first.
    look.iconSize = bar["iconSize"].AsFloatIn(1.0f, std::min(look.slotWidth, look.height - 2.0f * look.padding));
    look.fontSize = bar["fontSize"].AsIntIn(1, 1000);
    look.panelTop = ReadColor(bar["panelTop"]);
    look.panelBottom = ReadColor(bar["panelBottom"]);
    look.panelRim = ReadColor(bar["panelRim"]);
    look.textColor = ReadColor(bar["textColor"]);
    look.litScale = bar["litScale"].AsFloatIn(1.0f, 2.0f);
    look.litGlow = bar["litGlow"].AsFloatIn(0.0f, 1.0f);
    // Zero is allowed here and for popSeconds, unlike the flight durations, so code using these
    // times must not divide by them unchecked.
    look.lightSeconds = bar["lightSeconds"].AsFloatIn(0.0f, 5.0f);
    look.popScale = bar["popScale"].AsFloatIn(0.0f, 2.0f);
    look.popSeconds = bar["popSeconds"].AsFloatIn(0.0f, 5.0f);

    const engine::JsonNode players = i_Game["autoplayer"];
    // The field names are the players' names, which FindPlayer looks up. Their order is kept
    // because the first has a meaning of its own, given in the message below.
    for (const auto& [name, player] : players.Fields()) {
        onlyFields(player, {"reactionSeconds", "secondsPerBall", "lookAhead", "useBoosts", "waitForLink", "waitWhileFrontBefore"});
        // Only the name is final here; the other values are replaced by the required fields that
        // follow.
        GameData::PlayerStrength read{name, 0.0f, 0.0f, 0, true, 0, 0.0f};
        read.reactionSeconds = player["reactionSeconds"].AsFloatIn(0.0f, 60.0f);
        read.secondsPerBall = positive(player["secondsPerBall"]);
        read.lookAhead = player["lookAhead"].AsIntIn(0, 100000);
        read.useBoosts = player["useBoosts"].AsBool();
        read.waitForLink = player["waitForLink"].AsIntIn(0, 1000);
        read.waitWhileFrontBefore = player["waitWhileFrontBefore"].AsFloatIn(0.0f, 1.0f);
        data.players.push_back(std::move(read));
    }
    if (data.players.empty()) {
        players.Fail("needs at least one player strength (the first is full strength)");
    }

    data.flight = ReadFlight(i_Game["collectFlight"]);
    data.shuffleFlight = ReadFlight(i_Game["shuffleFlight"]);
    return data;
}

// The folder is passed on as well as used, because Read resolves the further files against it.
GameData GameData::Load(const std::filesystem::path& i_Folder)
{
    return Read(engine::JsonNode::Load(i_Folder / "game.json"), i_Folder);
}

} // namespace BrindleLink::Content
