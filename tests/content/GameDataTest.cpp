/*
 * Loads the authored game data and checks both sides of the loader: the real folder is accepted
 * with the expected amounts of content, and damaged copies are refused with an exact report. Each
 * row of a case table carries one edit, and a single parameterised test copies the data folder,
 * applies the edit to one JSON document, writes it back and loads the copy. The error caught there
 * must match the row's file, field and message text. The rows edit the real data by index and by
 * name, so they depend on what it holds and may need changing along with it.
 */
#include "content/GameData.h"

#include "engine/core/Errors.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace BrindleLink::Content {
namespace {

TEST(GameData, TheAuthoredDataLoads)
{
    // Load throws on bad data, so a fault in the authored files fails this test before any count
    // is compared.
    const GameData data = GameData::Load(GameData::DefaultFolder());
    EXPECT_GE(data.types.size(), 5u);
    EXPECT_EQ(data.minimumLinkLength, 3);
    EXPECT_GE(data.levels.size(), 30u);
    EXPECT_GE(data.tracks.size(), 10u) << "the levels use at least ten track shapes";
    EXPECT_EQ(data.levels.front().weights.size(), 3u) << "three ball types early";
    EXPECT_GE(data.levels.back().weights.size(), 5u) << "five or more later";
}

TEST(GameData, ColoursAreReadFromHex)
{
    // Wraps the text in quotes so that it parses as a JSON string, the form a colour has in the
    // data files.
    const auto read = [](const char* i_Text) {
        return GameData::ReadColor(engine::JsonNode::Parse(std::string("\"") + i_Text + "\"", "colour"));
    };
    // Six digits leave the alpha at 1; in eight digits the last pair is the alpha, so the 00 below
    // gives 0. Only 00 and ff are used, which become exactly 0 and 1, so the colours can be
    // compared without a tolerance.
    EXPECT_EQ(read("#ff0000"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(read("#00FF0000"), engine::Color(0.0f, 1.0f, 0.0f, 0.0f));
}

struct BadDataCase {
    const char* name;
    // GoogleTest finds this by argument lookup and prints the case's name for a failing parameter
    // instead of its raw bytes.
    friend void PrintTo(const BadDataCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    const char* file; // the file that is edited
    // Changes the parsed document in place. Assigning to a key that does not exist adds it, which
    // is how the misspelt field gets in beside the correct one.
    std::function<void(nlohmann::ordered_json&)> edit;
    // A dotted path with indices from 0. For a missing field it is the object that lacks it:
    // "link", with 'radius' named only in the message.
    const char* field;   // named in the error
    const char* problem; // part of the message
};

class GameDataErrors : public ::testing::TestWithParam<BadDataCase> {};

// Each fault in a copy of the real data is reported with its file, field and problem.
TEST_P(GameDataErrors, NameTheFileTheFieldAndTheProblem)
{
    testsupport::TempDirectory folder;
    const std::filesystem::path source = GameData::DefaultFolder();
    // Recursive because some cases edit files in subfolders such as tracks, and because levels
    // refer to tracks and goals that must be present in the copy too.
    std::filesystem::copy(source, folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path edited = folder.Path() / GetParam().file;
    // The ordered type keeps the keys in the order of the file. The temporary stream is closed at
    // the end of this statement, before the same path is written below.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(std::ifstream(edited));
    GetParam().edit(document);
    // A text value "raw:..." is written as the bare text after the colon (for
    // numbers no JSON writer would make).
    std::string text = document.dump(2);
    // Each pass removes one marker, so the loop ends when none is left. A double cannot hold
    // 1e400, so the number has to travel through the document as text.
    for (std::size_t at; (at = text.find("\"raw:")) != std::string::npos;) {
        const std::size_t end = text.find('"', at + 1);
        // Skips the five characters of the opening quote and "raw:", and drops the closing quote.
        // For "raw:1e400" with at = 0, end is 10, so the 5 characters from index 5 stay: 1e400.
        text = text.substr(0, at) + text.substr(at + 5, end - at - 5) + text.substr(end + 1);
    }
    // The temporary stream is flushed and closed at the end of this statement, so the load below
    // reads the complete text.
    std::ofstream(edited) << text;

    try {
        GameData::Load(folder.Path());
        // Without this, a load that accepts the fault would pass the test, since the checks are
        // all in the handler.
        FAIL() << "loaded";
    } catch (const engine::DataError& error) {
        // The edited file must be blamed even when the fault shows only against another one, as
        // when a level names a track that does not exist.
        EXPECT_EQ(error.Source(), edited.string());
        EXPECT_EQ(error.Field(), GetParam().field);
        // Only part of the message is compared, so its wording can change around that part.
        EXPECT_NE(std::string(error.what()).find(GetParam().problem), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataErrors,
    ::testing::Values(
        BadDataCase{"MisspeltField", "game.json", [](auto& d) { d["link"]["raduis"] = 2.0; }, "link.raduis", "unknown field"},
        BadDataCase{"MissingField", "game.json", [](auto& d) { d["link"].erase("radius"); }, "link", "missing field 'radius'"},
        BadDataCase{"BadColour", "game.json", [](auto& d) { d["balls"]["types"][1]["dark"] = "red"; },
                    "balls.types[1].dark", "not a colour"},
        BadDataCase{"TwoTypesOfOneName", "game.json", [](auto& d) { d["balls"]["types"][2]["name"] = "Ruby"; },
                    "balls.types[2].name", "names two ball types"},
        BadDataCase{"NegativeRadius", "game.json", [](auto& d) { d["link"]["radius"] = -1.0; }, "link.radius", "-1"},
        BadDataCase{"ZeroMinimumLink", "game.json", [](auto& d) { d["link"]["minimumLength"] = 0; },
                    "link.minimumLength", "0"},
        BadDataCase{"UnknownTrack", "levels.json", [](auto& d) { d["levels"][3]["track"] = "corkscrew"; },
                    "levels[3].track", "no track is named 'corkscrew'"},
        BadDataCase{"TrackNameLeavingTheFolder", "levels.json", [](auto& d) { d["levels"][0]["track"] = "../game"; },
                    "levels[0].track", "no track is named"},
        BadDataCase{"TrackLeavingTheScreen", "tracks/serpentine.json",
                    [](auto& d) { d["spline"]["knots"][5]["position"][0] = 9.0; }, "spline.knots[5]",
                    "leaves the play area"},
        BadDataCase{"TrackUnderTheBoostRow", "tracks/serpentine.json",
                    [](auto& d) { d["spline"]["knots"][0]["position"][1] = -8.0; },
                    "spline.knots[0]", "leaves the play area"},
        BadDataCase{"BridgeEndingBeforeItStarts", "tracks/loops.json", [](auto& d) { d["bridges"][0]["to"] = 0.0; },
                    "bridges[0].to", "must end after it starts"},
        BadDataCase{"WeightOfATypeNotInPlay", "levels.json", [](auto& d) { d["levels"][0]["weights"]["Violet"] = 1.0; },
                    "levels[0].weights.Violet", "not in play"},
        BadDataCase{"TypeInPlayWithoutWeight", "levels.json", [](auto& d) { d["levels"][1]["weights"].erase("Jade"); },
                    "levels[1].weights", "'Jade' has no weight"},
        BadDataCase{"UnknownTypeInPlay", "levels.json", [](auto& d) { d["levels"][2]["types"][1] = "Teal"; },
                    "levels[2].types[1]", "no ball type is named 'Teal'"},
        BadDataCase{"GoalTypeNotInPlay", "levels.json", [](auto& d) { d["levels"][0]["goals"] = "goals/five-types.json"; },
                    "levels[0].goals", "goal type 'Sky' is not in play"},
        BadDataCase{"MissingGoalsFile", "levels.json", [](auto& d) { d["levels"][0]["goals"] = "goals/none.json"; },
                    "levels[0].goals", "no goals file"},
        BadDataCase{"ZeroWeight", "levels.json", [](auto& d) { d["levels"][0]["weights"]["Ruby"] = 0.0; },
                    "levels[0].weights.Ruby", "greater than 0"},
        BadDataCase{"SpawningFasterThanTheChainMoves", "levels.json", [](auto& d) { d["levels"][4]["spawnInterval"] = 0.5; },
                    "levels[4].spawnInterval", "piles balls up"},
        BadDataCase{"NoLevels", "levels.json", [](auto& d) { d["levels"] = nlohmann::ordered_json::array(); }, "levels",
                    "at least one level"},
        BadDataCase{"UnknownAfterLast", "levels.json", [](auto& d) { d["afterLast"] = "repeat"; }, "afterLast",
                    "neither 'loop'"},
        BadDataCase{"BoostRowSmallerThanASixth", "game.json", [](auto& d) { d["playArea"]["boostRow"] = 300; },
                    "playArea.boostRow", "300"},
        BadDataCase{"OneKnot", "tracks/zigzag.json",
                    [](auto& d) { d["spline"]["knots"] = nlohmann::ordered_json::array({d["spline"]["knots"][0]}); },
                    "spline.knots", "at least 2 knots"},
        BadDataCase{"GoalBarOverTheTrack", "game.json", [](auto& d) { d["goalBar"]["height"] = 400; }, "goalBar.height",
                    "it would cover the track's first row"},
        BadDataCase{"UnknownEase", "game.json", [](auto& d) { d["collectFlight"]["moveEase"] = "Wobbly"; },
                    "collectFlight.moveEase", "'Wobbly' is not an ease"},
        BadDataCase{"BurstRadiiSwapped", "game.json", [](auto& d) { d["collectFlight"]["burstMaxRadius"] = 0.1; },
                    "collectFlight.burstMaxRadius", "0.1"},
        BadDataCase{"NumberTooLargeForAnyType", "levels.json", [](auto& d) { d["levels"][0]["gap"] = "raw:1e400"; }, "levels[0].gap",
                    "number overflow"},
        BadDataCase{"NumberTooLargeInAList", "tracks/serpentine.json",
                    [](auto& d) { d["spline"]["knots"][1]["position"][1] = "raw:-1e999"; }, "spline.knots[1].position[1]",
                    "number overflow"},
        BadDataCase{"TrackTooLongToMeasure", "tracks/serpentine.json",
                    [](auto& d) {
                        // Each coordinate fits a float, whose largest value is about 3.4e38, but
                        // the distance between the knots does not: 3.0e38 - (-3.0e38) = 6.0e38.
                        // The numbers are therefore read without an overflow, and the error
                        // expected is about the knots as a whole, not one coordinate.
                        d["spline"]["knots"][0]["position"] = {-3.0e38, -3.0e38};
                        d["spline"]["knots"][1]["position"] = {3.0e38, 3.0e38};
                    },
                    "spline.knots", "not a finite number"}));

} // namespace
} // namespace BrindleLink::Content
