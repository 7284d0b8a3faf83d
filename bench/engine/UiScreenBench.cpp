/*
 * Measures what one frame of a busy user interface costs, once with no render device and once
 * drawing to an offscreen target. The screen is built a single time, along with the engine that
 * holds its scene, and each measured frame rewrites the label texts and then steps the engine.
 * Both benchmarks go through one runner, which plays the screen for a while before timing starts,
 * so that the reported allocations per frame describe steady running and not the first growth of
 * buffers.
 */
#include "bench/support/AllocationCounter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layout/GridLayoutGroup.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UserInterface.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

// A screen of 200 elements on a scaled canvas: a masked column of 25 rows,
// each a sliced panel with a grid of 5 icons, a title and a number label
// (50 labels, whose numbers change every frame).
class UiScreen {
public:
    explicit UiScreen(bool i_Draw)
        : m_Engine([] {
              // The settings are made inside the initialiser because the engine needs them at
              // construction, before the constructor's body runs.
              engine::EngineSettings settings;
              settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-ui-store.sqlite3";
              return settings;
          }())
    {
        // The last argument 0 keeps a driver already named in the environment. The variable is set
        // ahead of the render device created below.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Without drawing no device is attached, so the same Frame then measures the step without
        // output to a target.
        if (i_Draw) {
            m_Engine.GetSystem<engine::RenderSystem>().Attach(m_Engine, engine::RenderDevice::CreateOffscreen(kWidth, kHeight),
                                                              {0, 0, kWidth, kHeight});
        }
        engine::Scene& scene = m_Engine.GetScene();
        auto& panelArt = m_Engine.GetAssets().Create<engine::Sprite>(
            "panel", engine::ProceduralArt::RoundedPanel(96, 96, 30, {0.3f, 0.2f, 0.6f, 1}, {0.2f, 0.1f, 0.4f, 1}, {1, 1, 1, 0.4f}, 3));
        // A border of 34 on each side of art 96 wide leaves 96 - 68 = 28 for the middle, the part
        // that slicing stretches while the corners keep their shape.
        panelArt.SetBorder(engine::Vector4(34.0f));
        auto& iconArt = m_Engine.GetAssets().Create<engine::Sprite>("icon", engine::ProceduralArt::Circle(48, engine::Color::White()));

        scene.Build("canvas", [&](engine::SceneObject& i_Root) {
            i_Root.AddComponent<engine::RectTransform>();
            i_Root.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;
            auto& view = scene.CreateObject("view", &i_Root);
            view.AddComponent<engine::RectTransform>().Stretch();
            view.AddComponent<engine::RectMask>();
            auto& column = view.AddComponent<engine::VerticalLayoutGroup>();
            column.spacing = 8.0f;
            column.controlChildWidth = true;
            column.childForceExpandWidth = true;
            for (int row = 0; row < 25; ++row) {
                auto& panel = scene.CreateObject("row", &view);
                panel.AddComponent<engine::RectTransform>().sizeDelta = {1000.0f, 84.0f};
                auto& image = panel.AddComponent<engine::UIImage>();
                image.SetSprite(&panelArt);
                image.SetType(engine::UIImage::eType::Sliced);
                auto& icons = scene.CreateObject("icons", &panel);
                auto& iconsRect = icons.AddComponent<engine::RectTransform>();
                iconsRect.anchorMin = iconsRect.anchorMax = {0.0f, 0.5f};
                iconsRect.pivot = {0.0f, 0.5f};
                // Five cells of 64 with four gaps of 8 take 352, so they fit side by side in this
                // width of 380; a sixth would need 424.
                iconsRect.sizeDelta = {380.0f, 70.0f};
                auto& grid = icons.AddComponent<engine::GridLayoutGroup>();
                grid.cellSize = {64.0f, 64.0f};
                grid.spacing = {8.0f, 8.0f};
                for (int i = 0; i < 5; ++i) {
                    auto& icon = scene.CreateObject("icon", &icons);
                    icon.AddComponent<engine::RectTransform>();
                    icon.AddComponent<engine::UIImage>().SetSprite(&iconArt);
                }
                for (int side = 0; side < 2; ++side) {
                    auto& text = scene.CreateObject("text", &panel);
                    auto& rect = text.AddComponent<engine::RectTransform>();
                    rect.anchorMin = rect.anchorMax = {side == 0 ? 0.55f : 0.85f, 0.5f};
                    rect.sizeDelta = {260.0f, 70.0f};
                    auto& label = text.AddComponent<engine::TextLabel>();
                    label.SetFontSize(40);
                    label.SetText(side == 0 ? "Level" : "0");
                    // Title and number both go into the list, so the first Frame replaces "Level"
                    // with a number too. Two labels in each of 25 rows make the 50 texts that
                    // change.
                    m_Labels.push_back(&label);
                }
            }
        });
    }

    // One frame in which every label's number changes (cycling through 100 values).
    void Frame()
    {
        ++m_Frame;
        for (std::size_t i = 0; i < m_Labels.size(); ++i) {
            // Neighbouring labels are one apart and wrap at 100: on frame 1 label 0 shows 1 and
            // label 49 shows 50; on frame 99 label 0 shows 99 and label 1 shows 0.
            const int value = static_cast<int>((m_Frame + i) % 100);
            m_Number.clear();
            m_Number.append(std::to_string(value));
            m_Labels[i]->SetText(std::string_view(m_Number));
        }
        m_Engine.Step(1.0f / 60.0f);
    }

    // Calls Refresh for the list it counts, so the runner asks for it after the timed loop.
    std::size_t ElementCount() { return m_Engine.GetScene().GetService<engine::UserInterface>().Refresh().size(); }

private:
    engine::Engine m_Engine;
    // Not owned: the labels are components of the scene inside m_Engine, which is declared first
    // and so outlives this list.
    std::vector<engine::TextLabel*> m_Labels;
    std::string m_Number;
    std::size_t m_Frame = 0;
};

void runScreen(benchmark::State& io_State, bool i_Draw)
{
    UiScreen screen(i_Draw);
    // Warm: every number rendered once, every list grown.
    for (int i = 0; i < 120; ++i) {
        // 120 frames exceed the cycle of 100, so each label has already shown all the values from
        // 0 to 99 when counting begins.
        screen.Frame();
    }
    const std::uint64_t before = benchsupport::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : io_State) {
        screen.Frame();
        ++frames;
    }
    // The right side is evaluated before the counter's entry is created, so an allocation for that
    // entry is not counted.
    io_State.counters["allocs/frame"] = static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(frames);
    io_State.counters["elements"] = static_cast<double>(screen.ElementCount());
}

void BM_UiScreenLayout(benchmark::State& io_State) { runScreen(io_State, false); }
void BM_UiScreenLayoutAndDraw(benchmark::State& io_State) { runScreen(io_State, true); }

BENCHMARK(BM_UiScreenLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiScreenLayoutAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
