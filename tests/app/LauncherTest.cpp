/*
 * Runs the game through Launcher::Run with hand-filled options and judges it from outside: the
 * status returned, the two text streams, the files left behind and the windows SDL reports. The
 * fixture gives each test its own temporary folder for the store and the screenshot. Its streams
 * belong to the whole test, so a test that launches more than once sees the text of all its runs
 * unless it clears them.
 */
#include "app/Launcher.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using BrindleLink::App::CommandLineOptions;
using BrindleLink::App::Launcher;

// The whole game run as brindle-link would run it (SDL's offscreen video
// driver stands in for the display).
class LauncherTest : public ::testing::Test {
protected:
    // The base that each test changes to suit itself. Three frames make the run end by itself, and
    // the paths lie in the temporary folder.
    CommandLineOptions options(bool i_Headless)
    {
        CommandLineOptions result;
        result.headless = i_Headless;
        result.frames = 3;
        result.seed = 7;
        result.store = m_Directory.Path() / "store.sqlite3";
        result.screenshot = m_Directory.Path() / "shot.png";
        return result;
    }
    int launch(const CommandLineOptions& i_Options) { return Launcher::Run(i_Options, m_Output, m_Errors); }

    testsupport::TempDirectory m_Directory;
    std::ostringstream m_Output;
    std::ostringstream m_Errors;
};

TEST_F(LauncherTest, ScreenshotsComeFromHeadlessAndWindowedRuns)
{
    for (bool headless : {true, false}) {
        const CommandLineOptions run = options(headless);
        // Without this the second round could pass on the picture left by the first.
        std::filesystem::remove(run.screenshot);
        ASSERT_EQ(launch(run), 0) << m_Errors.str();
        const engine::Image shot = testsupport::LoadPng(run.screenshot);
        EXPECT_EQ(shot.GetWidth(), 540) << (headless ? "headless" : "windowed");
        EXPECT_EQ(shot.GetHeight(), 1170);
        // The middle of a 540 by 1170 picture; alpha 255 means the pixel is fully opaque.
        EXPECT_EQ(shot.GetPixel(270, 585).a, 255);
    }
    EXPECT_EQ(m_Errors.str(), "");
    EXPECT_TRUE(std::filesystem::exists(m_Directory.Path() / "store.sqlite3")) << "the store named on the command line";
}

TEST_F(LauncherTest, WithoutADisplayItSaysSoOnceAndRunsHeadless)
{
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the text that getenv returned. After that the pointer
    // only tells whether the variable was set at all, since an empty value and an unset variable
    // are restored differently.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    CommandLineOptions run = options(false);
    run.screenshot.clear();
    const int result = launch(run);
    // Restored before the checks, so a failing one cannot leave the made-up driver in place for
    // later tests.
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }

    EXPECT_EQ(result, 0);
    const std::string errors = m_Errors.str();
    EXPECT_NE(errors.find("no display available"), std::string::npos) << errors;
    // One newline means one line of text, so the notice was not repeated.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// Counts the windows SDL shows while it lives (SDL's events stay started
// through it, so the watch outlasts each window's video).
class WindowWatch {
public:
    WindowWatch()
    {
        // SDL counts the starts of a subsystem, so this one keeps events running when a launch
        // stops its own; the destructor gives it back.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_AddEventWatch(&WindowWatch::seen, this);
    }
    ~WindowWatch()
    {
        // SDL finds a watch by its function and pointer together, so both must match those given
        // when it was added.
        SDL_DelEventWatch(&WindowWatch::seen, this);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    int Shown() const { return m_Shown; }

private:
    static int seen(void* i_Watch, SDL_Event* i_Event)
    {
        if (i_Event->type == SDL_WINDOWEVENT && i_Event->window.event == SDL_WINDOWEVENT_SHOWN) {
            ++static_cast<WindowWatch*>(i_Watch)->m_Shown;
        }
        // SDL ignores the value an event watch returns, so no event is held back here.
        return 0;
    }
    int m_Shown = 0;
};

TEST_F(LauncherTest, AnUnknownStrengthFailsBeforeAWindowOpens)
{
    // The second row is the control: it proves that the watch does see a window when one opens,
    // which gives the zero in the first row its meaning.
    const struct {
        const char* strength;
        int status;
        int windows;
        const char* errors;
    } cases[] = {
        {"nobody", 2, 0, "brindle-link: --strength: no autoplayer strength is named 'nobody' (there are: full, human)\n"},
        {"human", 0, 1, ""},
    };
    for (const auto& c : cases) {
        CommandLineOptions run = options(false);
        run.screenshot.clear();
        run.autoplay = true;
        run.strength = c.strength;
        // The stream keeps the text of the previous round, and the comparison below is with the
        // whole text.
        m_Errors.str("");
        const WindowWatch watch;
        EXPECT_EQ(launch(run), c.status) << c.strength;
        EXPECT_EQ(watch.Shown(), c.windows) << c.strength;
        EXPECT_EQ(m_Errors.str(), c.errors) << c.strength;
    }
}

TEST_F(LauncherTest, AFailedScreenshotWriteIsAnError)
{
    CommandLineOptions run = options(true);
    // The launcher does not create the folder, and the failure leaves Run as an exception, not as
    // a status.
    run.screenshot = m_Directory.Path() / "missing-folder" / "shot.png";
    EXPECT_THROW(launch(run), std::runtime_error);
}

TEST_F(LauncherTest, AnalyticsPrintsTheRecordedReportsWithoutPlaying)
{
    CommandLineOptions run = options(true);
    run.screenshot.clear();
    run.analytics = true;
    // The log's place is derived from the store's path, so reports written here are the ones the
    // launch finds.
    const auto log = engine::AnalyticsService::LogPathFor(run.store);
    {
        // The inner block ends the service's life before the launcher reads the same log.
        engine::AnalyticsService service(log);
        service.Report("level_start", {{"level", 1}, {"coins", 250}, {"purchases", ""}});
        service.Report("level_end", {{"status", 1}, {"level", 1}});
    }
    EXPECT_EQ(launch(run), 0);
    const std::string printed = m_Output.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
    EXPECT_NE(printed.find("level_start level=1 coins=250 purchases=\"\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("level_end status=1 level=1"), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(run.store)) << "the game did not run";

    std::filesystem::remove(log);
    // A folder where the log should be cannot be read as a file, whatever the user's rights, so
    // this forces the read error that gives status 1.
    std::filesystem::create_directories(log);
    EXPECT_EQ(launch(run), 1);
    EXPECT_NE(m_Errors.str().find("--analytics"), std::string::npos) << m_Errors.str();
}

} // namespace
