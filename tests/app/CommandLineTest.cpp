/*
 * Exercises the command line parser from three sides: what a good argument list turns into, what a
 * bad one is told, and which file paths are refused before a run. Arguments go through a small
 * helper into CommandLine::Parse, while the path test fills in CommandLineOptions by hand and
 * passes them to CommandLine::CheckPaths, so it depends on no parsing. Both refuse by throwing
 * CommandLineError, and the tests look for a telling piece of the message instead of its whole
 * text. The usage text is checked in the same way.
 */
#include "app/CommandLine.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include <vector>

namespace {

using BrindleLink::App::CommandLine;
using BrindleLink::App::CommandLineError;
using BrindleLink::App::CommandLineOptions;

// Taking a vector by value lets a test write its arguments as a braced list. The views in it point
// at string literals, so they stay valid through the parse.
CommandLineOptions parse(std::vector<std::string_view> i_Arguments)
{
    return CommandLine::Parse(i_Arguments);
}

TEST(CommandLineTest, ReadsEveryOption)
{
    // An empty command line is valid and gives the defaults, which the checks below compare with
    // the full one.
    const CommandLineOptions none = parse({});
    EXPECT_FALSE(none.headless);
    EXPECT_EQ(none.frames, 0u);
    EXPECT_FALSE(none.seed.has_value());
    EXPECT_TRUE(none.store.empty());

    // The list mixes both spellings, a value as the next argument and a value after an equals
    // sign. The seed is 0 on purpose: it must come back as a set optional holding 0, which differs
    // from the empty optional of a run without a seed.
    const CommandLineOptions all = parse({"--headless", "--frames", "30", "--seconds", "12", "--seed=0", "--store", "/tmp/s.sqlite3",
                                          "--screenshot=out.png", "--autoplay", "--analytics", "--stats"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 30u);
    EXPECT_EQ(all.seconds, 12u);
    EXPECT_EQ(none.seconds, 0u);
    EXPECT_EQ(all.seed, 0u);
    EXPECT_EQ(all.store, "/tmp/s.sqlite3");
    EXPECT_EQ(all.screenshot, "out.png");
    EXPECT_TRUE(all.autoplay);
    EXPECT_TRUE(all.analytics);
    EXPECT_TRUE(all.stats);
    EXPECT_FALSE(none.analytics);
    EXPECT_FALSE(all.help);

    EXPECT_EQ(none.safeArea, engine::SafeAreaInsets{});
    // An inset holds a number and whether it is a percentage: "5%" becomes {5, true} and "34"
    // becomes {34, false}.
    const engine::SafeAreaInsets notched = parse({"--safe-area", "top=5%,bottom=34"}).safeArea;
    EXPECT_EQ(notched.top, (engine::SafeAreaInsets::Inset{5.0f, true}));
    EXPECT_EQ(notched.bottom, (engine::SafeAreaInsets::Inset{34.0f, false}));

    EXPECT_TRUE(parse({"--help"}).help);
    // 4294967295 is the largest 32-bit unsigned value; the next number up, 4294967296, is among
    // the refused cases of the next test.
    EXPECT_EQ(parse({"--seed", "4294967295"}).seed, 4294967295u);
}

TEST(CommandLineTest, BadCommandLinesNameTheOption)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view mentions;
    };
    // A row passes if its text occurs anywhere in the message, so wording around it may change
    // freely. The rows with control characters require them to be printed as escapes: the value
    // "1\r\n" has to come back as '1\x0d\x0a', which keeps a message on one line and stops it from
    // steering the terminal.
    const Case cases[] = {
        {{"--fast"}, "'--fast'"},
        {{"frames"}, "'frames'"},
        {{"--analytics=all"}, "--analytics takes no value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames: 'abc'"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--frames", "-3"}, "--frames: '-3'"},
        {{"--frames", "12x"}, "--frames: '12x'"},
        {{"--seconds", "0"}, "--seconds: '0'"},
        {{"--report", "difficulty", "--seconds", "5"}, "cannot be combined with --seconds"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "4294967296"}, "--seed: '4294967296'"},
        {{"--seed="}, "--seed: ''"},
        {{"--store", ""}, "--store"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given more than once"},
        {{"--frames", "3", "--screenshot", "out.jpg"}, "--screenshot: 'out.jpg'"},
        {{"--screenshot", "out.png"}, "--screenshot needs --frames"},
        {{"--screen", "link"}, "--screen link needs --autoplay"},
        {{"--fast\n--frames\x1b[2J"}, "'--fast\\x0a--frames\\x1b[2J'"},
        {{"--frames", "1\r\n"}, "'1\\x0d\\x0a'"},
        {{"--report", "speed"}, "--report: 'speed' is not a report"},
        {{"--runs", "5"}, "--runs goes with --report"},
        {{"--report", "difficulty", "--runs", "0"}, "--runs: '0'"},
        {{"--report", "difficulty", "--autoplay"}, "cannot be combined with --autoplay"},
        {{"--verify"}, "--verify goes with --replay"},
        {{"--strength", "human"}, "--strength goes with --autoplay"},
        {{"--replay", "a.jsonl", "--seed", "3"}, "--replay cannot be combined with --seed"},
        {{"--replay", "a.jsonl", "--record", "b.jsonl"}, "--replay cannot be combined with --record"},
        {{"--record", ""}, "--record: the file name is empty"},
        {{"--safe-area", "top=5%,chin=3"}, "--safe-area: safe area: 'chin' is not an edge"},
        {{"--safe-area", "top=-4"}, "'top=-4' does not give a number"},
        {{"--safe-area", "top=5%", "--record", "b.jsonl"}, "--safe-area cannot be combined with --record"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.arguments);
            // Reached only when the parse did not throw. The loop goes on to the next row, so one
            // run reports every wrongly accepted line; front() needs each row to have at least one
            // argument.
            ADD_FAILURE() << "accepted: " << c.arguments.front();
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string_view(error.what()).find(c.mentions), std::string_view::npos)
                << error.what() << " (expected to mention " << c.mentions << ")";
        }
    }
}

