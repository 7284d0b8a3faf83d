/*
 * Checks that an orthographic camera converts pixels to world positions and back, and that the
 * main camera is found only while it is enabled. Screen size, camera position and orthographic
 * size are set first, since the expected points depend on all three.
 */
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class CameraTest : public testsupport::EngineTest {};

TEST_F(CameraTest, ScreenAndWorldConvertBothWays)
{
    Engine().GetScreen().SetSize(1000, 2000);
    auto& camera = Scene().CreateObject("camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({1, 2, -10});
    camera.SetOrthographicSize(5.0f); // 10 units high, 5 wide

    EXPECT_EQ(engine::Camera::GetMain(Scene()), &camera);
    // 10 units over 2000 pixels make 0.005 units per pixel. Pixel (0, 0) is 500 * 0.005 = 2.5 left
    // of the camera and 5 below it, so from (1, 2) it lands on (-1.5, -3).
    const struct {
        engine::Vector3 screen;
        engine::Vector3 world;
    } cases[] = {
        {{500, 1000, 10}, {1, 2, 0}},     // centre, depth 10 reaches z = 0
        {{0, 0, 10}, {-1.5f, -3, 0}},     // bottom-left
        {{1000, 2000, 10}, {3.5f, 7, 0}}, // top-right
    };
    for (const auto& c : cases) {
        const engine::Vector3 world = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
        const engine::Vector3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    camera.SetEnabled(false);
    EXPECT_EQ(engine::Camera::GetMain(Scene()), nullptr);
}

} // namespace
