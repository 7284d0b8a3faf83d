#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/LifecycleProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Journal;
using testsupport::LifecycleTest;

Journal lifeOf(const std::string& i_Tag, int i_Frames)
{
    Journal life{i_Tag + ":create", i_Tag + ":enable", i_Tag + ":start"};
    for (int i = 0; i < i_Frames; ++i) {
        life.push_back(i_Tag + ":step");
        life.push_back(i_Tag + ":late");
    }
    life.push_back(i_Tag + ":disable");
    life.push_back(i_Tag + ":destroy");
    return life;
}

// A hook that throws, every time it runs, changes nothing in the lifecycle of
// its component or of the others: it is reported once, with the object's
// path, and the component is not disabled for it.
TEST_F(LifecycleTest, HookThatThrowsIsReportedOnceAndTheLifecycleGoesOn)
{
    const std::vector<std::pair<std::string, std::string>> hooks = {
        {"create", "OnCreate"}, {"enable", "OnEnable"},   {"start", "OnStart"},    {"step", "OnStep"},
        {"late", "OnLateStep"}, {"disable", "OnDisable"}, {"destroy", "OnDestroy"},
    };
    for (const auto& [hook, hookName] : hooks) {
        SCOPED_TRACE(hook);
        journal.clear();
        engine::SceneObject& root = Scene().CreateObject("Root");
        engine::SceneObject& track = Scene().CreateObject("Track", &root);
        Scene().Build("Ball 12", [this, hook = hook](engine::SceneObject& o) {
            addProbe(o, "failing").action = [hook](const std::string& i_Hook) {
                if (i_Hook == hook) {
                    throw engine::MissingReferenceError("access through an unset reference");
                }
            };
            addProbe(o, "neighbour");
        }, &track);
        for (int frame = 0; frame < 3; ++frame) {
            StepSeconds(0.016f);
        }
        Scene().Destroy(root);
        StepSeconds(0.016f);

        EXPECT_EQ(entriesOf("failing"), lifeOf("failing", 4));
        EXPECT_EQ(entriesOf("neighbour"), lifeOf("neighbour", 4));
        EXPECT_EQ(Scene().GetObjectCount(), 0u);
        EXPECT_EQ(TakeFaults(), std::vector<std::string>{"'Root/Track/Ball 12' (testsupport::Probe) " + hookName +
                                                         ": access through an unset reference"});
    }
}

// A routine that throws ends and is reported; the other routines, the
// component's steps and the rest of the frame go on.
TEST_F(LifecycleTest, RoutineThatThrowsEndsAndTheRestGoesOn)
{
    class Runner final : public engine::Component {
    public:
        int ticks = 0;
        engine::Routine Failing()
        {
            co_await engine::WaitForNextFrame{};
            throw std::runtime_error("routine failed");
        }
        engine::Routine Counting()
        {
            for (;;) {
                co_await engine::WaitForNextFrame{};
                ++ticks;
            }
        }
    };
    auto& runner = Scene().CreateObject("runner").AddComponent<Runner>();
    runner.StartRoutine(runner.Failing());
    runner.StartRoutine(runner.Counting());
    engine::SceneObject& doomed = Scene().CreateObject("doomed");
    engine::Ref<engine::SceneObject> doomedRef(doomed);
    Scene().Destroy(doomed);
    for (int frame = 0; frame < 3; ++frame) {
        StepSeconds(0.016f);
    }
    EXPECT_EQ(runner.ticks, 3);
    EXPECT_TRUE(runner.IsActiveAndEnabled());
    EXPECT_FALSE(doomedRef.IsSet()) << "the frame's destroys ran";
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].starts_with("'runner' (")) << faults[0];
    EXPECT_TRUE(faults[0].ends_with(") routine: routine failed")) << faults[0];
}

// A tween callback that throws is reported by the frame loop, which goes on;
// the tween is not left marked as inside its own update, so a kill right
// after takes effect at once.
TEST_F(LifecycleTest, TweenCallbackThatThrowsLeavesTheTweenKillable)
{
    float value = 0.0f;
    bool fail = true;
    auto tween = engine::tween::FloatTo([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
                     .SetEase(engine::Ease::Linear)
                     .OnUpdate([&fail] {
                         if (std::exchange(fail, false)) {
                             throw std::runtime_error("update failed");
                         }
                     });
    engine::SceneObject& doomed = Scene().CreateObject("doomed");
    engine::Ref<engine::SceneObject> doomedRef(doomed);
    Scene().Destroy(doomed);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(doomedRef.IsSet()) << "the frame went on to its destroys";
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("TweenSystem Advance: update failed"), std::string::npos) << faults[0];

    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f) << "killed, not stepped once more";
}

} // namespace
