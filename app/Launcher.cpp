#include "app/Launcher.h"

#include "content/Autoplayer.h"
#include "content/CollectTally.h"
#include "content/Game.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace BrindleLink::App {

namespace {

// "1 link", "3 links".
std::string counted(int i_Count, const std::string& i_Noun)
{
    return std::to_string(i_Count) + " " + i_Noun + (i_Count == 1 ? "" : "s");
}
volatile std::sig_atomic_t s_Interrupted = 0;

void onInterrupt(int)
{
    s_Interrupted = 1;
}

// Reads the log without starting the game, so looking never adds to it.
int printAnalytics(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors)
{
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
const std::filesystem::path kFallbackScreenshot = "out/autoplay.png";

// Resident memory in MiB, from the kernel's own count; 0 where there is none.
double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One line of the figures a soak watches: they must stay flat over a long run.
void printStats(std::ostream& o_Output, const char* i_When, std::uint64_t i_Frame, engine::Engine& i_Engine)
{
    char line[160];
    std::snprintf(line, sizeof line, "stats: %s frame %llu: %zu scene objects, %zu renderers, %.1f MiB resident\n", i_When,
                  static_cast<unsigned long long>(i_Frame), i_Engine.GetScene().GetObjectCount(),
                  i_Engine.GetSystem<engine::RenderSystem>().GetRendererCount(), residentMiB());
    o_Output << line << std::flush;
}

std::string seconds(double i_Seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", i_Seconds);
    return text;
}
} // namespace

int Launcher::Run(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors)
{
    if (i_Options.analytics) {
        return printAnalytics(i_Options, o_Output, o_Errors);
    }
    CommandLineOptions options = i_Options;
    engine::EngineSettings settings;
    settings.storePath = options.store;
    settings.randomSeed = options.seed ? *options.seed : std::random_device{}();
    engine::Engine game(settings);
    const Content::GameScene scene = Content::BuildGame(game);
    if (options.level > 0) {
        scene.levels->m_ReachedLevel.SetValue(options.level - 1);
    }

    std::unique_ptr<engine::SdlPlatform> window;
    if (!options.headless) {
        try {
            window = std::make_unique<engine::SdlPlatform>(game);
        } catch (const engine::SdlError& error) {
            const bool fullFallback = options.frames == 0;
            options.autoplay = true;
            if (fullFallback) {
                options.frames = kFallbackFrames;
                if (options.screenshot.empty()) {
                    options.screenshot = kFallbackScreenshot;
                    std::filesystem::create_directories(options.screenshot.parent_path());
                }
            }
            o_Errors << "brindle-link: no display available (" << error.what() << "); the game plays itself headless"
                     << (fullFallback ? " for 60 s of game time" : "") << "\n";
        }
    }
    std::unique_ptr<engine::HeadlessPlatform> headless;
    const bool screenshot = !options.screenshot.empty();
    auto& renderer = game.GetSystem<engine::RenderSystem>();
    if (!window) {
        headless = std::make_unique<engine::HeadlessPlatform>();
        if (screenshot) {
            const engine::SdlPlatform::Settings size;
            renderer.Attach(game, engine::RenderDevice::CreateOffscreen(size.width, size.height),
                            {0, 0, size.width, size.height});
        }
    }
    engine::Platform& platform = window ? static_cast<engine::Platform&>(*window) : *headless;

    std::unique_ptr<Content::Autoplayer> autoplayer;
    std::unique_ptr<Content::CollectTally> tally;
    if (options.autoplay) {
        autoplayer = std::make_unique<Content::Autoplayer>(scene);
        tally = std::make_unique<Content::CollectTally>(scene.shared->ballCollected);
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
    if (screenshot && options.frames == 1) {
        renderer.RequestCapture();
    }
    run.afterFrame = [&](engine::Engine& io_Engine, std::uint64_t i_Frame) {
        if (options.stats && (i_Frame == 1 || (options.frames > 2 && i_Frame == options.frames / 2))) {
            printStats(o_Output, i_Frame == 1 ? "first" : "middle", i_Frame, io_Engine);
        }
        if (screenshot && i_Frame + 1 == options.frames) {
            renderer.RequestCapture();
        }
        if (s_Interrupted) {
            io_Engine.RequestQuit();
        }
    };
    const std::uint64_t frames = engine::Run(game, platform, run);
    std::signal(SIGINT, previousHandler);
    if (options.stats) {
        printStats(o_Output, "last", frames, game);
    }

    if (tally) {
        o_Output << "autoplay: " << frames << " frames (" << seconds(game.GetClock().GetTimeAsDouble()) << " s of game time), "
                 << counted(autoplayer->GetLinksPlayed(), "link") << " played, " << counted(autoplayer->GetBoostsSelected(), "boost")
                 << " used, collected " << tally->Summary() << ", " << counted(scene.levels->GetLevelsStarted(), "level") << " started\n";
    }
    if (screenshot) {
        std::optional<engine::Image> frame = renderer.TakeCapture();
        if (!frame) {
            o_Errors << "brindle-link: --screenshot: the game stopped after " << frames << " of " << options.frames
                     << " frames; no screenshot written\n";
            return 1;
        }
        frame->SavePng(options.screenshot);
        o_Output << "wrote " << options.screenshot.string() << " (" << frame->GetWidth() << "x" << frame->GetHeight()
                 << ", frame " << frames << ")\n";
    }
    return 0;
}

} // namespace BrindleLink::App
