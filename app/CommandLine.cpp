/*
 * Turns the program's arguments into CommandLineOptions and rejects what cannot be used with a
 * CommandLineError. Parse works in two stages: a loop reads the options one by one against
 * kOptions and stores their values, then the checks after it compare the options with each other,
 * so their order on the command line does not matter. CheckPaths takes the result and looks at the
 * file system for paths that Parse only stored. Usage prints the same kOptions table that Parse
 * accepts, so help and parser share one list of names.
 */
#include "app/CommandLine.h"

#include "content/Screens/ScreenStage.h"
#include "engine/core/Errors.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <set>
#include <unistd.h>
#include <vector>

namespace BrindleLink::App {

namespace {

// One row of the option table; its views refer to string literals, so they stay valid for the
// whole run and can be kept in a set.
struct Option {
    std::string_view name;
    std::string_view value; // empty: a flag
    std::string_view help;
};

// A new option needs a row here and a branch in Parse: without the row it is refused as unknown,
// and with only the row it is accepted but has no effect.
constexpr Option kOptions[] = {
    {"--help", "", "show this help and exit"},
    {"--headless", "", "run without a window (fixed frame step, no input)"},
    {"--frames", "N", "stop after N frames (N >= 1; in a window, right after the Nth is presented)"},
    {"--seconds", "N", "stop after N seconds of game time (N >= 1)"},
    {"--seed", "N", "seed the game's random numbers (0..4294967295); default: a fresh seed"},
    {"--store", "PATH", "the key-value store file (default: the user's data folder)"},
    {"--screenshot", "FILE.png", "with --frames: write the last frame as a PNG image"},
    {"--autoplay", "", "let the game play itself through scripted touches (windowed or headless)"},
    {"--level", "N", "start at level N (1..1000000; kept as the reached level)"},
    {"--analytics", "", "print the recorded analytics reports (beside the store) and exit"},
    {"--stats", "", "print resident memory and scene objects at the first, middle and last frame"},
    {"--strength", "NAME", "with --autoplay: the autoplayer's authored strength (default: full)"},
    {"--screen", "NAME", "open on a screen: map, level-start, play, link (play, with --autoplay holding a link), pause, win, lose or purchase (default: map)"},
    {"--safe-area", "INSETS", "test a notched screen: edges hidden in pixels or %, e.g. top=5%,bottom=34 (rotation=90 turns the device)"},
    {"--record", "FILE", "write the session (seed, content digest, every frame's touches) to FILE"},
    {"--replay", "FILE", "play a recorded session back (windowed, or with --headless)"},
    {"--verify", "", "with --replay: print the final state's digest, exit 1 if it differs from the recorded one"},
    {"--report", "difficulty", "play every level with the autoplayer and write out/difficulty/report.{json,csv,png}"},
    {"--runs", "N", "with --report: plays per level and strength, seeds 1..N (default 20)"},
    {"--levels", "N", "with --report: only the first N levels"},
    {"--jobs", "N", "with --report: worker processes (default: one per core)"},
    {"--out", "DIR", "with --report: where the report goes (default out/difficulty)"},
};

// What the user typed, safe to echo in one line: control characters and
// other unprintable bytes are written as \xNN.
std::string echo(std::string_view i_Text)
{
    std::string shown;
    for (const char c : i_Text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20; as
        // unsigned they pass through, so UTF-8 text is echoed unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Room for a backslash, an x, two hex digits and the closing zero: a newline becomes
            // \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Reads a decimal number of type T that must fill the text completely and be at least i_Low; the
// upper limit is the largest value of T.
template <class T>
T parseNumber(std::string_view i_Option, std::string_view i_Text, T i_Low)
{
    T value{};
    const auto [end, error] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), value);
    // from_chars skips no spaces and takes no plus sign, and for unsigned types no minus either.
    // '12x' stops before the x, so end is not the text's end; 4294967296 for a 32-bit unsigned T
    // gives an out-of-range error instead of wrapping to 0.
    if (i_Text.empty() || error != std::errc() || end != i_Text.data() + i_Text.size() || value < i_Low) {
        throw CommandLineError(std::string(i_Option) + ": '" + echo(i_Text) + "' is not a whole number from " +
                               std::to_string(i_Low) + " to " + std::to_string(std::numeric_limits<T>::max()));
    }
    return value;
}

// A file the run will write: its folder must exist and be writable, and the
// file, if there, must be a writable plain file.
void checkWritable(std::string_view i_Option, const std::filesystem::path& i_File)
{
    namespace fs = std::filesystem;
    // A bare name such as shot.png has no parent path and lies in the current folder.
    const fs::path folder = i_File.parent_path().empty() ? fs::path(".") : i_File.parent_path();
    std::error_code error;
    const std::string named = std::string(i_Option) + ": '" + echo(i_File.string()) + "' ";
    if (!fs::is_directory(folder, error)) {
        throw CommandLineError(named + "cannot be written: " + echo(folder.string()) + " is not a folder");
    }
    // With an error code a missing file does not throw; it gives a status for which exists is
    // false, so the plain-file test applies only to something already there.
    const fs::file_status status = fs::status(i_File, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw CommandLineError(named + "is not a file");
    }
    // A file that exists needs write permission itself; one still to be created needs it on its
    // folder.
    if (::access(fs::exists(status) ? i_File.c_str() : folder.c_str(), W_OK) != 0) {
        throw CommandLineError(named + "cannot be written (" + std::error_code(errno, std::generic_category()).message() + ")");
    }
}

} // namespace

CommandLineOptions CommandLine::Parse(std::span<const std::string_view> i_Arguments)
{
    CommandLineOptions options;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < i_Arguments.size(); ++i) {
        const std::string_view argument = i_Arguments[i];
        // Only the first '=' splits: --safe-area=top=5% gives the name --safe-area and the value
        // top=5%. Without one, substr up to npos is the whole argument.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& candidate : kOptions) {
            if (candidate.name == name) {
                option = &candidate;
            }
        }
        if (!option) {
            throw CommandLineError("unknown option '" + echo(argument) + "' (see --help)");
        }
        // insert reports false for a repeated name. The set is kept after the loop, where the
        // combination checks ask it what was typed.
        if (!seen.insert(option->name).second) {
            throw CommandLineError(std::string(name) + " is given more than once");
        }

