/*
 * Checks that tweens on rectangles and canvas groups follow their ease, stop exactly at the target
 * and end when the target is destroyed. Both tests start one-second tweens and drive them with
 * fixed steps, so each value can be worked out by hand.
 */
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using engine::Ease;
namespace tween = engine::tween;

class UITweensTest : public testsupport::EngineTest {};

TEST_F(UITweensTest, RectanglesAndGroupsReachTheirTargetsThroughTheEase)
{
    auto& rect = Scene().CreateObject("rect").AddComponent<engine::RectTransform>();
    auto& group = Scene().CreateObject("group").AddComponent<engine::CanvasGroup>();
    tween::MoveAnchoredPosition(rect, {10, 20}, 1.0f).SetEase(Ease::InQuad);
    tween::ResizeDelta(rect, {200, 50}, 1.0f).SetEase(Ease::Linear);
    tween::FadeAlpha(group, 0.0f, 1.0f).SetEase(Ease::Linear);

    // After 0.5 of 1 second InQuad gives 0.5 x 0.5 = 0.25, so x is 2.5 of 10. The linear ones are
    // halfway: 150 between a starting width of 100 and 200, and alpha 0.5 between 1 and 0.
    StepSeconds(0.25f);
    StepSeconds(0.25f);
    EXPECT_NEAR(rect.anchoredPosition.x, 2.5f, 1e-4f);
    EXPECT_NEAR(rect.sizeDelta.x, 150.0f, 1e-3f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    EXPECT_TRUE(tween::IsTweening(rect));
    EXPECT_TRUE(tween::IsTweening(group));

    // This goes past the end, to 1.1 seconds: the values must stop at the targets and not run on.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 20.0f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(tween::IsTweening(rect));
}

// The tweens write through pointers to their targets: a destroyed target
// must end them, not be written to (the sanitizer run guards the write).
TEST_F(UITweensTest, ADestroyedTargetIsNoLongerWritten)
{
    const std::size_t before = Scene().GetObjectCount();
    auto& object = Scene().CreateObject("panel");
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    tween::MoveAnchoredPosition(rect, {10, 20}, 1.0f);
    tween::FadeAlpha(group, 0.0f, 1.0f);
    StepSeconds(0.25f);

    // Destroyed at 0.25 seconds. The two steps that follow reach 0.75, so both tweens would still
    // have been writing in each of them.
    Scene().Destroy(object);
    StepSeconds(0.25f);
    StepSeconds(0.25f);
    EXPECT_EQ(Scene().GetObjectCount(), before);
}

} // namespace
