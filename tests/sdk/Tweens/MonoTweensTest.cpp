/*
 * Exercises the tween components against a hand-driven clock. A component is spawned on a scene
 * object with its fields set in the spawn callback, one of its methods is called, and StepSeconds
 * moves time on before the result is read back. Callbacks of the fader and the mover go into one
 * shared call log, so a test compares the whole order of events and also notices a callback that
 * should not have come. Most steps are a quarter of a second, which makes the counts given to
 * steps() the timings under test: four are one second.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/ImageFader.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Mover.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/ScalePuncher.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/SpriteColorTween.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/TweenFloatRuntimeScriptableVariable.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <vector>

namespace {

using namespace QuillfenSDK;
using Log = std::vector<std::string>;

class MonoTweens : public testsupport::EngineTest {
protected:
    testsupport::CallLog log;

    ImageFader& fader(bool i_Auto)
    {
        return testsupport::Spawn<ImageFader>(Scene(), "fader", [&](ImageFader& i_Fader) {
            i_Fader.Renderer = i_Fader.GetSceneObject().AddComponent<engine::UIImage>();
            i_Fader.FadeInValue = 1.0f;
            i_Fader.FadeOutValue = 0.0f;
            i_Fader.Duration = 1.0f;
            i_Fader.Auto = i_Auto;
            // Set for both kinds of fader, but only the Auto test expects it to count. The
            // non-auto test already sees a changed alpha after 0.5 s, which a delay of 0.5 s would
            // not allow.
            i_Fader.Delay = 0.5f;
            log.Record(i_Fader.OnFadeStart, "start");
            log.Record(i_Fader.OnFadeIn, "in");
            log.Record(i_Fader.OnFadeOut, "out");
        });
    }
    static float alphaOf(const ImageFader& i_Fader) { return i_Fader.Renderer->GetColor().a; }
    // A quarter of a second is exact in binary floating point, so four steps add up to exactly 1 s
    // and a 1 s tween ends on the fourth step, not one later through rounding.
    void steps(int i_Count, float i_Seconds = 0.25f)
    {
        for (int i = 0; i < i_Count; ++i) {
            StepSeconds(i_Seconds);
        }
    }
};

TEST_F(MonoTweens, FadeWithoutAnimationIsImmediate)
{
    ImageFader& f = fader(false);
    // Starts away from both end values, so the alpha of 1 below can only come from FadeIn. No time
    // is stepped in this test: the events, the alpha and the idle tween must all be there when the
    // call returns.
    f.SetFade(0.3f);
    f.FadeIn(false);
    EXPECT_EQ(log.Entries(), (Log{"start", "in"}));
    EXPECT_FLOAT_EQ(alphaOf(f), 1.0f);
    EXPECT_FALSE(f.Tween.IsActive());
}

TEST_F(MonoTweens, AutoFaderDelaysItsFadesButAnnouncesTheStartAtTheCall)
{
    ImageFader& f = fader(true);
    steps(4);
    // Drops whatever the automatic start has logged, so that the entries below belong to FadeOut
    // alone.
    log.Clear();
    f.FadeOut(true);
    EXPECT_EQ(log.Entries(), (Log{"start"}));
    // Two steps use up the 0.5 s delay. The six after them give 1.5 s, enough for the 1 s fade to
    // finish and report "out".
    steps(2);
    EXPECT_FLOAT_EQ(alphaOf(f), 1.0f) << "still waiting out the delay";
    steps(6);
    EXPECT_EQ(log.Entries(), (Log{"start", "out"}));
    EXPECT_FLOAT_EQ(alphaOf(f), 0.0f);
}

TEST_F(MonoTweens, ANewFadeCutsTheRunningOneWithoutItsCompletion)
{
    ImageFader& f = fader(false);
    f.SetFade(0.0f);
    f.FadeIn(true);
    steps(2);
    const float partly = alphaOf(f);
    EXPECT_GT(partly, 0.0f);
    f.FadeOut(true);
    // A step of zero length lets the new tween apply its starting value without any progress,
    // which shows a jump at the changeover if there is one.
    StepSeconds(0.0f);
    EXPECT_NEAR(alphaOf(f), partly, 1e-5f) << "the fade-out starts where the fade-in stood";
    steps(5);
    // There is no "in" between the two starts: the fade that was cut never reports its completion.
    EXPECT_EQ(log.Entries(), (Log{"start", "start", "out"}));

    f.FadeIn(true);
    steps(1);
    const float stopped = alphaOf(f);
    f.GetSceneObject().SetActive(false);
    steps(5);
    EXPECT_FLOAT_EQ(alphaOf(f), stopped) << "a disable leaves the alpha where it was";
    // The last entry is still the "start" of this fade-in, so the disabled fader has not reported
    // "in" although 1.25 s went by.
    EXPECT_EQ(log.Entries().back(), "start");
}

// One move at a speed of 5 units per second, with the duration it should get. PrintTo makes
// GoogleTest show the case name in a failure instead of the raw bytes of the struct.
struct MoverCase {
    const char* name;
    bool relative;
    engine::Vector3 start;
    engine::Vector3 destination;
    float seconds;
    friend void PrintTo(const MoverCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class SpeedMoves : public MonoTweens, public ::testing::WithParamInterface<MoverCase> {};

TEST_P(SpeedMoves, TakeDistanceOverSpeed)
{
    Mover& mover = testsupport::Spawn<Mover>(Scene(), "mover", [&](Mover& i_Mover) {
        i_Mover.m_UseSpeed = true;
        i_Mover.m_Speed = 5.0f;
        i_Mover.m_IsRelative = GetParam().relative;
        i_Mover.m_DefaultMoveDestination = GetParam().destination;
        i_Mover.m_Ease = engine::Ease::Linear;
        i_Mover.GetTransform().SetLocalPosition(GetParam().start);
        log.Record(i_Mover.OnComplete, "arrived");
    });
    mover.Move();
    // For a relative move the distance is the length of the offset itself: (3, 4, 0) is 5 long, so
    // 5 / 5 = 1 s. Measuring from the start (10, -2, 0) to (3, 4, 0) would give about 9.2 units
    // and 1.84 s instead.
    EXPECT_FLOAT_EQ(mover.m_Tween.GetDuration(), GetParam().seconds);
    // 2.5 s covers the longest case of 2 s. The case with no distance has a duration of 0 and must
    // still report its arrival, exactly once.
    steps(10);
    const engine::Vector3 end = GetParam().relative ? GetParam().start + GetParam().destination : GetParam().destination;
    EXPECT_NEAR(glm::length(mover.GetTransform().GetLocalPosition() - end), 0.0f, 1e-4f);
    EXPECT_EQ(log.Entries(), (Log{"arrived"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedMoves, ::testing::Values(
    MoverCase{"RelativeWhereverItStarts", true, {10, -2, 0}, {3, 4, 0}, 1.0f},
    MoverCase{"AbsoluteFromTheOrigin", false, {0, 0, 0}, {0, 10, 0}, 2.0f},
    MoverCase{"AlreadyThere", false, {1, 1, 0}, {1, 1, 0}, 0.0f}));

TEST_F(MonoTweens, PuncherRestartsFromItsRestingScaleAndScalerPopsFromNothing)
{
    ScalePuncher& puncher = testsupport::Spawn<ScalePuncher>(Scene(), "puncher", [](ScalePuncher& i_Puncher) {
        // A resting scale other than 1 shows that the puncher returns to the object's own scale
        // and not to a fixed one.
        i_Puncher.GetTransform().SetLocalScale(engine::Vector3(2.0f));
    });
    puncher.Punch();
    StepSeconds(0.05f);
    puncher.Punch();
    StepSeconds(0.0f);
    EXPECT_NEAR(puncher.GetTransform().GetLocalScale().x, 2.0f, 1e-4f) << "snapped back, not added up";
    steps(2);
    EXPECT_NEAR(puncher.GetTransform().GetLocalScale().x, 2.0f, 1e-4f);

    Scaler& scaler = testsupport::Spawn<Scaler>(Scene(), "scaler", [](Scaler& i_Scaler) { i_Scaler.m_Duration = 0.5f; });
    scaler.ScaleFromZero(1.0f);
    // Checked before any step: the scale has to be zero as soon as the call returns, or the object
    // would show at full size first.
    EXPECT_EQ(scaler.GetTransform().GetLocalScale(), engine::Vector3(0.0f));
    steps(1);
    EXPECT_GT(scaler.GetTransform().GetLocalScale().x, 0.0f);
    steps(2);
    EXPECT_EQ(scaler.GetTransform().GetLocalScale(), engine::Vector3(1.0f));
}

TEST_F(MonoTweens, SpriteColourRevertsToWhatItHadWhenDisabled)
{
    SpriteColorTween& tint = testsupport::Spawn<SpriteColorTween>(Scene(), "tint", [](SpriteColorTween& i_Tint) {
        i_Tint.m_Renderer = i_Tint.GetSceneObject().AddComponent<engine::SpriteRenderer>();
        i_Tint.m_Renderer->SetColor({1, 1, 1, 1});
        i_Tint.m_Color = {0, 0, 0, 1};
        i_Tint.m_Duration = 1.0f;
    });
    tint.Apply(true);
    steps(2);
    // Half a second into a 1 s tint from white to black, so this colour is neither end. The last
    // two checks confirm that, which rules out a revert to the original white passing as correct.
    const engine::Color between = tint.m_Renderer->GetColor();
    tint.SetEnabled(false);
    tint.SetEnabled(true);
    // Applied at once, so the renderer is on the full tint when the revert begins and has a real
    // way to go back.
    tint.Apply(false);
    tint.Revert(true);
    steps(5);
    EXPECT_FLOAT_EQ(tint.m_Renderer->GetColor().r, between.r);
    EXPECT_GT(between.r, 0.0f);
    EXPECT_LT(between.r, 1.0f);
}

TEST_F(MonoTweens, FloatTweenWritesEveryStepIntoTheVariable)
{
    auto& variable = Engine().GetAssets().Create<FloatRuntimeScriptableVariable>("progress");
    std::vector<float> seen;
    variable.OnValueChanged.BindCall(variable, [&](float i_Value) { seen.push_back(i_Value); });
    auto& tween = testsupport::Spawn<TweenFloatRuntimeScriptableVariable>(Scene(), "tween", [&](auto& i_Tween) {
        i_Tween.m_Variable = variable;
        i_Tween.m_Duration = 1.0f;
    });
    tween.Tween(10.0f);
    steps(4);
    // One write for each step and none from the Tween call itself. It is an ASSERT because the
    // lines below index into the vector.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
    tween.Tween(0.0f);
    steps(1);
    tween.Cancel();
    // Read after the cancel and compared a second later, so the check holds wherever the first
    // step had brought the value.
    const float kept = variable.GetValue();
    steps(4);
    EXPECT_FLOAT_EQ(variable.GetValue(), kept);
}

} // namespace
