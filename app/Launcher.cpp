#include "app/Launcher.h"

#include "content/Game.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <csignal>
#include <memory>
#include <random>

namespace BrindleLink::App {

namespace {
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
} // namespace

int Launcher::Run(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors)
{
    if (i_Options.analytics) {
        return printAnalytics(i_Options, o_Output, o_Errors);
    }
    engine::EngineSettings settings;
    settings.storePath = i_Options.store;
    settings.randomSeed = i_Options.seed ? *i_Options.seed : std::random_device{}();
    engine::Engine game(settings);
    Content::BuildGame(game);

    std::unique_ptr<engine::Platform> platform;
    if (!i_Options.headless) {
        try {
            platform = std::make_unique<engine::SdlPlatform>(game);
        } catch (const engine::SdlError& error) {
            o_Errors << "brindle-link: no display available (" << error.what() << "); running headless\n";
        }
    }
    const bool screenshot = !i_Options.screenshot.empty();
    auto& renderer = game.GetSystem<engine::RenderSystem>();
    if (!platform) {
        platform = std::make_unique<engine::HeadlessPlatform>();
        if (screenshot) {
            const engine::SdlPlatform::Settings size;
            renderer.Attach(game, engine::RenderDevice::CreateOffscreen(size.width, size.height),
                            {0, 0, size.width, size.height});
        }
    }

    // Ctrl-C ends the loop like closing the window, so the store closes cleanly.
    s_Interrupted = 0;
    auto previousHandler = std::signal(SIGINT, onInterrupt);
    engine::RunOptions run;
    run.maxFrames = i_Options.frames;
    if (screenshot && i_Options.frames == 1) {
        renderer.RequestCapture();
    }
    run.afterFrame = [&](engine::Engine& io_Engine, std::uint64_t i_Frame) {
        if (screenshot && i_Frame + 1 == i_Options.frames) {
            renderer.RequestCapture();
        }
        if (s_Interrupted) {
            io_Engine.RequestQuit();
        }
    };
    const std::uint64_t frames = engine::Run(game, *platform, run);
    std::signal(SIGINT, previousHandler);

    if (screenshot) {
        std::optional<engine::Image> frame = renderer.TakeCapture();
        if (!frame) {
            o_Errors << "brindle-link: --screenshot: the game stopped after " << frames << " of "
                     << i_Options.frames << " frames; no screenshot written\n";
            return 1;
        }
        frame->SavePng(i_Options.screenshot);
        o_Output << "wrote " << i_Options.screenshot.string() << " (" << frame->GetWidth() << "x"
                 << frame->GetHeight() << ", frame " << frames << ")\n";
    }
    return 0;
}

} // namespace BrindleLink::App
