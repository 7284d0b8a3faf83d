#include "bench/support/AllocationCounter.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/Screens/ScreenFlow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// A camera this far out gives the play area room for a serpentine of about
// 17,000 units: 10,000 balls and their gaps fill two thirds of it.
constexpr float kOrthographicSize = 200.0f;

// A serpentine over the play area of kOrthographicSize (its rows 2.5 apart,
// knots 2.5 apart along them), written as a designer writes a track file.
std::string serpentineTrack()
{
    // The play area of the reference screen (see GameData::TrackArea), kept
    // well inside for the track's width and the turns' swing.
    const float halfWidth = 0.9f * kOrthographicSize * 1080.0f / 2340.0f;
    const float bottom = 0.9f * -0.6256f * kOrthographicSize;
    const float top = 0.9f * 0.6923f * kOrthographicSize;
    constexpr float kStep = 2.5f;
    std::ostringstream out;
    out << "{\"spline\": {\"knots\": [";
    bool first = true;
    const auto knot = [&](float i_X, float i_Y) {
        out << (first ? "" : ",") << "{\"position\": [" << i_X << ", " << i_Y << "]}";
        first = false;
    };
    bool rightwards = true;
    for (float y = bottom; y + kStep <= top; y += kStep) {
        for (float x = -halfWidth; x <= halfWidth; x += kStep) {
            knot(rightwards ? x : -x, y);
        }
        // The turn up to the next row, half a step out.
        knot((rightwards ? 1.0f : -1.0f) * (halfWidth + 0.5f * kStep), y + 0.5f * kStep);
        rightwards = !rightwards;
    }
    out << "]}, \"bridges\": []}";
    return out.str();
}

// The authored data with the camera far out and one level on the long
// serpentine, written into a fresh folder.
fs::path longTrackData()
{
    const fs::path folder = fs::temp_directory_path() / "brindle-bench-long-track";
    fs::remove_all(folder);
    fs::copy(BrindleLink::Content::GameData::DefaultFolder(), folder, fs::copy_options::recursive);
    const auto rewrite = [&](const fs::path& i_File, const std::string& i_Text) { std::ofstream(folder / i_File) << i_Text; };

    std::stringstream game;
    game << std::ifstream(folder / "game.json").rdbuf();
    rewrite("game.json", std::regex_replace(game.str(), std::regex(R"("orthographicSize"\s*:\s*[0-9.]+)"),
                                            "\"orthographicSize\": " + std::to_string(kOrthographicSize)));
    // One level, so one reward.
    std::stringstream screens;
    screens << std::ifstream(folder / "screens.json").rdbuf();
    rewrite("screens.json", std::regex_replace(screens.str(), std::regex(R"("rewards"\s*:\s*\[[^\]]*\])"), "\"rewards\": [20]"));
    rewrite("tracks/long-serpentine.json", serpentineTrack());
    // Spawning is driven by the benchmark; the interval only has to be long.
    rewrite("levels.json", R"({"afterLast": "loop", "shuffleSeed": 1, "levels": [
        {"track": "long-serpentine", "types": ["Ruby", "Amber", "Jade"], "weights": {"Ruby": 1.0, "Amber": 1.0, "Jade": 1.0},
         "forwardSpeed": 0.8, "reverseSpeed": 6.0, "gap": 0.1, "spawnInterval": 1000.0, "goals": "goals/three-types.json"}]})");
    return folder;
}

engine::EngineSettings freshStore()
{
    engine::EngineSettings settings;
    settings.storePath = fs::temp_directory_path() / "brindle-bench-long-track.sqlite3";
    fs::remove(settings.storePath);
    return settings;
}

// One logic frame (no rendering) of the game scene with state.range(0)
// balls on a long track, built from authored-style data: the chain is
// spawned by the level's own spawner, rolled out along the track in one
// step, then crawls so every measured frame has the same chain. Reports the
// heap allocations per measured frame.
void BM_LongTrackFrame(benchmark::State& state)
{
    engine::Engine game(freshStore());
    const auto scene = BrindleLink::Content::BuildGame(game, longTrackData());
    // Into the level as a tap on the map does, past its start banner.
    scene.screens.flow->OpenLevel();
    scene.screens.flow->EndBanner();
    game.Step(kFrame);
    auto* spawner = game.GetScene().FindObjectsOfType<QuillfenSDK::SceneObjectCollectionSpawner>().at(0);
    spawner->m_SpawnInterval = 1e9f;
    const auto wanted = static_cast<int>(state.range(0));
    while (scene.shared->trackObjects.GetItemCount() < wanted) {
        spawner->Spawn();
    }
    QuillfenSDK::SplineMoverModule& mover = *scene.shared->trackMover.GetValue();
    // The spawned balls wait behind the start, a spacing apart: one step rolls them all onto the track.
    mover.m_ForwardSpeed->SetValue(static_cast<float>(wanted * mover.GetSpacing() * mover.GetSplineLength() / kFrame));
    game.Step(kFrame);
    mover.m_ForwardSpeed->SetValue(1e-6f);
    for (int i = 0; i < 120; ++i) {
        game.Step(kFrame);
    }
    const std::uint64_t allocationsBefore = benchsupport::AllocationCount();
    for (auto _ : state) {
        game.Step(kFrame);
    }
    // Read before the counters are written: each new counter is a map node.
    const std::uint64_t allocations = benchsupport::AllocationCount() - allocationsBefore;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["balls"] = scene.shared->trackObjects.GetItemCount();
    state.counters["allocations per frame"] = static_cast<double>(allocations) / frames;
    state.counters["per ball"] = benchmark::Counter(frames * wanted, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongTrackFrame)->Arg(1001)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
