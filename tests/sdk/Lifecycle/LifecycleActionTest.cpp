/*
 * The delayed and lifecycle actions are run on a scene object that starts inactive, and the tests
 * check when and how often their callbacks fire. Components are added and configured first, then
 * SetActive brings them to life and Run advances the engine in fixed frames. Firing is observed
 * either as unscaled times in firedAt or as names in the log, both shared by the whole test. The
 * last test plays an animation clip and counts the events that reach the listener.
 */
#include "sdk/Scripts/Lifecycle/DelayedAction.h"
#include "sdk/Scripts/Lifecycle/OnCreatedAction.h"
#include "sdk/Scripts/Lifecycle/OnDisabledAction.h"
#include "sdk/Scripts/Lifecycle/OnEnabledAction.h"
#include "sdk/Scripts/Lifecycle/OnStartedAction.h"
#include "sdk/Scripts/Other/AnimationEventListener.h"

#include "engine/animation/Animator.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

class LifecycleActions : public testsupport::EngineTest {
protected:
    // Built inactive, so fields can be set before the components come to life.
    engine::SceneObject& holder = [this]() -> engine::SceneObject& {
        auto& object = Scene().CreateObject("actions");
        object.SetActive(false);
        return object;
    }();
    testsupport::CallLog log;
    std::vector<double> firedAt; // unscaled seconds

    // Stores absolute clock readings, so a test that begins later than the start of the clock has
    // to subtract its own starting time.
    void RecordTimes(engine::CallbackList<>& io_List)
    {
        io_List.BindCall(holder, [this] { firedAt.push_back(Engine().GetClock().GetUnscaledTimeAsDouble()); });
    }
    // Steps in 0.05 s frames until i_Seconds of real time have passed.
    void Run(double i_Seconds)
    {
        // Rounded to the nearest count, because a quotient such as 0.45 / 0.05 may land just below
        // 9 and truncation would then lose a frame.
        for (int frames = static_cast<int>(std::lround(i_Seconds / 0.05)); frames > 0; --frames) {
            StepSeconds(0.05f);
        }
    }
};

// After 9 frames (0.45 s) nothing may have fired; two more reach 0.55 s and must bring exactly one
// call. On scaled time, scale 0 would never fire and scale 2 would fire after 0.25 s. The
// tolerance is one 0.05 s frame plus a little rounding, since firing waits for a frame.
TEST_F(LifecycleActions, DelaysRunOnRealTimeWhateverTheTimeScale)
{
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        firedAt.clear();
        auto& action = holder.AddComponent<DelayedAction>();
        holder.SetActive(true);
        RecordTimes(action.m_Action);
        Engine().GetClock().SetTimeScale(scale);
        const double start = Engine().GetClock().GetUnscaledTimeAsDouble();
        action.Act(0.5f);
        Run(0.45);
        EXPECT_TRUE(firedAt.empty());
        Run(0.1);
        ASSERT_EQ(firedAt.size(), 1u);
        EXPECT_NEAR(firedAt[0] - start, 0.5, 0.051);
        // The holder is reused, so the old action is removed and the holder made inactive again
        // before the next scale adds a fresh one.
        Scene().Destroy(action);
        holder.SetActive(false);
        StepSeconds(0.05f);
    }
}

// Cancel at 0.5 s stops the second call, due at 2 s, but the first is no longer tracked and still
// fires at 1 s. Running on to 2.5 s shows that the second really is gone.
TEST_F(LifecycleActions, DelayedActionRemembersOnlyItsLatestCall)
{
    auto& action = holder.AddComponent<DelayedAction>();
    holder.SetActive(true);
    RecordTimes(action.m_Action);
    action.Act(1.0f);
    action.Act(2.0f);
    Run(0.5);
    action.Cancel();
    Run(2.0);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0], 1.0, 0.051);
}