// Paths that can never work are found before the game runs.
TEST(CommandLineTest, UnusablePathsAreRefusedBeforeTheRun)
{
    testsupport::TempDirectory folder;
    const std::filesystem::path plain = folder.Path() / "plain.txt";
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before a path below it is tried.
    std::ofstream(plain) << "x";
    // The record and replay paths come last and have defaults, so the rows about the store and the
    // screenshot can leave them out.
    struct Case {
        const char* name;
        std::filesystem::path store;
        std::filesystem::path screenshot;
        std::string_view mentions;
        std::filesystem::path record = {};
        std::filesystem::path replay = {};
    };
    // An empty path means the option was not given, so each row has one path to object to. The
    // long rows differ in kind: 300 characters in one name go over the usual limit of 255 for a
    // name, while 5000 go over the usual 4096 for a whole path.
    const Case cases[] = {
        {"store under a plain file", plain / "store.sqlite3", "", "is not a folder"},
        {"store is a folder", folder.Path(), "", "a folder"},
        {"store name too long", folder.Path() / std::string(300, 's'), "", "longer than"},
        {"store path too long", folder.Path() / std::filesystem::path(std::string(5000, 'd')), "", "too long"},
        {"screenshot in a missing folder", "", folder.Path() / "none" / "shot.png", "is not a folder"},
        {"screenshot under a plain file", "", plain / "shot.png", "is not a folder"},
        {"screenshot is a folder", "", folder.Path() / "dir.png", "is not a file"},
        {"recording in a missing folder", "", "", "--record", folder.Path() / "none" / "a.jsonl"},
        {"recording is a folder", "", "", "--record: ", folder.Path() / "dir.png"},
        {"replay of a missing file", "", "", "is not a readable file", "", folder.Path() / "none.jsonl"},
        {"replay of a folder", "", "", "is not a readable file", "", folder.Path()},
    };
    // The rows only hold the path, so the folder may be made after the table, but it must exist
    // before the loop. Its name ends in .png so that the screenshot row fails for being a folder
    // and not for its extension.
    std::filesystem::create_directory(folder.Path() / "dir.png");
    for (const Case& c : cases) {
        CommandLineOptions options;
        options.store = c.store;
        options.screenshot = c.screenshot;
        options.record = c.record;
        options.replay = c.replay;
        options.frames = 1;
        try {
            CommandLine::CheckPaths(options);
            ADD_FAILURE() << "accepted: " << c.name;
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string_view(error.what()).find(c.mentions), std::string_view::npos) << c.name << ": " << error.what();
        }
    }
    // The store may lie in a folder that does not exist yet, unlike the screenshot, whose missing
    // folder is refused above.
    CommandLineOptions fine;
    fine.store = folder.Path() / "new" / "store.sqlite3";
    fine.screenshot = folder.Path() / "shot.png";
    EXPECT_NO_THROW(CommandLine::CheckPaths(fine));
}

TEST(CommandLineTest, HelpListsEveryOption)
{
    const std::string usage = CommandLine::Usage();
    // The placeholders are part of the text searched for, so renaming one in the usage text fails
    // here too.
    for (const char* option : {"--help", "--headless", "--frames N", "--seed N", "--store PATH",
                               "--screenshot FILE.png", "--autoplay", "--analytics", "--stats"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
