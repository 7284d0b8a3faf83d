/*
 * Drives an animator frame by frame and checks its state, its parameters and the clip events it
 * fires. Make puts an animator with a given controller into the scene and logs its events; Frames
 * then advances the engine, and with it the clip and the transitions. Parameters set between
 * frames take effect in the next step. Events are logged with their frame number, so expected
 * values depend on every frame stepped since the test began.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;

class AnimatorTest : public testsupport::EngineTest {
protected:
    // Adds an object with an animator and hands it the controller as shared, constant data. A
    // broken controller does not throw here but at the first query, which the last test relies on.
    // Animators made in the same test share m_Events.
    Animator& Make(AnimatorController i_Controller)
    {
        Animator& animator = Scene().CreateObject("hammer").AddComponent<Animator>();
        animator.m_Controller = std::make_shared<const AnimatorController>(std::move(i_Controller));
        // Runs while the frame is being stepped, so the count is that of the frame in which the
        // event came due.
        animator.m_OnEvent.BindCall(animator, [this](std::string i_Name) {
            m_Events.push_back(i_Name + "@" + std::to_string(Engine().GetClock().GetFrameCount()));
        });
        return animator;
    }
    // With the default of 0.1 s per frame, frame counts turn directly into tenths of a second of
    // clip time while the time scale is 1.
    void Frames(int i_Count, float i_Seconds = 0.1f)
    {
        for (int i = 0; i < i_Count; ++i) {
            StepSeconds(i_Seconds);
        }
    }

    std::vector<std::string> m_Events; // name@frame
};

// All clips share one name, since the tests tell states apart by the state's name.
AnimationClip clip(float i_Length, bool i_Loop, std::vector<engine::AnimationEvent> i_Events = {})
{
    return {"clip", i_Length, i_Loop, std::move(i_Events)};
}

TEST_F(AnimatorTest, ClipEventsFireOnceAtTheirTimeInGameTime)
{
    // The events are listed out of time order, yet must fire in order of time.
    Animator& animator = Make({"hammer", {}, {{"Smash", clip(1.0f, false, {{0.45f, "Hit"}, {0.0f, "Start"}, {1.0f, "End"}})}}, {}, ""});
    Frames(4); // frame n plays from 0.1 (n - 1) to 0.1 n seconds
    EXPECT_EQ(m_Events, std::vector<std::string>{"Start@1"});
    // Frames still count while the clock stands still, so later events carry higher frame numbers
    // than their clip time suggests.
    Engine().GetClock().SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(m_Events.size(), 1u) << "a stopped clock stops the clip";
    Engine().GetClock().SetTimeScale(1.0f);
    // The clip stands at 0.4 s after frame 7. Frame 8 plays 0.4 to 0.5 s and passes Hit at 0.45;
    // frame 13 reaches 1.0 s and fires End. In all 4 + 12 = 16 frames move the clip, hence the
    // normalized time of 1.6.
    Frames(12);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Start@1", "Hit@8", "End@13"}));
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 1.6f, 1e-4f) << "a finished clip's time runs on";
    EXPECT_EQ(animator.GetCurrentStateName(), "Smash");
}

TEST_F(AnimatorTest, LoopingClipEventsFireOnEveryLoop)
{
    // Tick falls at 0.25 s of each loop, so at 0.25 and 0.75 s, in frames 3 and 8. Loop sits
    // exactly on the loop's start and fires in the frame that reaches it: 0.5 s in frame 5, 1.0 s
    // in frame 10.
    Make({"spin", {}, {{"Spin", clip(0.5f, true, {{0.25f, "Tick"}, {0.0f, "Loop"}})}}, {}, ""});
    Frames(11); // up to 1.1 s: loops start at 0, 0.5 and 1.0
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Loop@1", "Tick@3", "Loop@5", "Tick@8", "Loop@10"}));
    m_Events.clear();
    // The step passes 1.25, 1.5, 1.75, 2.0 and 2.25 s, so five events fire in one frame, in order
    // of time and with none skipped.
    Frames(1, 1.2f); // 1.1 -> 2.3 s in one step
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Tick@12", "Loop@12", "Tick@12", "Loop@12", "Tick@12"}));
}

// Two states joined by a transition each way, both on the same parameter. Whether "Go" survives
// the first transition therefore decides if the way back fires too.
AnimatorController toggle(AnimatorParameterType i_Type)
{
    AnimatorController controller{"toggle", {{"Go", i_Type, 0.0f}}, {{"Idle", clip(1, true)}, {"Smash", clip(1, true)}}, {}, ""};
    // The last, empty member means no exit time: the condition alone decides, wherever the clip
    // stands.
    controller.transitions = {{"Idle", "Smash", {{"Go", AnimatorConditionMode::If, 0}}, {}},
                              {"Smash", "Idle", {{"Go", AnimatorConditionMode::If, 0}}, {}}};
    return controller;
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsConsumed)
{
    Animator& animator = Make(toggle(AnimatorParameterType::Trigger));
    Frames(2);
    animator.SetTrigger("Go");
    // A set trigger reads as true until a transition uses it up.
    EXPECT_TRUE(animator.GetBool("Go"));
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Smash");
    EXPECT_FALSE(animator.GetBool("Go"));
    Frames(3);
    EXPECT_EQ(animator.GetCurrentStateName(), "Smash") << "consumed, so it does not fire the way back";

    // Parameters can be addressed by hash as well as by name; the reset by name on the next line
    // must reach the same trigger.
    animator.SetTrigger(Animator::StringToHash("Go"));
    animator.ResetTrigger("Go");
    Frames(2);
    EXPECT_EQ(animator.GetCurrentStateName(), "Smash") << "a reset trigger fires nothing";

    // A bool stays set, so the two transitions take turns every step.
    Animator& flag = Make(toggle(AnimatorParameterType::Bool));
    flag.SetBool("Go", true);
    Frames(1);
    EXPECT_EQ(flag.GetCurrentStateName(), "Smash");
    // A step takes one transition at most: were both taken, the state would be back at Idle after
    // the first frame.
    Frames(1);
    EXPECT_EQ(flag.GetCurrentStateName(), "Idle");
}

struct ConditionCase {
    const char* name;
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*set)(Animator&);
    bool fires;
};

// Takes the helpers from AnimatorTest and adds only the parameter, so each case gets its own
// engine and scene.
class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionFollowsTheCondition)
{
    const ConditionCase& c = GetParam();
    // P starts at 0 whatever its type, which is why the cases that test an unset parameter have an
    // empty setter.
    Animator& animator = Make({"c",
                               {{"P", c.type, 0.0f}},
                               {{"A", clip(1, true)}, {"B", clip(1, true)}},
                               {{"A", "B", {{"P", c.mode, c.threshold}}, {}}},
                               ""});
    // Set before the first step, so that one frame is enough for the transition to be taken.
    c.set(animator);
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), c.fires ? "B" : "A");
}

using M = AnimatorConditionMode;
using T = AnimatorParameterType;
// Greater is strict: 3 is not above a threshold of 3, nor 0.5 above 0.5. A Bool or Trigger case
// passes 0 as its threshold, since If and IfNot look only at whether the parameter is set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"BoolIfTrue", T::Bool, M::If, 0, [](Animator& a) { a.SetBool("P", true); }, true},
        ConditionCase{"BoolIfFalse", T::Bool, M::If, 0, [](Animator& a) { a.SetBool("P", false); }, false},
        ConditionCase{"BoolIfNot", T::Bool, M::IfNot, 0, [](Animator&) {}, true},
        ConditionCase{"TriggerUnset", T::Trigger, M::If, 0, [](Animator&) {}, false},
        ConditionCase{"IntGreater", T::Integer, M::Greater, 3, [](Animator& a) { a.SetInteger("P", 4); }, true},
        ConditionCase{"IntNotGreater", T::Integer, M::Greater, 3, [](Animator& a) { a.SetInteger("P", 3); }, false},
        ConditionCase{"IntLess", T::Integer, M::Less, 0, [](Animator& a) { a.SetInteger("P", -1); }, true},
        ConditionCase{"IntEquals", T::Integer, M::Equals, 7, [](Animator& a) { a.SetInteger("P", 7); }, true},
        ConditionCase{"IntNotEquals", T::Integer, M::Equals, 7, [](Animator& a) { a.SetInteger("P", 8); }, false},
        ConditionCase{"IntNotEqual", T::Integer, M::NotEqual, 7, [](Animator& a) { a.SetInteger("P", 8); }, true},
        ConditionCase{"FloatGreater", T::Float, M::Greater, 0.5f, [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
        ConditionCase{"FloatNotGreater", T::Float, M::Greater, 0.5f, [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
        ConditionCase{"FloatLess", T::Float, M::Less, 0.5f, [](Animator& a) { a.SetFloat("P", 0.4f); }, true}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipAndParametersStartAtTheirDefaults)
{
    // Defaults are written as floats for every kind: 3.0 reads back as the integer 3 and 1.0 as
    // true. The transition has no condition, only an exit time of 1.0, counted in clip lengths and
    // not in seconds, so here it means 0.5 s.
    Animator& animator = Make({"exit",
                               {{"Power", T::Float, 2.5f}, {"Count", T::Integer, 3.0f}, {"On", T::Bool, 1.0f}},
                               {{"Smash", clip(0.5f, false)}, {"Done", clip(1, false, {{0.0f, "Entered"}})}},
                               {{"Smash", "Done", {}, 1.0f}},
                               ""});
    EXPECT_FLOAT_EQ(animator.GetFloat("Power"), 2.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 3);
    EXPECT_TRUE(animator.GetBool("On"));
    Frames(4); // 0.4 s of a 0.5 s clip
    EXPECT_EQ(animator.GetCurrentStateName(), "Smash");
    // 0.4 s / 0.5 s = 0.8, still short of the exit time.
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.8f, 1e-4f);
    Frames(2); // reaches 1.0 on frame 5, leaves on frame 6 and plays 0.1 s of Done
    EXPECT_EQ(animator.GetCurrentStateName(), "Done");
    // The time starts again in the new state: 0.1 s of a 1 s clip.
    EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.1f, 1e-4f);
    // An event at time 0 fires in the same frame that enters the state.
    EXPECT_EQ(m_Events, std::vector<std::string>{"Entered@6"});
}

TEST_F(AnimatorTest, ParametersOfAnotherKindOrNameAreRefused)
{
    Animator& animator = Make(toggle(T::Trigger));
    // "Go" is a trigger, and even the bool setter refuses it, although GetBool may read one.
    EXPECT_THROW(animator.SetBool("Go", true), engine::DataError);
    EXPECT_THROW(animator.SetFloat("Go", 1), engine::DataError);
    EXPECT_THROW(animator.SetTrigger("Missing"), engine::DataError);
    Animator& bare = Scene().CreateObject("bare").AddComponent<Animator>();
    EXPECT_THROW(bare.SetTrigger("Go"), engine::DataError) << "no controller";
    Frames(1); // and stepping without a controller does nothing
}

// The field is the path that the error must report, with list positions counted from zero.
struct BadController {
    AnimatorController controller;
    const char* field;
};

TEST_F(AnimatorTest, ABrokenControllerNamesTheField)
{
    const AnimationClip ok = clip(1, false);
    // Controllers list name, parameters, states, transitions and default state. Event times must
    // lie within the clip, so 1.5 s in a 1 s clip is refused, while the first test has one exactly
    // at the end. A transition with neither condition nor exit time is refused as a whole, and a
    // Float cannot be compared with Equals.
    const std::vector<BadController> cases{
        {{"x", {}, {}, {}, ""}, "states"},
        {{"x", {}, {{"A", clip(0, false)}}, {}, ""}, "states[0].clip.length"},
        {{"x", {}, {{"A", clip(1, false, {{1.5f, "late"}})}}, {}, ""}, "states[0].clip.events[0].time"},
        {{"x", {}, {{"A", ok}, {"A", ok}}, {}, ""}, "states[1].name"},
        {{"x", {}, {{"A", ok}}, {{"A", "B", {}, 1.0f}}, ""}, "transitions[0].to"},
        {{"x", {}, {{"A", ok}}, {{"A", "A", {}, {}}}, ""}, "transitions[0]"},
        {{"x", {}, {{"A", ok}}, {{"A", "A", {{"Nope", M::If, 0}}, {}}}, ""}, "transitions[0].conditions[0].parameter"},
        {{"x", {{"F", T::Float, 0}}, {{"A", ok}}, {{"A", "A", {{"F", M::Equals, 0}}, {}}}, ""},
         "transitions[0].conditions[0].mode"},
        {{"x", {{"F", T::Trigger, 0}, {"F", T::Bool, 0}}, {{"A", ok}}, {}, ""}, "parameters[1].name"},
        {{"x", {}, {{"A", ok}}, {}, "Z"}, "defaultState"},
    };
    for (const BadController& c : cases) {
        SCOPED_TRACE(c.field);
        Animator& animator = Make(c.controller);
        try {
            // Called only for its exception: asking for the state makes the animator check its
            // controller without a frame being stepped.
            animator.GetCurrentStateName();
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "animator controller 'x'");
            EXPECT_EQ(error.Field(), c.field);
        }
        // The object stays in the scene after its case, so the broken controller is taken away; an
        // animator without one can be stepped.
        animator.m_Controller.reset();
    }
}

} // namespace
