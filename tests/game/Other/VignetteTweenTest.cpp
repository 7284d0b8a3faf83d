/*
 * Tests two components that drive float values. The first tweens a vignette's intensity: up from
 * zero to a low level, then back and forth between low and high until it is switched off or
 * disabled. The second maps an input variable into an output range, directly or through a curve,
 * and raises an event with the result. The vignette tests step game time and read the intensity;
 * the remapper tests set variables and compare the collected outputs.
 */
#include "Project_Specific/Scripts/Other/FloatScriptableVariableRemaper.h"
#include "Project_Specific/Scripts/Other/VignetteTween.h"

#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/FloatScriptableVariable.h"
#include "support/EngineFixture.h"

namespace {

class VignetteTweenTest : public testsupport::EngineTest {
protected:
    VignetteTweenTest()
    {
        auto& profile = Engine().GetAssets().Create<engine::VolumeProfile>("profile");
        m_Vignette = &profile.Add<engine::Vignette>();
        Scene().Build("vignette", [&](engine::SceneObject& i_Root) {
            auto& volume = i_Root.AddComponent<engine::PostProcessVolume>();
            volume.m_Profile = profile;
            m_Tween = &i_Root.AddComponent<QuillfenSDK::VignetteTween>();
            m_Tween->m_Volume = volume;
            // Each leg lasts 0.5 s here: the ramp from 0 to 0.2, each way of the pulse between 0.2
            // and 0.45, and the fade out.
            m_Tween->m_BlinkRate = 0.5f;
            m_Tween->m_MinIntensity = 0.2f;
            m_Tween->m_MaxIntensity = 0.45f;
            m_Tween->m_Ease = engine::Ease::Linear;
        });
    }

    // Steps game time in quarter seconds (exact in binary) and reads the intensity.
    float after(float i_Seconds)
    {
        // Advances in steps of 0.125 s, so after(0.25f) takes two. The sums stay exact, and the
        // loop does not gain a step through rounding.
        for (float t = 0.0f; t < i_Seconds; t += 0.125f) {
            StepSeconds(0.125f);
        }
        return m_Vignette->GetIntensity();
    }

    engine::Vignette* m_Vignette = nullptr;
    QuillfenSDK::VignetteTween* m_Tween = nullptr;
};

TEST_F(VignetteTweenTest, RampsToLowThenPulsesBetweenLowAndHighInGameTime)
{
    m_Tween->EnableEffect();
    // A repeated call must neither restart the ramp nor stack a second tween on it.
    m_Tween->EnableEffect();
    EXPECT_NEAR(after(0.25f), 0.1f, 1.0e-4f);
    EXPECT_NEAR(after(0.25f), 0.2f, 1.0e-4f);
    EXPECT_NEAR(after(0.5f), 0.45f, 1.0e-4f);
    EXPECT_NEAR(after(0.5f), 0.2f, 1.0e-4f);
    // At 1.75 s in total the pulse is halfway up again: 0.2 + 0.5 * 0.25 = 0.325.
    EXPECT_NEAR(after(0.25f), 0.325f, 1.0e-4f);
    EXPECT_NEAR(after(0.25f), 0.45f, 1.0e-4f);

    // Paused game time holds the pulse.
    Engine().GetClock().SetTimeScale(0.0f);
    EXPECT_NEAR(after(1.0f), 0.45f, 1.0e-4f);
}

TEST_F(VignetteTweenTest, SwitchedOffItFadesFromWhereItIsToNothing)
{
    m_Tween->EnableEffect();
    after(0.75f); // halfway up the first pulse: 0.325
    m_Tween->DisableEffect();
    m_Tween->DisableEffect();
    // The fade takes 0.5 s from the current value, so after half of it 0.325 has become 0.1625.
    // The last check shows that the pulse does not come back.
    EXPECT_NEAR(after(0.25f), 0.1625f, 1.0e-4f);
    EXPECT_NEAR(after(0.25f), 0.0f, 1.0e-6f);
    EXPECT_NEAR(after(1.0f), 0.0f, 1.0e-6f);
}

TEST_F(VignetteTweenTest, DisablingStopsAtZeroAndKeepsTheOnFlag)
{
    m_Tween->EnableEffect();
    after(0.75f);
    m_Tween->SetEnabled(false);
    EXPECT_EQ(m_Vignette->GetIntensity(), 0.0f);
    m_Tween->SetEnabled(true);
    // The effect still counts as on after the component was disabled, so this call is ignored and
    // the intensity stays at 0. DisableEffect has to clear that state before EnableEffect can
    // start a new ramp.
    m_Tween->EnableEffect();
    EXPECT_EQ(after(1.0f), 0.0f);
    m_Tween->DisableEffect();
    m_Tween->EnableEffect();
    EXPECT_NEAR(after(0.5f), 0.2f, 1.0e-4f);
}

class RemaperTest : public testsupport::EngineTest {
protected:
    QuillfenSDK::FloatScriptableVariable& variable(const char* i_Name, float i_Value)
    {
        auto& created = Engine().GetAssets().Create<QuillfenSDK::FloatScriptableVariable>(i_Name);
        created.SetValue(i_Value);
        return created;
    }