// The 1.5 s spent disabled pass the original due time without a call. Enabling again starts the
// full 1 s delay anew, not the 0.8 s that were left.
TEST_F(LifecycleActions, DisableCancelsAndAutoCallReschedulesOnEnable)
{
    auto& action = holder.AddComponent<DelayedAction>();
    action.m_AutoCall = true;
    action.m_Delay = 1.0f;
    RecordTimes(action.m_Action);
    holder.SetActive(true);
    Run(0.2);
    holder.SetActive(false);
    Run(1.5);
    EXPECT_TRUE(firedAt.empty());
    const double enabledAt = Engine().GetClock().GetUnscaledTimeAsDouble();
    holder.SetActive(true);
    Run(1.1);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0] - enabledAt, 1.0, 0.051);
}

// Created and enabled fire inside SetActive, before any frame, while started waits for the first
// step. Switching off and on repeats disabled and enabled but not started, and destroying the
// active object raises disabled once more.
TEST_F(LifecycleActions, CreatedActsBeforeAnyStartAndStartedActsOnce)
{
    auto& created = holder.AddComponent<OnCreatedAction>();
    auto& started = holder.AddComponent<OnStartedAction>();
    auto& enabled = holder.AddComponent<OnEnabledAction>();
    auto& disabled = holder.AddComponent<OnDisabledAction>();
    log.Record(created.m_Action, "created");
    log.Record(started.m_Action, "started");
    log.Record(enabled.m_Action, "enabled");
    log.Record(disabled.m_Action, "disabled");
    holder.SetActive(true);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"created", "enabled"}));
    StepSeconds(0.05f);
    holder.SetActive(false);
    holder.SetActive(true);
    StepSeconds(0.05f);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"created", "enabled", "started", "disabled", "enabled"}));
    log.Clear();
    Scene().Destroy(holder);
    StepSeconds(0.05f);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"disabled"}));
}

// Switching off and on at 0.2 s drops the pending calls, and enabling does not schedule them
// again. Running to 1.2 s goes well past the 0.5 s delay.
TEST_F(LifecycleActions, ADisableBeforeTheDelayCancelsAMomentActionForGood)
{
    struct Case {
        bool disable;
        // Expected calls per action; two actions are recorded, hence the doubling in the check.
        std::size_t fired;
    };
    for (const Case c : {Case{false, 1u}, Case{true, 0u}}) {
        SCOPED_TRACE(testing::Message() << "disabled midway: " << c.disable);
        firedAt.clear();
        auto& object = Scene().CreateObject("moment");
        object.SetActive(false);
        auto& created = object.AddComponent<OnCreatedAction>();
        auto& started = object.AddComponent<OnStartedAction>();
        for (OneMomentActionBase* action : {static_cast<OneMomentActionBase*>(&created), static_cast<OneMomentActionBase*>(&started)}) {
            action->m_UseDelay = true;
            action->m_Delay = 0.5f;
            RecordTimes(action->m_Action);
        }
        object.SetActive(true);
        Run(0.2);
        if (c.disable) {
            object.SetActive(false);
            object.SetActive(true);
        }
        Run(1.0);
        EXPECT_EQ(firedAt.size(), 2 * c.fired);
        Scene().Destroy(object);
        StepSeconds(0.05f);
    }
}

// The first half second passes only the event at 0.25 s. After the restart, half a second adds one
// more whether the clip resumes or begins again, and Footstep never counts. With the listener
// disabled, a full 1 s loop adds nothing.
TEST_F(LifecycleActions, AnimationEventListenerTakesTheClipEventNamedForIt)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "blink";
    engine::AnimatorState state;
    state.name = "idle";
    state.clip.name = "idle";
    state.clip.length = 1.0f;
    state.clip.loop = true;
    state.clip.events = {{0.25f, "AnimationEvent"}, {0.5f, "Footstep"}, {0.75f, "AnimationEvent"}};
    controller->states.push_back(state);
    auto& animator = holder.AddComponent<engine::Animator>();
    animator.m_Controller = controller;
    auto& listener = holder.AddComponent<AnimationEventListener>();
    log.Record(listener.OnAnimationEvent, "event");
    holder.SetActive(true);
    Run(0.5);
    EXPECT_EQ(log.Entries().size(), 1u);
    holder.SetActive(false);
    holder.SetActive(true);
    Run(0.5);
    EXPECT_EQ(log.Entries().size(), 2u);
    listener.SetEnabled(false);
    Run(1.0);
    EXPECT_EQ(log.Entries().size(), 2u);
}

} // namespace
} // namespace QuillfenSDK
