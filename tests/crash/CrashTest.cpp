// Kills the autoplaying game with SIGKILL at random moments and checks, after
// every kill, that nothing the player earned is lost: the analytics log
// reports no win the store does not hold, the reached level never goes back,
// and the restarted game starts from exactly what the store says (level,
// coins, boost uses). The autoplayer buys boost packs on the purchase page
// and collects the rewards of its wins, so kills land in purchases and
// payouts too: the store's ledger (coins earned, packs bought) must agree
// with its coins to the coin (coins and pending reward = start + earned -
// packs x price), and no boost may hold more uses than it started with and
// bought. With --slow-store-sync-ms the store's disk syncs are slowed, which
// widens the window between saving and reporting.
//
//   brindle_crash_test [--seeds N] [--kills N] [--slow-store-sync-ms MS] [--seconds S]
//
// Exit 0 when every check held, 1 on the first broken one (named on stderr).

#include "content/Autoplayer.h"
#include "content/Game.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/haptics/HapticBackend.h"
#include "engine/haptics/HapticsSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/runtime/Engine.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using BrindleLink::Content::GameData;
using BrindleLink::Content::ScreenData;

int g_SlowStoreSyncMs = 0;

// Syncs of the store's own files take this long (the log's do not).
void slowStoreSync(int i_Fd)
{
    if (g_SlowStoreSyncMs <= 0) {
        return;
    }
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", i_Fd);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length > 0 && std::string_view(target, static_cast<std::size_t>(length)).find("store.sqlite3") != std::string_view::npos) {
        ::usleep(static_cast<useconds_t>(g_SlowStoreSyncMs) * 1000);
    }
}

} // namespace

// SQLite syncs through these; defining them here puts the delay in front of the C library's.
extern "C" int fdatasync(int i_Fd)
{
    slowStoreSync(i_Fd);
    static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
    return real(i_Fd);
}

extern "C" int fsync(int i_Fd)
{
    slowStoreSync(i_Fd);
    static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(i_Fd);
}

namespace {

struct Progress {
    int level = 0; // zero-based, as kept
    int coins = 0;
    int bomb = 0;
    int hammer = 0;
    int shuffle = 0;