    QuillfenSDK::FloatScriptableVariableRemaper& remaper(float i_InMin, float i_InMax)
    {
        QuillfenSDK::FloatScriptableVariableRemaper* component = nullptr;
        Scene().Build("remaper", [&](engine::SceneObject& i_Root) {
            component = &i_Root.AddComponent<QuillfenSDK::FloatScriptableVariableRemaper>();
            component->m_Value = m_Input;
            component->m_InMinValue = i_InMin;
            component->m_InMaxValue = i_InMax;
            component->m_OutMinValue = m_OutMin;
            component->m_OutMaxValue = m_OutMax;
            // Bound inside the build callback so that the value sent when the component is enabled
            // is caught as well.
            component->m_OnRemap.BindCall(*component, [this](float i_Value) { m_Out.push_back(i_Value); });
        });
        return *component;
    }

    QuillfenSDK::FloatScriptableVariable* m_Input = &variable("input", 2.5f);
    QuillfenSDK::FloatScriptableVariable* m_OutMin = &variable("out min", 1.0f);
    // The output range runs backwards, from 1 down to 0, so a rising input gives a falling output.
    QuillfenSDK::FloatScriptableVariable* m_OutMax = &variable("out max", 0.0f);
    std::vector<float> m_Out;
};

TEST_F(RemaperTest, MapsIntoTheOutputRangeClampedAndReadsItAtEachChange)
{
    remaper(0.0f, 10.0f);
    m_Input->SetValue(12.0f);
    m_Input->SetValue(-1.0f);
    // The start value 2.5 is a quarter of the way: 1 + 0.25 * (0 - 1) = 0.75. Inputs 12 and -1
    // clamp to the two ends, 0 and 1.
    EXPECT_EQ(m_Out, (std::vector<float>{0.75f, 0.0f, 1.0f}));

    m_OutMax->SetValue(3.0f);
    // Changing an output bound sends nothing by itself; the new bound counts from the next input
    // change, where 1 + 0.5 * (3 - 1) = 2.
    EXPECT_EQ(m_Out.size(), 3u);
    m_Input->SetValue(5.0f);
    EXPECT_FLOAT_EQ(m_Out.back(), 2.0f);
}

TEST_F(RemaperTest, EmptyInputRangeYieldsTheMinimumAndCurvesNormaliseByTheirEnds)
{
    auto& flat = remaper(5.0f, 5.0f);
    m_Input->SetValue(7.0f);
    EXPECT_EQ(m_Out, (std::vector<float>{1.0f, 1.0f}));
    // Both remappers listen to the same input and append to m_Out, so this one must be silent
    // before the next is built.
    flat.SetEnabled(false);

    auto& curved = remaper(0.0f, 10.0f);
    // Kept disabled while curve and range are changed, with the output already sent thrown away;
    // enabling then sends a value made with the new settings.
    curved.SetEnabled(false);
    m_Out.clear();
    // Rises from 2 to 4 and overshoots between: values past the end clamp.
    curved.m_UseCurve = true;
    curved.m_Curve = engine::AnimationCurve({{0.0f, 2.0f, 0.0f, 0.0f}, {0.5f, 5.0f, 0.0f, 0.0f}, {1.0f, 4.0f, 0.0f, 0.0f}});
    m_OutMin->SetValue(0.0f);
    m_OutMax->SetValue(1.0f);
    curved.SetEnabled(true);
    m_Input->SetValue(10.0f);
    m_Input->SetValue(0.0f);
    ASSERT_EQ(m_Out.size(), 3u);
    // Input 7 reads the curve at 0.7, between the keys of value 5 and 4. Scaled by the end values,
    // (v - 2) / (4 - 2) is at least 1 there and clamps to 1.
    EXPECT_FLOAT_EQ(m_Out[0], 1.0f); // input 7 lies on the overshoot
    EXPECT_FLOAT_EQ(m_Out[1], 1.0f);
    EXPECT_FLOAT_EQ(m_Out[2], 0.0f);
}

} // namespace
