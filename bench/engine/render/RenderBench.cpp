/*
 * Measures a whole engine frame that draws sprites and a line to an offscreen target. The scene is
 * built once from a number of balls and a number of line points, both laid along the same spiral,
 * and stays as built while frames are timed. Each frame steps the engine and then reads a pixel
 * back, so the time covers the finished drawing and not just the handing over of commands.
 */
#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

// A chain of balls on a spiral track with the track drawn as a line, rendered
// to the offscreen target: the game's busiest scene.
class ChainScene {
public:
    ChainScene(int i_Balls, int i_LinePoints)
        : m_Engine([] {
              engine::EngineSettings settings;
              settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
              return settings;
          }())
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        m_Engine.GetSystem<engine::RenderSystem>().Attach(
            m_Engine, engine::RenderDevice::CreateOffscreen(kWidth, kHeight), {0, 0, kWidth, kHeight});
        auto& cameraObject = m_Engine.GetScene().CreateObject("camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>();

        const engine::Color palette[][2] = {{{1.0f, 0.5f, 0.5f}, {0.6f, 0.0f, 0.1f}},
                                            {{0.6f, 1.0f, 0.6f}, {0.0f, 0.45f, 0.1f}},
                                            {{0.6f, 0.7f, 1.0f}, {0.05f, 0.1f, 0.6f}},
                                            {{1.0f, 0.95f, 0.5f}, {0.7f, 0.45f, 0.0f}}};
        std::vector<engine::Sprite*> balls;
        for (const auto& colors : palette) {
            balls.push_back(&m_Engine.GetAssets().Create<engine::Sprite>(
                "ball", engine::ProceduralArt::ShadedBall(64, colors[0], colors[1]), 160.0f));
        }
        for (int i = 0; i < i_Balls; ++i) {
            auto& object = m_Engine.GetScene().CreateObject("ball");
            // Dividing by the count stops short of the spiral's end: with 200 balls the last lies
            // at 199 / 200 = 0.995. With no balls the loop is skipped and nothing is divided.
            object.GetTransform().SetPosition(spiral(static_cast<float>(i) / static_cast<float>(i_Balls)));
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            // Neighbours take different sprites, in the order 0, 1, 2, 3, 0, so the chain keeps
            // switching between the four images.
            renderer.SetSprite(balls[static_cast<std::size_t>(i) % balls.size()]);
            renderer.SetSortingOrder(1);
        }
        if (i_LinePoints > 0) {
            auto& line = m_Engine.GetScene().CreateObject("track").AddComponent<engine::LineRenderer>();
            line.SetPositionCount(i_LinePoints);
            for (int i = 0; i < i_LinePoints; ++i) {
                // Dividing by one less than the count puts the last point exactly at 1. This needs
                // at least two points; 0 means no line at all.
                line.SetPosition(i, spiral(static_cast<float>(i) / static_cast<float>(i_LinePoints - 1)));
            }
            line.SetWidth(0.45f);
            line.SetStartColor({0.3f, 0.3f, 0.4f, 1.0f});
            line.SetEndColor({0.15f, 0.15f, 0.2f, 1.0f});
        }
    }

    // One frame, waited for until the pixels are there (reading one back).
    void Frame()
    {
        m_Engine.Step(1.0f / 60.0f);
        auto& system = m_Engine.GetSystem<engine::RenderSystem>();
        benchmark::DoNotOptimize(system.GetDevice()->ReadPixels({0, 0, 1, 1}));
    }
    int DrawCalls() { return m_Engine.GetSystem<engine::RenderSystem>().GetLastDrawCalls(); }

private:
    static engine::Vector3 spiral(float i_T)
    {
        // Two and a half turns inwards while the radius shrinks from 2.2 to 0.55, with the height
        // stretched by 1.6. At 0 the point is (2.2, 0), at 0.5 it is (0, 2.2) and at 1 it is
        // (-0.55, 0).
        const float angle = 5.0f * engine::kPi * i_T;
        const float radius = 2.2f * (1.0f - 0.75f * i_T);
        return {radius * std::cos(angle), 1.6f * radius * std::sin(angle), 0.0f};
    }

    engine::Engine m_Engine;
};

void BM_RenderChain(benchmark::State& state)
{
    ChainScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        scene.Frame();
    }
    // The figure is that of the last frame, so it has to be read after the loop.
    state.counters["drawCalls"] = scene.DrawCalls();
    state.SetItemsProcessed(state.iterations() * (state.range(0) + state.range(1)));
}
// Pairs of balls and line points. {0, 0} gives the cost of an empty frame, to be subtracted from
// the others.
BENCHMARK(BM_RenderChain)
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({0, 200})
    ->Args({200, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
