#pragma once

#include "engine/scene/SafeAreaInsets.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace BrindleLink::App {

// A command line that cannot be used; the message names the option.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    std::uint64_t frames = 0; // 0: until the player quits
    std::uint32_t seconds = 0; // of game time; 0: no limit
    std::optional<std::uint32_t> seed;
    std::filesystem::path store; // empty: the default store
    std::filesystem::path screenshot;
    bool autoplay = false;
    int level = 0; // one-based level to start at; 0: the reached level
    bool analytics = false; // print the recorded analytics reports instead of playing
    bool stats = false;     // print the run's figures at its first, middle and last frame
    std::string strength;   // the autoplayer's strength by name; empty: full strength
    std::string screen;     // the screen to open the game on (ScreenStage); empty: the map
    engine::SafeAreaInsets safeArea; // a test inset of the screen, as a notched phone would have

    // The difficulty report instead of a game.
    std::string report; // "difficulty", or empty
    int runs = 20;
    int levels = 0; // the first N levels; 0: all
    int jobs = 0;   // worker processes; 0: one per core
    std::filesystem::path out = "out/difficulty";

    std::filesystem::path record; // write the session to this file
    std::filesystem::path replay; // play this recorded session back
    bool verify = false;          // with replay: compare the final state's digest
};

// brindle-link's options: "--name value" or "--name=value".
class CommandLine {
public:
    // The arguments after the program name. Throws CommandLineError.
    static CommandLineOptions Parse(std::span<const std::string_view> i_Arguments);
    // Checks the paths the options name before anything runs, so that a run
    // never ends by finding it cannot write. Throws CommandLineError.
    static void CheckPaths(const CommandLineOptions& i_Options);
    static std::string Usage();
};

} // namespace BrindleLink::App
