#pragma once

#include "app/CommandLine.h"

#include <ostream>

namespace BrindleLink::App {

// Runs the game as the command line asks: in a window, or headless when asked
// or when there is no display; writes the screenshot if one was asked for.
class Launcher {
public:
    // The process exit code. Problems go to o_Errors as one line each.
    static int Run(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors);

private:
    // A screenshot being written while the game shuts down (its file is
    // finished before Run returns).
    struct PendingScreenshot;
    // The game itself. A page's frame loop runs inside it, so web/Web.cmake
    // names it among the calls rewritten to wait for the browser.
    static int play(const CommandLineOptions& i_Options, std::ostream& o_Output, std::ostream& o_Errors,
                    PendingScreenshot& o_Screenshot);
};

} // namespace BrindleLink::App