    friend bool operator==(const Progress&, const Progress&) = default;
    std::string Text() const
    {
        return "level " + std::to_string(level) + ", coins " + std::to_string(coins) + ", uses " + std::to_string(bomb) + "/" +
               std::to_string(hammer) + "/" + std::to_string(shuffle);
    }
};

// The store's economy does not add up: why, or nothing when it does.
std::optional<std::string> ledgerProblem(const engine::KeyValueStore& i_Store, const GameData& i_Data, const ScreenData& i_Screens,
                                         int& o_Packs)
{
    const int coins = i_Store.GetInt(i_Data.coins.saveKey, i_Data.coins.start) + i_Store.GetInt(i_Screens.pendingRewardSaveKey, 0);
    int expected = i_Data.coins.start + i_Store.GetInt(i_Screens.coinsEarnedSaveKey, 0);
    o_Packs = 0;
    const std::tuple<const GameData::Boost*, const std::string*, const char*> boosts[] = {
        {&i_Data.bomb, &i_Screens.bombPacksSaveKey, "bomb"},
        {&i_Data.hammer, &i_Screens.hammerPacksSaveKey, "hammer"},
        {&i_Data.shuffle, &i_Screens.shufflePacksSaveKey, "shuffle"}};
    for (const auto& [boost, key, name] : boosts) {
        const int packs = i_Store.GetInt(*key, 0);
        o_Packs += packs;
        expected -= packs * boost->price;
        const int uses = i_Store.GetInt(boost->uses.saveKey, boost->uses.start);
        if (uses < 0 || uses > boost->uses.start + packs * boost->packSize) {
            return std::string(name) + " has " + std::to_string(uses) + " uses after " + std::to_string(packs) + " packs bought";
        }
    }
    if (coins != expected) {
        return "coins and pending reward " + std::to_string(coins) + ", the ledger says " + std::to_string(expected);
    }
    return std::nullopt;
}

// What the store holds (authored start values where it holds nothing); a
// reward whose coins had not all landed counts as coins, as the restart
// credits it. A store whose economy does not add up throws.
Progress stored(const fs::path& i_Store, const GameData& i_Data, const ScreenData& i_Screens, int& o_Packs)
{
    engine::KeyValueStore store(i_Store);
    if (store.GetOpenProblem()) {
        throw std::runtime_error("the store does not open cleanly: " + *store.GetOpenProblem());
    }
    if (const auto problem = ledgerProblem(store, i_Data, i_Screens, o_Packs)) {
        throw std::runtime_error("the store's coins and purchases do not agree: " + *problem);
    }
    return {store.GetInt(i_Data.levelSaveKey, 0),
            store.GetInt(i_Data.coins.saveKey, i_Data.coins.start) + store.GetInt(i_Screens.pendingRewardSaveKey, 0),
            store.GetInt(i_Data.bomb.uses.saveKey, i_Data.bomb.uses.start),
            store.GetInt(i_Data.hammer.uses.saveKey, i_Data.hammer.uses.start),
            store.GetInt(i_Data.shuffle.uses.saveKey, i_Data.shuffle.uses.start)};
}

std::int64_t argument(const engine::AnalyticsReport& i_Report, const char* i_Name)
{
    for (const auto& each : i_Report.arguments) {
        if (each.name == i_Name) {
            return std::get<std::int64_t>(each.value);
        }
    }
    return -1;
}

// The game as brindle-link --headless --autoplay plays it; tells the parent
// what it started with after its first frame, then plays until killed.
[[noreturn]] void play(const fs::path& i_Store, std::uint32_t i_Seed, int i_Pipe)
{
    engine::EngineSettings settings;
    settings.storePath = i_Store;
    settings.randomSeed = i_Seed;
    engine::Engine game(settings);
    BrindleLink::Content::GameScene scene = BrindleLink::Content::BuildGame(game);
    BrindleLink::Content::Autoplayer player(scene);
    engine::HeadlessPlatform platform;
    platform.SetTouchScript(player.AsTouchScript());
    // As brindle-link runs headless: vibrations are only recorded.
    game.GetSystem<engine::HapticsSystem>().SetBackend(std::make_unique<engine::RecordingHapticBackend>());
    engine::RunOptions once;
    once.maxFrames = 1;
    engine::Run(game, platform, once);
    const Progress started{scene.shared->selectedLevel.GetValue(), scene.shared->coins.RemainingAmount.GetValue(),
                           scene.powers->bomb.RemainingUses.GetValue(), scene.powers->hammer.RemainingUses.GetValue(),
                           scene.powers->shuffle.RemainingUses.GetValue()};
    const std::string line = std::to_string(started.level) + " " + std::to_string(started.coins) + " " +
                             std::to_string(started.bomb) + " " + std::to_string(started.hammer) + " " +
                             std::to_string(started.shuffle) + "\n";
    if (::write(i_Pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        ::_exit(3);
    }
    ::close(i_Pipe);
    engine::Run(game, platform);
    ::_exit(0);
}

// The child's first line, or nothing when it did not come within ten seconds.
std::optional<Progress> startedWith(int i_Pipe)
{
    std::string text;
    pollfd wait{i_Pipe, POLLIN, 0};
    char buffer[128];
    while (text.find('\n') == std::string::npos && ::poll(&wait, 1, 10000) > 0) {
        const ssize_t n = ::read(i_Pipe, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    Progress read;
    std::istringstream in(text);
    if (!(in >> read.level >> read.coins >> read.bomb >> read.hammer >> read.shuffle)) {
        return std::nullopt;
    }
    return read;
}

struct Settings {
    int seeds = 3;
    int kills = 40;
    int slowStoreSyncMs = 0;
    double seconds = 120.0;
};

Settings parse(int argc, char** argv)
{
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const double value = std::atof(argv[i + 1]);
        if (name == "--seeds") {
            settings.seeds = static_cast<int>(value);
        } else if (name == "--kills") {
            settings.kills = static_cast<int>(value);
        } else if (name == "--slow-store-sync-ms") {
            settings.slowStoreSyncMs = static_cast<int>(value);
        } else if (name == "--seconds") {
            settings.seconds = value;
        } else {
            throw std::runtime_error("unknown option " + name);
        }
    }
    return settings;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Settings settings = parse(argc, argv);
        g_SlowStoreSyncMs = settings.slowStoreSyncMs;
        const GameData data = GameData::Load(GameData::DefaultFolder());
        const ScreenData screens = ScreenData::Load(GameData::DefaultFolder(), data);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(settings.seconds);
        int kills = 0;
        int wins = 0;
        int purchases = 0;
        for (int seed = 1; seed <= settings.seeds; ++seed) {
            const fs::path folder = fs::temp_directory_path() / ("brindle-crash-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
            fs::remove_all(folder);
            const fs::path store = folder / "store.sqlite3";
            const fs::path log = engine::AnalyticsService::LogPathFor(store);
            std::mt19937 random(static_cast<std::uint32_t>(seed));
            int packs = 0;
            Progress before = stored(store, data, screens, packs);
            std::size_t reportsBefore = 0;
            for (int k = 0; k < settings.kills && std::chrono::steady_clock::now() < deadline; ++k) {
                int pipe[2];
                if (::pipe(pipe) != 0) {
                    throw std::runtime_error("no pipe");
                }
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(pipe[0]);
                    play(store, static_cast<std::uint32_t>(seed * 1000 + k), pipe[1]);
                }
                ::close(pipe[1]);
                const std::optional<Progress> started = startedWith(pipe[0]);
                ::close(pipe[0]);
                const std::string where = "seed " + std::to_string(seed) + ", run " + std::to_string(k + 1) + ": ";
                if (!started || !(*started == before)) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, nullptr, 0);
                    std::cerr << where << "the restart began with " << (started ? started->Text() : "nothing") << ", the store held "
                              << before.Text() << "\n";
                    return 1;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 700)(random)));
                ::kill(child, SIGKILL);
                int status = 0;
                ::waitpid(child, &status, 0);
                if (!WIFSIGNALED(status)) {
                    std::cerr << where << "the game ended by itself (status " << status << ")\n";
                    return 1;
                }
                ++kills;

                const Progress after = stored(store, data, screens, packs);
                const auto reports = engine::AnalyticsService::ReadReports(log);
                if (after.level < before.level || reports.size() < reportsBefore) {
                    std::cerr << where << "went back: " << before.Text() << " -> " << after.Text() << ", reports " << reportsBefore
                              << " -> " << reports.size() << "\n";
                    return 1;
                }
                for (std::size_t r = reportsBefore; r < reports.size(); ++r) {
                    // A reported win (status 2) of level n (one-based) must be kept as reached level n.
                    if (reports[r].name == "level_end" && argument(reports[r], "status") == 2) {
                        ++wins;
                        if (argument(reports[r], "level") > after.level) {
                            std::cerr << where << "the log reports level " << argument(reports[r], "level")
                                      << " won, the store holds " << after.Text() << "\n";
                            return 1;
                        }
                    }
                }
                before = after;
                reportsBefore = reports.size();
            }
            purchases += packs;
            fs::remove_all(folder);
        }
        if (purchases == 0) {
            std::cerr << "crash test: no boost pack was bought; the purchases went unchecked\n";
            return 1;
        }
        std::cout << "crash test: " << kills << " kills, " << wins << " reported wins and " << purchases
                  << " purchases checked against the store"
                  << (settings.slowStoreSyncMs > 0 ? ", store syncs slowed by " + std::to_string(settings.slowStoreSyncMs) + " ms" : "")
                  << "; every restart began where the store said\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "crash test: " << error.what() << "\n";
        return 1;
    }
}
