#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <string>

namespace testsupport {

// A running engine that draws real frames of SDL's renderer into an
// offscreen target of the given size, seen by a main camera at z = -10.
class OffscreenEngineTest : public EngineTest {
protected:
    static constexpr engine::Color kBackground{0.1f, 0.1f, 0.2f, 1.0f};
    static constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

    OffscreenEngineTest(int i_Width, int i_Height) : m_Height(i_Height)
    {
        Engine().GetSystem<engine::RenderSystem>().Attach(Engine(), engine::RenderDevice::CreateOffscreen(i_Width, i_Height),
                                                          {0, 0, i_Width, i_Height});
        auto& cameraObject = Scene().CreateObject("camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        m_Camera = &cameraObject.AddComponent<engine::Camera>();
        m_Camera->SetBackgroundColor(kBackground);
    }

    // Steps one frame and reads it back.
    engine::Image renderFrame()
    {
        auto& system = Engine().GetSystem<engine::RenderSystem>();
        system.RequestCapture();
        StepSeconds(1.0f / 60.0f);
        auto frame = system.TakeCapture();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : engine::Image(1, 1);
    }

    // A new object at i_Position showing the sprite.
    engine::SpriteRenderer& spriteAt(engine::Sprite& i_Sprite, const engine::Vector3& i_Position,
                                     const engine::Color& i_Color, int i_Order = 0)
    {
        auto& object = Scene().CreateObject(i_Sprite.GetName());
        object.GetTransform().SetPosition(i_Position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(&i_Sprite);
        renderer.SetColor(i_Color);
        renderer.SetSortingOrder(i_Order);
        return renderer;
    }

    // The pixel under a screen point (screen rows count from the bottom, image rows from the top).
    const engine::Image::Pixel& pixelAt(const engine::Image& i_Frame, engine::Vector2 i_Screen) const
    {
        return i_Frame.GetPixel(static_cast<int>(i_Screen.x), m_Height - 1 - static_cast<int>(i_Screen.y));
    }

    // Renderers interpolate colours a little differently, so pixels match within a tolerance.
    static bool near(const engine::Image::Pixel& i_Actual, const engine::Color& i_Expected)
    {
        const engine::Image::Pixel expected = engine::Image::ToPixel(i_Expected);
        const int tolerance = 10;
        return std::abs(i_Actual.r - expected.r) <= tolerance && std::abs(i_Actual.g - expected.g) <= tolerance &&
               std::abs(i_Actual.b - expected.b) <= tolerance;
    }

    static std::string describe(const engine::Image::Pixel& i_Pixel)
    {
        return std::to_string(i_Pixel.r) + "," + std::to_string(i_Pixel.g) + "," + std::to_string(i_Pixel.b);
    }

    engine::Camera* m_Camera = nullptr;

private:
    int m_Height;
};

} // namespace testsupport
