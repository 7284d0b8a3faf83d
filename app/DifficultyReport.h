#pragma once

#include <filesystem>
#include <ostream>

namespace BrindleLink::App {

// `brindle-link --report difficulty`: every level (or the first `levels`)
// played `runs` times per autoplayer strength, seeds 1..runs, headless, in
// `jobs` worker processes (one engine per process). Writes report.json,
// report.csv and the chart report.png (drawn by tools/difficulty_chart.py
// with matplotlib) into `out`, with a progress bar on o_Progress.
struct DifficultyReport {
    int runs = 20;
    int levels = 0; // 0: all
    int jobs = 0;   // 0: one per core
    std::filesystem::path out = "out/difficulty";
    std::filesystem::path dataFolder;  // empty: the build's content data
    std::filesystem::path chartScript; // empty: the build's tools/difficulty_chart.py

    // The process exit code: 0 when every file was written.
    int Run(std::ostream& o_Output, std::ostream& o_Progress) const;
};

} // namespace BrindleLink::App