        std::string_view value;
        if (option->value.empty()) {
            if (equals != std::string_view::npos) {
                throw CommandLineError(std::string(name) + " takes no value");
            }
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < i_Arguments.size()) {
            // Moves i past the value, so the loop does not read it as an option; the value is
            // taken even if it begins with dashes.
            value = i_Arguments[++i];
        } else {
            throw CommandLineError(std::string(name) + " needs a value: " + std::string(name) + " " +
                                   std::string(option->value));
        }

        if (name == "--help") {
            options.help = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--autoplay") {
            options.autoplay = true;
        } else if (name == "--analytics") {
            options.analytics = true;
        } else if (name == "--stats") {
            options.stats = true;
        } else if (name == "--frames") {
            options.frames = parseNumber<std::uint64_t>(name, value, 1);
        } else if (name == "--seconds") {
            options.seconds = parseNumber<std::uint32_t>(name, value, 1);
        } else if (name == "--level") {
            options.level = parseNumber<int>(name, value, 1);
            // parseNumber limits the number only by the range of int, so the tighter limit is
            // checked here. The value has passed as digits alone and needs no echo.
            if (options.level > 1'000'000) {
                throw CommandLineError("--level: '" + std::string(value) + "' is past the last level number, 1000000");
            }
        } else if (name == "--strength") {
            options.strength = std::string(value);
        } else if (name == "--screen") {
            const auto& screens = Content::ScreenStage::Names();
            if (std::find(screens.begin(), screens.end(), value) == screens.end()) {
                std::string known;
                for (const std::string& screen : screens) {
                    known += (known.empty() ? "" : ", ") + screen;
                }
                throw CommandLineError("--screen: '" + echo(value) + "' is not a screen (there are: " + known + ")");
            }
            options.screen = std::string(value);
        } else if (name == "--safe-area") {
            // Turns a DataError into the CommandLineError that Parse promises, with its text
            // escaped since it may quote the typed value.
            try {
                options.safeArea = engine::SafeAreaInsets::Parse(value, "--safe-area");
            } catch (const engine::DataError& error) {
                throw CommandLineError(echo(error.what()));
            }
        } else if (name == "--record" || name == "--replay") {
            // An empty path in the options means not given, so an empty name, as in --record=,
            // would otherwise be ignored without a word.
            if (value.empty()) {
                throw CommandLineError(std::string(name) + ": the file name is empty");
            }
            (name == "--record" ? options.record : options.replay) = std::filesystem::path(value);
        } else if (name == "--verify") {
            options.verify = true;
        } else if (name == "--report") {
            if (value != "difficulty") {
                throw CommandLineError("--report: '" + echo(value) + "' is not a report (there is: difficulty)");
            }
            options.report = std::string(value);
        } else if (name == "--runs") {
            options.runs = parseNumber<int>(name, value, 1);
        } else if (name == "--levels") {
            options.levels = parseNumber<int>(name, value, 1);
        } else if (name == "--jobs") {
            options.jobs = parseNumber<int>(name, value, 1);
        } else if (name == "--out") {
            if (value.empty()) {
                throw CommandLineError("--out: the folder name is empty");
            }
            options.out = std::filesystem::path(value);
        } else if (name == "--seed") {
            options.seed = parseNumber<std::uint32_t>(name, value, 0);
        } else if (name == "--store") {
            if (value.empty()) {
                throw CommandLineError("--store: the path is empty");
            }
            options.store = std::filesystem::path(value);
        } else if (name == "--screenshot") {
            const std::filesystem::path path(value);
            // The comparison is exact, so last.PNG is refused; so is a bare .png, which counts as
            // a name without an extension.
            if (value.empty() || path.extension() != ".png") {
                throw CommandLineError("--screenshot: '" + echo(value) + "' is not a .png file name");
            }
            options.screenshot = path;
        }
    }
    // frames is 0 only if the option was not given, as parseNumber demands at least 1.
    if (!options.screenshot.empty() && options.frames == 0) {
        throw CommandLineError("--screenshot needs --frames N (which frame to write)");
    }
    // Asks what was typed rather than what the value is: --runs 20 equals the default and still
    // counts as given.
    const auto given = [&](std::string_view i_Name) { return seen.count(i_Name) > 0; };
    for (const char* reportOnly : {"--runs", "--levels", "--jobs", "--out"}) {
        if (given(reportOnly) && options.report.empty()) {
            throw CommandLineError(std::string(reportOnly) + " goes with --report difficulty");
        }
    }
    if (options.screen == "link" && !options.autoplay) {
        throw CommandLineError("--screen link needs --autoplay (the autoplayer holds the link)");
    }
    if (options.verify && options.replay.empty()) {
        throw CommandLineError("--verify goes with --replay FILE");
    }
    // A recording keeps the screen's size but not its safe area, so its replay would lay the screens out otherwise.
    if (given("--safe-area") && (given("--record") || given("--replay"))) {
        throw CommandLineError(std::string("--safe-area cannot be combined with ") + (given("--record") ? "--record" : "--replay") +
                               " (a recording does not keep the safe area)");
    }
    if (given("--strength") && !options.autoplay) {
        throw CommandLineError("--strength goes with --autoplay");
    }
    // A recording holds the seed, the starting store and every touch.
    for (const char* held : {"--record", "--autoplay", "--seed", "--level", "--store", "--report", "--screen"}) {
        if (!options.replay.empty() && given(held)) {
            throw CommandLineError(std::string("--replay cannot be combined with ") + held + " (the recording decides it)");
        }
    }
    // A recording keeps touches, and opening a screen is none.
    if (given("--screen") && given("--record")) {
        throw CommandLineError("--screen cannot be combined with --record (a recording starts on the map)");
    }
    if (!options.report.empty()) {
        // --strength and --replay need no entry: the first requires --autoplay, which is refused
        // here, and the second was already refused together with --report above.
        for (const char* played : {"--record", "--autoplay", "--frames", "--seconds", "--screenshot", "--level", "--seed", "--store",
                                   "--screen"}) {
            if (given(played)) {
                throw CommandLineError(std::string("--report plays by itself; it cannot be combined with ") + played);
            }
        }
    }
    return options;
}

