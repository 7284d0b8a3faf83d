/*
 * Plays levels with each authored player strength over a range of seeds and writes the win figures
 * as JSON, CSV and a chart. Run builds the list of plays, and runAll forks workers that inherit a
 * copy of it, so a play is identified between the processes by its index alone. Each worker sends
 * its results as text lines through its own pipe; the parent gathers them into the list, and Run
 * then sums them per level and strength. The chart comes last, since a separate script draws it
 * from the finished JSON file.
 */
#include "app/DifficultyReport.h"

#include "content/GameData.h"
#include "content/LevelTrial.h"

#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace BrindleLink::App {

namespace {

// One play: level, strength (an index into the game data's players) and seed go in, and the parent
// fills in the result from a worker's line.
struct Job {
    int level = 0; // zero-based
    std::size_t strength = 0;
    std::uint32_t seed = 1;
    Content::LevelTrial::Result result;
    bool done = false;
};

// A worker process: plays every jobs-th job from its first and writes one
// line per play ("index won seconds boosts") to its pipe.
[[noreturn]] void work(const std::vector<Job>& i_Jobs, std::size_t i_First, std::size_t i_Step, int i_Pipe,
                       const Content::GameData& i_Data, const std::filesystem::path& i_DataFolder,
                       const std::filesystem::path& i_Scratch)
{
    int status = 0;
    try {
        // With 3 workers, worker 1 plays jobs 1, 4, 7 and so on. As the list is ordered by level,
        // this spreads a level's plays over the workers instead of giving whole levels to one.
        for (std::size_t i = i_First; i < i_Jobs.size(); i += i_Step) {
            Content::LevelTrial trial;
            trial.level = i_Jobs[i].level;
            trial.seed = i_Jobs[i].seed;
            trial.strength = i_Data.players[i_Jobs[i].strength];
            trial.folder = i_Scratch;
            trial.dataFolder = i_DataFolder;
            const auto result = trial.Play();
            char line[96];
            const int length = std::snprintf(line, sizeof line, "%zu %d %.4f %d\n", i, result.won ? 1 : 0, result.seconds,
                                             result.boostsUsed);
            if (write(i_Pipe, line, static_cast<std::size_t>(length)) != length) {
                status = 3;
                break;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindle-link: --report difficulty: a worker failed: %s\n", error.what());
        status = 4;
    }
    close(i_Pipe);
    // _exit ends the process without flushing or running the exit handlers inherited from the
    // parent, so buffered text must be written out first.
    std::fflush(nullptr);
    _exit(status);
}

void drawProgress(std::ostream& o_Progress, std::size_t i_Done, std::size_t i_Total)
{
    constexpr int kWidth = 40; // as in runAll's redraws
    // Integer division rounds down, so the bar is full only at the end: 50 of 200 plays give 10
    // marks. An empty total counts as 1 to avoid a division by zero.
    const int filled = static_cast<int>(kWidth * i_Done / std::max<std::size_t>(1, i_Total));
    o_Progress << "\r[" << std::string(static_cast<std::size_t>(filled), '#') << std::string(static_cast<std::size_t>(kWidth - filled), ' ')
               << "] " << i_Done << "/" << i_Total << " plays" << std::flush;
}

// Runs the jobs in worker processes; false (with a message) when a worker failed.
bool runAll(std::vector<Job>& io_Jobs, int i_Workers, const Content::GameData& i_Data, const std::filesystem::path& i_DataFolder,
            const std::filesystem::path& i_Scratch, std::ostream& o_Progress, std::string& o_Problem)
{
    const auto workers = static_cast<std::size_t>(std::clamp<int>(i_Workers, 1, static_cast<int>(io_Jobs.size())));
    std::vector<pid_t> children;
    std::vector<int> pipes;
    // Holds what each worker has sent since its last complete line, as a read can end in the
    // middle of one.
    std::vector<std::string> pending(workers);
    for (std::size_t w = 0; w < workers; ++w) {
        int ends[2];
        if (pipe(ends) != 0) {
            o_Problem = std::string("cannot make a pipe: ") + std::strerror(errno);
            break;
        }
        // Nothing in this process runs a thread yet, so the child may go on
        // with everything it inherited.
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            // These are the read ends of earlier workers' pipes, inherited by the fork. A copy
            // kept here would hold such a pipe open for reading after the parent has gone.
            for (int other : pipes) {
                close(other);
            }
            work(io_Jobs, w, workers, ends[1], i_Data, i_DataFolder, i_Scratch / ("worker-" + std::to_string(w)));
        }
        // The parent must give up its write end, or read would not report the end of the data when
        // the worker closes its own. Doing so before the next fork also keeps later workers from
        // inheriting it.
        close(ends[1]);
        if (child < 0) {
            close(ends[0]);
            o_Problem = std::string("cannot start a worker: ") + std::strerror(errno);
            break;
        }
        children.push_back(child);
        pipes.push_back(ends[0]);
    }

    std::size_t done = 0;
    drawProgress(o_Progress, done, io_Jobs.size());
    std::vector<pollfd> open;
    for (int fd : pipes) {
        open.push_back({fd, POLLIN, 0});
    }
    // A finished pipe stays in the vector with fd -1, which poll ignores, so index w keeps
    // matching pending[w].
    while (std::any_of(open.begin(), open.end(), [](const pollfd& p) { return p.fd >= 0; })) {
        if (poll(open.data(), open.size(), -1) < 0 && errno != EINTR) {
            o_Problem = std::string("cannot wait for the workers: ") + std::strerror(errno);
            break;
        }
        for (std::size_t w = 0; w < open.size(); ++w) {
            // POLLHUP counts too: data may still be waiting after a worker has closed its end, and
            // the read that returns 0 is what marks the pipe as finished.
            if (open[w].fd < 0 || !(open[w].revents & (POLLIN | POLLHUP | POLLERR))) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(open[w].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(open[w].fd);
                open[w].fd = -1;
                continue;
            }
            pending[w].append(buffer, static_cast<std::size_t>(got));
            // Takes out the complete lines: '12 1 48.2500 2', a newline and '13 0 9' store job 12
            // and leave '13 0 9' for the next read.
            for (std::size_t end; (end = pending[w].find('\n')) != std::string::npos;) {
                std::istringstream line(pending[w].substr(0, end));
                pending[w].erase(0, end + 1);
                std::size_t index = 0;
                int won = 0;
                // Read into a spare job first, so a line that does not parse or has an index
                // outside the list changes nothing.
                Job parsed;
                if (line >> index >> won >> parsed.result.seconds >> parsed.result.boostsUsed && index < io_Jobs.size()) {
                    io_Jobs[index].result = parsed.result;
                    io_Jobs[index].result.won = won != 0;
                    io_Jobs[index].done = true;
                    ++done;
                    // Redrawn when the bar grows (and at the end), so a log holds a few dozen bars, not one per play.
                    if (done == io_Jobs.size() || 40 * done / io_Jobs.size() != 40 * (done - 1) / io_Jobs.size()) {
                        drawProgress(o_Progress, done, io_Jobs.size());
                    }
                }
            }
        }
    }
    o_Progress << "\n";
    // Waits for each child even after a problem, so none is left as a zombie; only the first
    // problem is kept.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (o_Problem.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            o_Problem = "a worker stopped before its plays were done";
        }
    }
    if (o_Problem.empty() && done != io_Jobs.size()) {
        o_Problem = std::to_string(io_Jobs.size() - done) + " plays have no result";
    }
    return o_Problem.empty();
}

