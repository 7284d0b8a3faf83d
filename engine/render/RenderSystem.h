#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/StaticLayer.h"
#include "engine/runtime/System.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class Renderer;
class Scene;
class ScreenDrawable;

// Draws the engine's scene once a frame (render phase) into the game area of
// a render device: every enabled renderer, lower sorting orders first, with
// the main camera; then, on top and in screen space, the enabled screen
// drawables of negative sorting order, the scene's screen layers (the user
// interface, see ScreenLayer) and the other screen drawables; drawables in
// sorting order, equal ones in hierarchy order. Without a device (a plain
// headless run) it draws nothing.
class RenderSystem final : public System {
public:
    explicit RenderSystem(Engine& io_Engine);

    // Draws from now on into i_Area of the device's output (top-left origin);
    // the engine's screen takes the area's size, so cameras and touches agree
    // with what is drawn.
    void Attach(Engine& io_Engine, std::shared_ptr<RenderDevice> i_Device, const SDL_Rect& i_Area);
    void Detach();
    RenderDevice* GetDevice() const { return m_Device.get(); }
    const SDL_Rect& GetArea() const { return m_Area; }

    // The renderers in the order they will be drawn.
    std::vector<Renderer*> GetDrawOrder() const;
    std::size_t GetRendererCount() const;
    // The screen drawables in the order they will be drawn.
    std::vector<ScreenDrawable*> GetScreenDrawOrder() const;

    // Keeps the game area's pixels of the next rendered frame.
    void RequestCapture() { m_CaptureRequested = true; }
    // The captured frame, once (empty before one was rendered).
    std::optional<Image> TakeCapture();

    // Geometry calls of the last frame.
    int GetLastDrawCalls() const { return m_LastDrawCalls; }

    void Render(Engine& io_Engine) override;

private:
    Scene& m_Scene;
    std::shared_ptr<RenderDevice> m_Device;
    SDL_Rect m_Area{0, 0, 1, 1};
    std::vector<const Renderer*> m_StillList;
    RenderBatch m_Batch;
    StaticLayer m_StaticLayer;
    bool m_CaptureRequested = false;
    std::optional<Image> m_Capture;
    int m_LastDrawCalls = 0;
};

} // namespace engine