// Works on the options that Parse returned. An empty path is skipped, as it stands for an option
// not given; the report's out folder is not checked here.
void CommandLine::CheckPaths(const CommandLineOptions& i_Options)
{
    if (!i_Options.store.empty()) {
        if (auto problem = engine::KeyValueStore::CheckPath(i_Options.store)) {
            throw CommandLineError("--store: " + echo(*problem));
        }
    }
    if (!i_Options.screenshot.empty()) {
        checkWritable("--screenshot", i_Options.screenshot);
    }
    if (!i_Options.record.empty()) {
        checkWritable("--record", i_Options.record);
    }
    if (!i_Options.replay.empty()) {
        std::error_code error;
        // is_regular_file with an error code answers false for a missing path instead of throwing,
        // and it follows symbolic links.
        if (!std::filesystem::is_regular_file(i_Options.replay, error) || ::access(i_Options.replay.c_str(), R_OK) != 0) {
            throw CommandLineError("--replay: '" + echo(i_Options.replay.string()) + "' is not a readable file");
        }
    }
}

std::string CommandLine::Usage()
{
    std::string usage = "usage: brindle-link [options]\n\noptions:\n";
    for (const Option& option : kOptions) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty()) {
            left += " " + std::string(option.value);
        }
        // Pads the left part to 26 columns so the help texts line up; a part of 25 or more
        // characters still gets two spaces. The --screenshot row is 23 characters long and is
        // filled to 26.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        usage += left + std::string(option.help) + "\n";
    }
    return usage;
}

} // namespace BrindleLink::App
