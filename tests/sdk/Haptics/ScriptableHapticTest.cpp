/*
 * Plays haptic assets against a backend that records amplitudes instead of vibrating. The fixture
 * installs that backend with two small presets and shares one on/off variable among the haptics it
 * creates. The tests then compare the recorded entries with the play counter and last play time
 * kept on the asset.
 */
#include "sdk/Scripts/Haptics/Scriptable_Haptic/ScriptableHaptic.h"

#include "engine/haptics/HapticsSystem.h"
#include "support/EngineFixture.h"

namespace {

class ScriptableHapticTest : public testsupport::EngineTest {
protected:
    ScriptableHapticTest()
    {
        auto recording = std::make_unique<engine::RecordingHapticBackend>();
        // The raw pointer must be taken before the move below hands ownership to the haptics
        // system; it is valid as long as that backend stays installed.
        m_Recording = recording.get();
        auto& haptics = Engine().GetSystem<engine::HapticsSystem>();
        haptics.SetBackend(std::move(recording));
        engine::HapticPresets presets;
        presets.Set(engine::eHapticPreset::LightImpact, {{0.25f, 0.01f}});
        presets.Set(engine::eHapticPreset::Success, {{0.5f, 0.01f}, {0.0f, 0.01f}, {1.0f, 0.01f}});
        haptics.SetPresets(presets);
        m_Switch = &Engine().GetAssets().Create<QuillfenSDK::BoolRuntimeScriptableVariable>("haptics on");
        m_Switch->SetValue(true);
    }

    QuillfenSDK::ScriptableHaptic& Haptic(engine::eHapticPreset i_Preset)
    {
        auto& haptic = Engine().GetAssets().Create<QuillfenSDK::ScriptableHaptic>("haptic");
        haptic.m_IsHapticOn = m_Switch;
        haptic.m_PresetType = i_Preset;
        return haptic;
    }

    std::vector<float> Amplitudes() const
    {
        std::vector<float> amplitudes;
        for (const auto& entry : m_Recording->GetEntries()) {
            amplitudes.push_back(entry.amplitude);
        }
        return amplitudes;
    }

    engine::RecordingHapticBackend* m_Recording = nullptr;
    QuillfenSDK::BoolRuntimeScriptableVariable* m_Switch = nullptr;
};

TEST_F(ScriptableHapticTest, PresetsPlayInOrder)
{
    auto& tap = Haptic(engine::eHapticPreset::LightImpact);
    auto& success = Haptic(engine::eHapticPreset::Success);
    auto& none = Haptic(engine::eHapticPreset::None);
    tap.Play();
    // Lets the single-step preset finish before the next one starts.
    StepSeconds(0.05f);
    success.Play();
    for (int i = 0; i < 4; ++i) {
        StepSeconds(0.01f);
    }
    none.Play();
    EXPECT_EQ(Amplitudes(), (std::vector<float>{0.25f, 0.5f, 0.0f, 1.0f}));
    // The empty preset records no entry, yet the call counts as a play.
    EXPECT_EQ(none.m_PlayCounter, 1);
}

TEST_F(ScriptableHapticTest, MinimumIntervalIsStrictOnUnscaledTime)
{
    auto& tap = Haptic(engine::eHapticPreset::LightImpact);
    tap.m_UsePlayInterval = true;
    tap.m_MinPlayInterval = 0.25f;
    Engine().GetClock().SetTimeScale(0.0f); // a paused game clock changes nothing
    // The steps put the plays at 0.125, 1.0, 1.125, 1.25 and 1.3125 seconds. The one at 1.25 comes
    // exactly 0.25 after the admitted play at 1.0 and is refused, since the gap must be larger.
    // These values are exact in binary, so rounding can't blur that edge.
    const std::pair<float, bool> plays[] = {{0.125f, false}, {0.875f, true}, {0.125f, false}, {0.125f, false},
                                            {0.0625f, true}};
    for (const auto& [step, admitted] : plays) {
        StepSeconds(step);
        const int before = tap.m_PlayCounter;
        tap.Play();
        EXPECT_EQ(tap.m_PlayCounter - before, admitted ? 1 : 0) << Engine().GetClock().GetUnscaledTime();
    }
    EXPECT_EQ(m_Recording->GetEntries().size(), 2u);
    // Refused plays leave this time alone; otherwise the last play would be just 0.0625 after the
    // previous one.
    EXPECT_FLOAT_EQ(tap.m_LastPlayTime, 1.3125f);
}

TEST_F(ScriptableHapticTest, SwitchOffChangesNothing)
{
    auto& tap = Haptic(engine::eHapticPreset::LightImpact);
    tap.m_UsePlayInterval = true;
    m_Switch->SetValue(false);
    StepSeconds(1.0f);
    tap.Play();
    EXPECT_TRUE(m_Recording->GetEntries().empty());
    EXPECT_EQ(tap.m_PlayCounter, 0);
    EXPECT_EQ(tap.m_LastPlayTime, 0.0f);

    // Presets off: nothing vibrates, yet the interval restarts.
    m_Switch->SetValue(true);
    tap.m_UsePresets = false;
    tap.Play();
    EXPECT_TRUE(m_Recording->GetEntries().empty());
    // The play at 0 seconds on record is more than the interval ago, so this call passes and
    // stores the current time.
    EXPECT_FLOAT_EQ(tap.m_LastPlayTime, 1.0f);
}

} // namespace
