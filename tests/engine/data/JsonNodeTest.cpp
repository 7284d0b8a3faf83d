/*
 * Reads parsed JSON through typed accessors, then checks that a wrong type, a missing field or a
 * value out of range raises a DataError with the file, the field path and the problem. The name
 * given to Parse is a label for these errors, and no file of that name has to exist.
 */
#include "engine/core/Errors.h"
#include "engine/data/JsonNode.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(JsonNodeTest, ReadsTypedFieldsAndDefaults)
{
    const auto root = engine::JsonNode::Parse(R"({"speed": 2.5, "count": 3, "on": true, "name": "red",
                                                  "knots": [[0, 1], [2, 3]]})", "level.json");
    EXPECT_FLOAT_EQ(root["speed"].AsFloat(), 2.5f);
    EXPECT_EQ(root["count"].AsIntIn(1, 5), 3);
    EXPECT_TRUE(root["on"].AsBool());
    EXPECT_EQ(root["name"].AsString(), "red");
    EXPECT_EQ(root["knots"].Elements()[1].Elements()[0].AsInt(), 2);
    EXPECT_FLOAT_EQ(root.FloatOr("missing", 7.0f), 7.0f);
    EXPECT_EQ(root.Fields().front().first, "speed") << "fields keep the order they were written in";
}

TEST(JsonNodeTest, ErrorsNameTheFileTheFieldAndTheProblem)
{
    const auto root = engine::JsonNode::Parse(R"({"track": {"knots": [[0, 1], ["x", 3]], "gap": 1.5, "count": 9}})", "level.json");
    const struct {
        // The read is wrapped in a function so that it throws inside the try block below and not
        // while the table is being built.
        std::function<void()> read;
        const char* field;
        const char* problem;
    } cases[] = {
        {[&] { root["track"]["knots"].Elements()[1].Elements()[0].AsFloat(); }, "track.knots[1][0]", "expected a number"},
        {[&] { root["track"]["radius"]; }, "track", "missing field 'radius'"},
        {[&] { root["track"]["gap"].AsInt(); }, "track.gap", "expected a whole number"},
        {[&] { root["track"]["count"].AsIntIn(0, 5); }, "track.count", "must be between 0 and 5"},
        {[&] { root["track"].Elements(); }, "track", "expected an array"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.field << ": no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "level.json");
            // The path follows the keys and indexes walked, as in track.knots[1][0]. A missing
            // field is reported on its parent, track, and its own name appears in the message.
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    // Malformed text and a file that cannot be opened raise the same type as a bad field, so a
    // caller needs one handler.
    EXPECT_THROW(engine::JsonNode::Parse("{oops", "broken.json"), engine::DataError);
    EXPECT_THROW(engine::JsonNode::Load("/nonexistent/file.json"), engine::DataError);
}

} // namespace
