/*
 * Turns the parsed command line into one run of the program and its exit code. Run chooses between
 * printing the analytics log, making the difficulty report and playing the game. For a game, play
 * starts building the engine and scene, picks a window or a headless platform, wraps it for
 * replaying or recording, runs the frame loop and then prints the results. The order matters:
 * recorded store values go in before the game is built, the wrappers are in place before the loop,
 * and one digest taken after the loop serves both the recording's closing line and the replay's
 * check. A screenshot's file may still be in the making when play returns, so Run waits for it
 * before reporting it.
 */
#include "app/Launcher.h"

#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "content/Screens/ScreenStage.h"
#include "content/SessionDigest.h"
#include "app/DifficultyReport.h"
#include "app/Recording.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Threads.h"
#include "engine/haptics/HapticsSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/ResidentMemory.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

#include <atomic>
#include <csignal>
#include <future>
#include <map>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace BrindleLink::App {

namespace {

// The length of the link "--screen link" holds: long enough to show the link's look.
constexpr int kHeldLinkBalls = 4;

// "1 link", "3 links".
std::string counted(int i_Count, const std::string& i_Noun)
{
    // Only exactly 1 is singular, so 0 gives "0 links".
    return std::to_string(i_Count) + " " + i_Noun + (i_Count == 1 ? "" : "s");
}
// The standard lets a signal handler write a volatile sig_atomic_t; the after-frame callback in
// play polls it.
volatile std::sig_atomic_t s_Interrupted = 0;


// Does nothing but set the flag, because very little is allowed inside a signal handler. The
// current frame is finished before the loop acts on it.
void onInterrupt(int)
{
    s_Interrupted = 1;
}

// Reads the log without starting the game, so looking never adds to it.
int printAnalytics(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors)
{
    // An analytics log belongs to a store, so --store selects which log is read as well.
    const auto store = i_Options.store.empty() ? engine::KeyValueStore::DefaultPath() : i_Options.store;
    const auto log = engine::AnalyticsService::LogPathFor(store);
    try {
        for (const auto& report : engine::AnalyticsService::ReadReports(log)) {
            o_Output << engine::AnalyticsService::FormatReport(report) << "\n";
        }
    } catch (const std::runtime_error& error) {
        o_Errors << "brindle-link: --analytics: " << log.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

// Without a display the game shows itself being played for a while instead.
constexpr std::uint64_t kFallbackFrames = 3600; // 60 s at the headless step
// A relative path, so it lands under the folder the program was started in.
const std::filesystem::path kFallbackScreenshot = "out/autoplay.png";

// One line of the figures a soak watches: they must stay flat over a long run.
void printStats(std::ostream& o_Output, const char* i_When, std::uint64_t i_Frame, engine::Engine& i_Engine)
{
    char line[160];
    // The cast makes the frame number match %llu on platforms where uint64_t is an unsigned long.
    // snprintf cuts an overlong line instead of overrunning the buffer.
    std::snprintf(line, sizeof line, "stats: %s frame %llu: %zu scene objects, %zu renderers, %.1f MiB resident\n", i_When,
                  static_cast<unsigned long long>(i_Frame), i_Engine.GetScene().GetObjectCount(),
                  i_Engine.GetSystem<engine::RenderSystem>().GetRendererCount(), engine::ResidentMemoryMiB());
    // Flushed so that a long run's figures can be followed while it is still going, even through a
    // pipe.
    o_Output << line << std::flush;
}

std::string seconds(double i_Seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", i_Seconds);
    return text;
}
// The store entries a session starts from (and a replay starts from again).
std::map<std::string, int> startingStore(engine::KeyValueStore& i_Store, const Content::GameData& i_Data)
{
    // A key the store lacks is left out instead of being noted as 0, so a replay's store lacks it
    // too and both sessions see the same absence.
    std::map<std::string, int> entries;
    for (const std::string& key : {i_Data.levelSaveKey, i_Data.coins.saveKey, i_Data.bomb.uses.saveKey,
                                   i_Data.hammer.uses.saveKey, i_Data.shuffle.uses.saveKey}) {
        if (i_Store.HasKey(key)) {
            entries[key] = i_Store.GetInt(key);
        }
    }
    return entries;
}

// A replay plays on a store of its own, made from the recording, so it never
// touches the player's progress.
class ScratchFolder {
public:
    // The process id keeps replays running side by side apart. Clearing the folder first matters
    // because ids are reused, and a process that was killed leaves its folder behind.
    ScratchFolder()
        : m_Path(std::filesystem::temp_directory_path() / ("brindle-replay-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    // Uses the overload that reports through an error code, since an exception leaving a
    // destructor would end the program.
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace

// The message is kept beside the future so that "wrote ..." is printed only after the file has
// been finished.
struct Launcher::PendingScreenshot {
    std::future<void> written;
    std::string message;
};

// Returns 2 for an unknown strength name, and 1 for a recording that cannot be replayed, a failed
// --verify or a missing screenshot frame; otherwise 0. Other exceptions pass to the caller. The
// locals' order is also their lifetime: what is declared later is destroyed first.
int Launcher::play(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors,
                   PendingScreenshot& o_Screenshot)
{
    // A copy, because the fallback for a missing display changes the frame count, autoplay and
    // screenshot path.
    CommandLineOptions options = i_Options;
    // Only a recording names the content it was made with.
    std::string content;
    // Computes the digest on first use and keeps it, so a launch that neither records nor replays
    // does not pay for it, and one that does both pays once.
    const auto ofContent = [&content]() -> const std::string& {
        if (content.empty()) {
            content = Content::SessionDigest::OfContent(Content::GameData::DefaultFolder());
        }
        return content;
    };
    std::optional<Recording> recording;
    // Declared ahead of the engine, so the folder is removed after the engine using the store
    // inside it is gone.
    std::optional<ScratchFolder> scratch;
    engine::EngineSettings settings;
    settings.storePath = options.store;
    settings.safeAreaInsets = options.safeArea;
    // A random seed is kept in the settings too, and the recording's first line takes it from
    // there, so a session started without --seed can still be replayed.
    settings.randomSeed = options.seed ? *options.seed : std::random_device{}();
    if (!options.replay.empty()) {
        try {
            recording = Recording::Load(options.replay);
        } catch (const RecordingError& error) {
            o_Errors << "brindle-link: --replay: " << error.what() << "\n";
            return 1;
        }
        // The call to ofContent also fills content, which the message below reads directly.
        if (recording->content != ofContent()) {
            o_Errors << "brindle-link: --replay: " << options.replay.string() << " was recorded with other game data (content digest "
                     << recording->content << "; this build's is " << content
                     << "); it would not play the same game, so it is not replayed\n";
            return 1;
        }
        // Built in place: a temporary ScratchFolder copied in here would delete the folder on its
        // own destruction.
        scratch.emplace();
        // Replaces a --store path as well, and the recorded seed replaces --seed.
        settings.storePath = scratch->Path() / "store.sqlite3";
        settings.randomSeed = recording->seed;
    }
    // A window opens (SDL's video and the graphics driver load: most of a
    // windowed launch), or a headless screenshot's frame is made, while
    // another thread opens the store, builds the game and then paints the
    // game's pictures until the window is open (each is otherwise painted
    // when first drawn); the sound device opens on a third. The engine and
    // the game touch nothing of SDL's, opening the window or making the frame
    // nothing of theirs, and the game is the same whichever thread builds it.
    // A page has one thread.
    struct Built {
        // The engine stands first so that the scene built on it is destroyed before it.
        std::unique_ptr<engine::Engine> engine;
        Content::GameScene scene;
    };
    const bool opening = !options.headless;
    const bool drawingOffscreen = options.headless && !options.screenshot.empty();
    // Shared with the builder by reference. It, the settings and the recording are declared before
    // the future, whose destructor waits for a running task, so they outlive the builder even when
    // play is left by an exception.
    std::atomic<bool> open{false};
    // Deferred means the body runs inside get() on the calling thread. That is chosen for a page,
    // and for a headless run without a screenshot, where there is no window or frame to make
    // meanwhile.
    auto building = std::async((opening || drawingOffscreen) && !engine::kOnPage ? std::launch::async : std::launch::deferred,
                               [&settings, &recording, &open] {
        auto engine = std::make_unique<engine::Engine>(settings);
        engine->GetSystem<engine::AudioSystem>().OpenAhead();
        if (recording) {
            // Done before BuildGame, so whatever the build reads from the store is already the
            // recorded value.
            for (const auto& [key, value] : recording->store) {
                engine->GetStore().SetInt(key, value);
            }
        }
        Built built{std::move(engine), {}};
        built.scene = Content::BuildGame(*built.engine);
        // The flag is checked between sprites, so once the window is open the launch waits for at
        // most the picture being painted. GetPixels is called for its effect; the result is
        // dropped.
        for (const engine::Sprite* sprite : built.engine->GetAssets().FindAll<engine::Sprite>()) {
            if (open) {
                break;
            }
            sprite->GetImage().GetPixels();
        }
        return built;
    });
    // A named strength is looked up in the game's data before any window
    // opens, so a wrong name is only an error message.
    std::optional<Built> built;
    if (!options.strength.empty()) {
        // Waits for the whole builder. The open flag is still false here, so that includes
        // painting the sprites.
        built = building.get();
        if (!built->scene.data.FindPlayer(options.strength)) {
            std::string known;
            for (const auto& player : built->scene.data.players) {
                known += (known.empty() ? "" : ", ") + player.name;
            }
            o_Errors << "brindle-link: --strength: no autoplayer strength is named '" << options.strength
                     << "' (there are: " << known << ")\n";
            return 2;
        }
    }
    // A replay draws at its recorded size, so its touches land where they did.
    const engine::SdlPlatform::Settings phone;
    const int offscreenWidth = recording ? recording->screenWidth : phone.width;
    const int offscreenHeight = recording ? recording->screenHeight : phone.height;
    std::shared_ptr<engine::RenderDevice> opened;
    std::shared_ptr<engine::RenderDevice> offscreen;
    std::string noDisplay;
    if (opening) {
        try {
            opened = engine::SdlPlatform::OpenWindow({});
        } catch (const engine::SdlError& error) {
            // Kept as text instead of failing the launch: a missing display leads to the headless
            // fallback below, which prints the reason.
            noDisplay = error.what();
        }
    } else if (drawingOffscreen) {
        offscreen = engine::RenderDevice::CreateOffscreen(offscreenWidth, offscreenHeight);
    }
    // Has to come before get() below: a running builder then stops painting, and a deferred one
    // skips it.
    open = true;
    // A future gives its result once, and with a named strength it has already been taken above.
    if (!built) {
        built = building.get();
    }
    // Declared before the scene, for the same destruction order as in Built.
    const std::unique_ptr<engine::Engine> owned = std::move(built->engine);
    engine::Engine& game = *owned;
    Content::GameScene scene = std::move(built->scene);
    built.reset();
    // Levels count from 1 on the command line and from 0 in the game: --level 3 sets the value 2,
    // and reachedLevel adds the 1 back. 0 keeps the stored progress.
    if (options.level > 0) {
        scene.levels->m_ReachedLevel.SetValue(options.level - 1);
    }
    // A page's visit says where it starts and ends, which shows the progress
    // the browser kept.
    const auto reachedLevel = [&scene, &o_Output](const char* i_When) {
        if (engine::kOnPage) {
            o_Output << i_When << ": level " << scene.levels->m_ReachedLevel.GetValue() + 1 << std::endl;
        }
    };
    reachedLevel("start");
    // The lookup cannot come back null, since an unknown name returned above. Without a name the
    // first entry is used, so the data needs at least one player even if nobody autoplays. The
    // reference points into scene, which must not be moved from here on.
    const Content::GameData::PlayerStrength& strength =
        options.strength.empty() ? scene.data.players.front() : *scene.data.FindPlayer(options.strength);

    std::unique_ptr<engine::SdlPlatform> window;
    if (opened) {
        try {
            window = std::make_unique<engine::SdlPlatform>(game, std::move(opened));
        } catch (const engine::SdlError& error) {
            noDisplay = error.what();
        }
    }
    if (opening && !window) {
        // The 60 s limit and default screenshot apply only when no frame count was given. With
        // --frames 100 the game plays 100 frames and writes a picture only if one was asked for; a
        // replay keeps its own length.
        const bool fullFallback = options.frames == 0 && !recording;
        // A replay's input is its recorded touches, so the autoplayer stays out of it.
        options.autoplay = !recording;
        if (fullFallback) {
            options.frames = kFallbackFrames;
            if (options.screenshot.empty()) {
                options.screenshot = kFallbackScreenshot;
                std::filesystem::create_directories(options.screenshot.parent_path());
            }
        }
        o_Errors << "brindle-link: no display available (" << noDisplay << "); "
                 << (recording ? "the replay runs headless" : "the game plays itself headless")
                 << (fullFallback ? " for 60 s of game time" : "") << "\n";
    }
    std::unique_ptr<engine::HeadlessPlatform> headless;
    // Read after the fallback, which may just have set a screenshot path.
    const bool screenshot = !options.screenshot.empty();
    auto& renderer = game.GetSystem<engine::RenderSystem>();
    if (!window) {
        headless = std::make_unique<engine::HeadlessPlatform>();
        // Nobody holds a headless game: its vibrations are only recorded.
        game.GetSystem<engine::HapticsSystem>().SetBackend(std::make_unique<engine::RecordingHapticBackend>());
        if (screenshot) {
            // Still null when a window was wanted but could not be opened; a headless launch made
            // its frame while the game was being built.
            if (!offscreen) {
                offscreen = engine::RenderDevice::CreateOffscreen(offscreenWidth, offscreenHeight);
            }
            renderer.Attach(game, std::move(offscreen), {0, 0, offscreenWidth, offscreenHeight});
        } else if (recording) {
            // With nothing to draw on, the screen size is set by hand. ReplayPlatform then finds a
            // scale of 1 and leaves the touches where they were.
            game.GetScreen().SetSize(recording->screenWidth, recording->screenHeight);
        }
    }
    engine::Platform* platform = window ? static_cast<engine::Platform*>(window.get()) : headless.get();

    std::unique_ptr<ReplayPlatform> replay;
    if (recording) {
        // The window may be null here; the replay then supplies the frames by itself and the
        // headless platform takes no part in the loop.
        replay = std::make_unique<ReplayPlatform>(*recording, window.get());
        platform = replay.get();
    }
    std::unique_ptr<RecordingWriter> writer;
    std::unique_ptr<RecordingPlatform> recorder;
    if (!options.record.empty()) {
        // Written before the first frame, so the store entries are those the session starts from,
        // and after the window or offscreen frame is attached, so the size is the one the touches
        // refer to.
        writer = std::make_unique<RecordingWriter>(options.record, settings.randomSeed, ofContent(), game.GetScreen().GetWidth(),
                                                   game.GetScreen().GetHeight(), startingStore(game.GetStore(), scene.data));
        // Wraps whatever platform was chosen, a replay included, so a replay can itself be
        // recorded.
        recorder = std::make_unique<RecordingPlatform>(*platform, *writer);
        platform = recorder.get();
    }

    std::unique_ptr<Content::Autoplayer> autoplayer;
    // Made before the loop because its counts are part of the final digest, which a session and
    // its replay must build up over the same frames.
    const Content::CollectTally tally(scene.shared->ballCollected);
    if (options.autoplay) {
        autoplayer = std::make_unique<Content::Autoplayer>(scene, strength);
        if (options.screen == "link") {
            autoplayer->HoldLinkOf(kHeldLinkBalls);
        }
        if (window) {
            window->SetTouchScript(autoplayer->AsTouchScript());
        } else {
            headless->SetTouchScript(autoplayer->AsTouchScript());
        }
    }

    // Ctrl-C ends the loop like closing the window, so the store closes cleanly.
    s_Interrupted = 0;
    auto previousHandler = std::signal(SIGINT, onInterrupt);
    engine::RunOptions run;
    run.maxFrames = options.frames;
    // A capture is requested before the frame it should hold. A one-frame run has no earlier frame
    // to ask from, so it asks here.
    if (screenshot && options.frames == 1) {
        renderer.RequestCapture();
    }
    run.afterFrame = [&](engine::Engine& io_Engine, std::uint64_t i_Frame) {
        if (i_Frame == 1 && !options.screen.empty()) {
            Content::ScreenStage::Show(scene, options.screen);
        }
        // The middle line needs a frame limit: 600 frames give one at frame 300, an unlimited run
        // has none. For 2 or 3 frames the half would be frame 1, which already prints as "first".
        if (options.stats && (i_Frame == 1 || (options.frames > 2 && i_Frame == options.frames / 2))) {
            printStats(o_Output, i_Frame == 1 ? "first" : "middle", i_Frame, io_Engine);
        }
        // Asks one frame ahead: with 600 frames the request is made after frame 599, so frame 600
        // is captured.
        if (screenshot && i_Frame + 1 == options.frames) {
            renderer.RequestCapture();
        }
        // Measured in game time, not by the wall clock; 0 sets no limit.
        const bool timeUp = options.seconds > 0 && io_Engine.GetClock().GetTimeAsDouble() >= options.seconds;
        if (s_Interrupted || timeUp) {
            io_Engine.RequestQuit();
        }
    };
    // The number of frames played can be lower than asked for, after Ctrl-C, a closed window or
    // the end of a replay.
    const std::uint64_t frames = engine::Run(game, *platform, run);
    // Put back before the reports, so a Ctrl-C from here on acts as it did before the game.
    std::signal(SIGINT, previousHandler);
    reachedLevel("reached");
    if (options.stats) {
        printStats(o_Output, "last", frames, game);
    }
    const std::string digest = Content::SessionDigest::OfState(scene, tally);

    if (autoplayer) {
        const Content::LevelFlow& levels = *scene.levels;
        o_Output << "autoplay: " << frames << " frames (" << seconds(game.GetClock().GetTimeAsDouble()) << " s of game time), "
                 << counted(levels.GetLevelsStarted(), "level") << " started, " << levels.GetLevelsWon() << " won, "
                 << levels.GetLevelsFailed() << " lost, " << counted(autoplayer->GetLinksPlayed(), "link") << " played, coins "
                 << levels.GetCoinsEarned() << " earned and " << autoplayer->GetCoinsSpent() << " spent, "
                 << counted(autoplayer->GetBoostsBought(), "boost pack") << " bought, " << counted(autoplayer->GetBoostsUsed(), "boost")
                 << " used, collected " << tally.Summary() << "\n";
    }
    if (writer) {
        // Adds the closing line. A session that leaves play by an exception before this point has
        // none, and Recording::Load then reports it as cut short.
        writer->Finish(frames, digest);
        o_Output << "recorded " << frames << " frames to " << options.record.string() << " (final state digest " << digest << ")\n";
    }
    int status = 0;
    if (recording) {
        o_Output << "replay: " << frames << " of " << recording->frames.size() << " recorded frames, collected " << tally.Summary()
                 << "; final state digest " << digest << "\n";
        if (!recording->cutShort.empty()) {
            o_Output << "replay: the recording stops early: " << recording->cutShort << "; replayed up to frame "
                     << recording->frames.size() << "\n";
        }
        // A digest describes the state after the last frame, so it is compared only when all
        // recorded frames were played; 500 of 600 would differ for no other reason.
        const bool whole = frames == recording->frames.size();
        if (recording->finalDigest && whole) {
            const bool same = *recording->finalDigest == digest;
            o_Output << "replay: " << (same ? "matches" : "DIFFERS from") << " the recorded final state digest "
                     << *recording->finalDigest << "\n";
            // A mismatch is printed in any case but fails the run only under --verify.
            status = options.verify && !same ? 1 : 0;
        } else if (options.verify) {
            o_Output << "replay: nothing to verify against (" << (whole ? "the recording has no final digest" : "not every frame was played")
                     << ")\n";
            // Under --verify, having nothing to compare counts as a failure, so a check cannot
            // pass without having been made.
            status = 1;
        }
    }
    if (screenshot) {
        std::optional<engine::Image> frame = renderer.TakeCapture();
        // No capture exists if the loop ended before the requested frame. This return takes the
        // place of the replay's status.
        if (!frame) {
            o_Errors << "brindle-link: --screenshot: the game stopped after " << frames << " of " << options.frames
                     << " frames; no screenshot written\n";
            return 1;
        }
        o_Screenshot.message = "wrote " + options.screenshot.string() + " (" + std::to_string(frame->GetWidth()) + "x" +
                               std::to_string(frame->GetHeight()) + ", frame " + std::to_string(frames) + ")\n";
        // The task owns its image and a copy of the path, so it needs nothing of the engine or the
        // options, which are gone once play returns.
        o_Screenshot.written =
            engine::StartAside([image = std::move(*frame), path = options.screenshot] { image.SavePng(path); });
    }
    return status;
}

// The analytics log comes first, then the report, then the game: with both --analytics and
// --report only the log is printed.
int Launcher::Run(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors)
{
    if (i_Options.analytics) {
        return printAnalytics(i_Options, o_Output, o_Errors);
    }
    if (!i_Options.report.empty()) {
        DifficultyReport report;
        report.runs = i_Options.runs;
        report.levels = i_Options.levels;
        report.jobs = i_Options.jobs;
        report.out = i_Options.out;
        // Progress goes to the error stream, which keeps the report's own output free of the bar.
        return report.Run(o_Output, o_Errors);
    }
    PendingScreenshot screenshot;
    const int status = play(i_Options, o_Output, o_Errors, screenshot);
    // Not valid when no screenshot was asked for or play returned early. By now the engine has
    // been shut down, so the writing ran alongside that.
    if (screenshot.written.valid()) {
        // Waits for the file and rethrows an exception from writing it, in which case the message
        // is not printed.
        screenshot.written.get();
        o_Output << screenshot.message;
    }
    return status;
}

} // namespace BrindleLink::App