// Takes a copy because it sorts. The list must not be empty, which Run checks first. 10, 20, 40
// give 20, and 10, 20, 40, 50 give the mean of the middle two, 30.
double median(std::vector<double> i_Values)
{
    std::sort(i_Values.begin(), i_Values.end());
    const std::size_t n = i_Values.size();
    return n % 2 == 1 ? i_Values[n / 2] : 0.5 * (i_Values[n / 2 - 1] + i_Values[n / 2]);
}

} // namespace

// Returns 1 if the plays or the chart fail, otherwise 0; a failed chart leaves the JSON and CSV
// files in place.
int DifficultyReport::Run(std::ostream& o_Output, std::ostream& o_Progress) const
{
    const std::filesystem::path folder = dataFolder.empty() ? Content::GameData::DefaultFolder() : dataFolder;
    const Content::GameData data = Content::GameData::Load(folder);
    const int levelCount = levels == 0 ? static_cast<int>(data.levels.size()) : std::min<int>(levels, static_cast<int>(data.levels.size()));
    std::vector<Job> plays;
    for (int level = 0; level < levelCount; ++level) {
        for (std::size_t strength = 0; strength < data.players.size(); ++strength) {
            // Each strength gets the same seeds on a level, so the strengths are compared on equal
            // terms. 2 levels, 3 strengths and 20 runs make 120 plays.
            for (int seed = 1; seed <= runs; ++seed) {
                plays.push_back({level, strength, static_cast<std::uint32_t>(seed), {}, false});
            }
        }
    }
    std::filesystem::create_directories(out);
    // A run that fails leaves no report of an earlier run looking like its own.
    for (const char* file : {"report.json", "report.csv", "report.png"}) {
        std::filesystem::remove(out / file);
    }
    const std::filesystem::path scratch = out / "scratch";
    std::filesystem::remove_all(scratch);
    const int workers = jobs > 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    o_Output << "difficulty report: " << levelCount << " levels x " << data.players.size() << " strengths x " << runs
             << " seeds = " << plays.size() << " plays in " << workers << " processes\n"
             << std::flush;
    std::string problem;
    const bool ran = runAll(plays, workers, data, folder, scratch, o_Progress, problem);
    std::filesystem::remove_all(scratch);
    if (!ran) {
        o_Output << "brindle-link: --report difficulty: " << problem << "\n";
        return 1;
    }

    nlohmann::ordered_json report;
    report["runs"] = runs;
    report["seeds"] = {1, runs};
    report["strengths"] = nlohmann::ordered_json::array();
    for (const auto& player : data.players) {
        report["strengths"].push_back({{"name", player.name}, {"reactionSeconds", player.reactionSeconds},
                                       {"secondsPerBall", player.secondsPerBall}, {"lookAhead", player.lookAhead},
                                       {"useBoosts", player.useBoosts}});
    }
    report["levels"] = nlohmann::ordered_json::array();
    std::ofstream csv(out / "report.csv");
    csv << "level,track,types,strength,runs,wins,win_rate,median_seconds_to_win,mean_boosts_used\n";
    for (int level = 0; level < levelCount; ++level) {
        const auto& authored = data.levels[static_cast<std::size_t>(level)];
        nlohmann::ordered_json entry;
        entry["level"] = level + 1;
        entry["track"] = data.tracks[authored.track].name;
        entry["types"] = authored.weights.size();
        for (std::size_t strength = 0; strength < data.players.size(); ++strength) {
            int wins = 0;
            int boosts = 0;
            std::vector<double> winSeconds;
            for (const Job& job : plays) {
                if (job.level == level && job.strength == strength) {
                    wins += job.result.won ? 1 : 0;
                    boosts += job.result.boostsUsed;
                    if (job.result.won) {
                        winSeconds.push_back(job.result.seconds);
                    }
                }
            }
            // The cast keeps the fraction: 13 wins in 20 runs give 0.65, not 0. The win rate and
            // the boosts count lost plays too, while the median uses wins alone.
            const double winRate = static_cast<double>(wins) / runs;
            const double boostsUsed = static_cast<double>(boosts) / runs;
            // Without a win the median stays null in the JSON and is an empty field in the CSV
            // row.
            nlohmann::ordered_json figures{{"runs", runs}, {"wins", wins}, {"winRate", winRate},
                                           {"medianSecondsToWin", nullptr}, {"meanBoostsUsed", boostsUsed}};
            if (!winSeconds.empty()) {
                figures["medianSecondsToWin"] = median(winSeconds);
            }
            entry["strengths"][data.players[strength].name] = figures;
            char row[256];
            std::snprintf(row, sizeof row, "%d,%s,%zu,%s,%d,%d,%.3f,%s,%.2f\n", level + 1, data.tracks[authored.track].name.c_str(),
                          authored.weights.size(), data.players[strength].name.c_str(), runs, wins, winRate,
                          winSeconds.empty() ? "" : std::to_string(median(winSeconds)).c_str(), boostsUsed);
            csv << row;
        }
        report["levels"].push_back(entry);
    }
    // The unnamed stream is closed at the end of this statement and csv right after, so both files
    // are closed before the chart script starts.
    std::ofstream(out / "report.json") << report.dump(2) << "\n";
    csv.close();
    o_Output << "wrote " << (out / "report.json").string() << " and " << (out / "report.csv").string() << "\n";

    const std::filesystem::path script = chartScript.empty() ? std::filesystem::path(BRINDLE_TOOLS_DIR) / "difficulty_chart.py" : chartScript;
    const std::filesystem::path png = out / "report.png";
    std::filesystem::remove(png);
    // The chart is drawn by Debian's Python with its matplotlib (scripts/setup installs both).
    const pid_t child = fork();
    if (child == 0) {
        // execl returns only if it failed. The child must then leave by _exit and not go on with
        // the parent's code; 127 is the shells' code for a command not found.
        execl("/usr/bin/python3", "python3", script.c_str(), (out / "report.json").c_str(), png.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "brindle-link: --report difficulty: cannot run /usr/bin/python3: %s\n", std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    // The order matters: waitpid runs only if the fork worked, and status is read only once it was
    // filled. The last test catches a script that ends with 0 but writes no picture.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !std::filesystem::exists(png)) {
        o_Output << "brindle-link: --report difficulty: the chart " << png.string() << " was not drawn (" << script.string()
                 << " needs /usr/bin/python3 with matplotlib: scripts/setup installs python3-matplotlib)\n";
        return 1;
    }
    o_Output << "wrote " << png.string() << "\n";
    return 0;
}

} // namespace BrindleLink::App
