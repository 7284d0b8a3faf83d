#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <functional>

namespace testsupport {

// Renders the scene into an offscreen target of the headless screen's size
// and reads frames back.
struct Offscreen {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 1170;

    static void Attach(engine::Engine& io_Engine)
    {
        io_Engine.GetSystem<engine::RenderSystem>().Attach(io_Engine, engine::RenderDevice::CreateOffscreen(kWidth, kHeight),
                                                           {0, 0, kWidth, kHeight});
    }
    // The frame that i_RunFrame (one frame) draws.
    static engine::Image Capture(engine::Engine& io_Engine, const std::function<void()>& i_RunFrame)
    {
        auto& renderer = io_Engine.GetSystem<engine::RenderSystem>();
        renderer.RequestCapture();
        i_RunFrame();
        return renderer.TakeCapture().value_or(engine::Image(1, 1));
    }
    // The captured pixel at a screen point (rows of the image run downwards).
    static engine::Color PixelAt(const engine::Image& i_Frame, engine::Vector2 i_Screen)
    {
        const int x = std::clamp(static_cast<int>(i_Screen.x), 0, i_Frame.GetWidth() - 1);
        const int y = std::clamp(i_Frame.GetHeight() - 1 - static_cast<int>(i_Screen.y), 0, i_Frame.GetHeight() - 1);
        return engine::Image::ToColor(i_Frame.GetPixel(x, y));
    }
};

} // namespace testsupport
