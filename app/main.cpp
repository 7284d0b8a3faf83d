/*
 * Turns the command line into options and hands them to the launcher, whose return value becomes
 * the exit status; a rejected command line ends with 2, a std::exception out of the launcher with
 * 1.
 */
#include "app/CommandLine.h"
#include "app/Launcher.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    using BrindleLink::App::CommandLine;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    BrindleLink::App::CommandLineOptions options;
    try {
        options = CommandLine::Parse(arguments);
        // Help skips the path checks, so bad paths cannot keep the usage text from printing.
        if (!options.help) {
            CommandLine::CheckPaths(options);
        }
    } catch (const BrindleLink::App::CommandLineError& error) {
        std::cerr << "brindle-link: " << error.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    try {
        return BrindleLink::App::Launcher::Run(options, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "brindle-link: " << error.what() << "\n";
        return 1;
    }
}
