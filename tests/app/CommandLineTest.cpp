#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BrindleLink::App::CommandLine;
using BrindleLink::App::CommandLineError;
using BrindleLink::App::CommandLineOptions;

CommandLineOptions parse(std::vector<std::string_view> i_Arguments)
{
    return CommandLine::Parse(i_Arguments);
}

TEST(CommandLineTest, ReadsEveryOption)
{
    const CommandLineOptions none = parse({});
    EXPECT_FALSE(none.headless);
    EXPECT_EQ(none.frames, 0u);
    EXPECT_FALSE(none.seed.has_value());
    EXPECT_TRUE(none.store.empty());

    const CommandLineOptions all = parse({"--headless", "--frames", "30", "--seed=0", "--store", "/tmp/s.sqlite3",
                                          "--screenshot=out.png", "--autoplay", "--analytics"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 30u);
    EXPECT_EQ(all.seed, 0u);
    EXPECT_EQ(all.store, "/tmp/s.sqlite3");
    EXPECT_EQ(all.screenshot, "out.png");
    EXPECT_TRUE(all.autoplay);
    EXPECT_TRUE(all.analytics);
    EXPECT_FALSE(none.analytics);
    EXPECT_FALSE(all.help);

    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_EQ(parse({"--seed", "4294967295"}).seed, 4294967295u);
}

TEST(CommandLineTest, BadCommandLinesNameTheOption)
{
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view mentions;
    };
    const Case cases[] = {
        {{"--fast"}, "'--fast'"},
        {{"frames"}, "'frames'"},
        {{"--analytics=all"}, "--analytics takes no value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames: 'abc'"},
        {{"--frames", "0"}, "--frames: '0'"},
        {{"--frames", "-3"}, "--frames: '-3'"},
        {{"--frames", "12x"}, "--frames: '12x'"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "4294967296"}, "--seed: '4294967296'"},
        {{"--seed="}, "--seed: ''"},
        {{"--store", ""}, "--store"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given more than once"},
        {{"--frames", "3", "--screenshot", "out.jpg"}, "--screenshot: 'out.jpg'"},
        {{"--screenshot", "out.png"}, "--screenshot needs --frames"},
    };
    for (const Case& c : cases) {
        try {
            parse(c.arguments);
            ADD_FAILURE() << "accepted: " << c.arguments.front();
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string_view(error.what()).find(c.mentions), std::string_view::npos)
                << error.what() << " (expected to mention " << c.mentions << ")";
        }
    }
}

TEST(CommandLineTest, HelpListsEveryOption)
{
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--help", "--headless", "--frames N", "--seed N", "--store PATH",
                               "--screenshot FILE.png", "--autoplay", "--analytics"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
