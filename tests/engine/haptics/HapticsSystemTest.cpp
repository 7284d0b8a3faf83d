/*
 * Drives the haptics system with a backend that records what it is told to play, then compares the
 * entries: when each step starts, and how a new pattern or switching off cuts the current one.
 * Reading presets from JSON is checked too, with its errors. Time moves only through StepSeconds,
 * so start times can be predicted exactly.
 */
#include "engine/haptics/HapticsSystem.h"

#include "engine/core/Errors.h"
#include "support/EngineFixture.h"

namespace {

using Entry = engine::RecordingHapticBackend::Entry;

class HapticsSystemTest : public testsupport::EngineTest {
protected:
    HapticsSystemTest()
    {
        auto recording = std::make_unique<engine::RecordingHapticBackend>();
        // The system takes ownership of the backend, so a plain pointer is kept for reading the
        // entries. It is valid only as long as the system holds this backend.
        m_Recording = recording.get();
        Haptics().SetBackend(std::move(recording));
    }

    engine::HapticsSystem& Haptics() { return Engine().GetSystem<engine::HapticsSystem>(); }

    engine::RecordingHapticBackend* m_Recording = nullptr;
};

void expectEntries(const std::vector<Entry>& i_Actual, const std::vector<Entry>& i_Expected)
{
    // Keeps the loop from indexing past the shorter list. A failed assertion leaves only this
    // helper, and the calling test carries on.
    ASSERT_EQ(i_Actual.size(), i_Expected.size());
    for (std::size_t i = 0; i < i_Actual.size(); ++i) {
        EXPECT_NEAR(i_Actual[i].time, i_Expected[i].time, 1.0e-6) << i;
        EXPECT_FLOAT_EQ(i_Actual[i].amplitude, i_Expected[i].amplitude) << i;
        EXPECT_FLOAT_EQ(i_Actual[i].seconds, i_Expected[i].seconds) << i;
    }
}

TEST_F(HapticsSystemTest, StepsPlayOnUnscaledTimeAndANewPatternReplacesTheOld)
{
    // A time scale of zero stops scaled time, so any progress of the pattern proves that it runs
    // on unscaled time.
    Engine().GetClock().SetTimeScale(0.0f);
    Haptics().Play({{1.0f, 0.125f}, {0.0f, 0.25f}, {0.5f, 0.125f}});
    // Five steps make 0.3125 s: past the second entry's start at 0.125 s, but short of the third
    // at 0.125 + 0.25 = 0.375 s, which the next step reaches. A pause is recorded too, with
    // amplitude 0.
    for (int i = 0; i < 5; ++i) {
        StepSeconds(0.0625f);
    }
    expectEntries(m_Recording->GetEntries(), {{0.0, 1.0f, 0.125f}, {0.125, 0.0f, 0.25f}});
    StepSeconds(0.0625f);
    EXPECT_EQ(m_Recording->GetEntries().back().amplitude, 0.5f);
    EXPECT_TRUE(Haptics().IsPlaying());
    StepSeconds(0.125f);
    EXPECT_FALSE(Haptics().IsPlaying());

    m_Recording->Clear();
    Haptics().Play({{0.25f, 1.0f}, {0.75f, 1.0f}});
    StepSeconds(0.5f);
    Haptics().Play({{0.5f, 0.25f}});
    StepSeconds(1.0f);
    // Clearing the entries does not reset the clock. The first pattern took 0.5 s, so this one
    // starts there and its replacement at 1.0 s; the 0.75 step, due at 1.5 s, never plays.
    expectEntries(m_Recording->GetEntries(), {{0.5, 0.25f, 1.0f}, {1.0, 0.5f, 0.25f}});
}

TEST_F(HapticsSystemTest, SwitchedOffStopsAtOnceAndPlaysNothing)
{
    Haptics().Play({{1.0f, 0.5f}, {0.5f, 0.5f}});
    StepSeconds(0.25f);
    Haptics().SetOn(false);
    Haptics().Play({{1.0f, 0.5f}});
    StepSeconds(1.0f);
    // Switching off records a stop, amplitude 0 for 0 seconds at 0.25 s. Neither the step due at
    // 0.5 s nor the pattern requested while off appears.
    expectEntries(m_Recording->GetEntries(), {{0.0, 1.0f, 0.5f}, {0.25, 0.0f, 0.0f}});
    EXPECT_FALSE(Haptics().IsPlaying());
}

TEST_F(HapticsSystemTest, PresetsAreReadWithTheirErrorsNamed)
{
    std::string all;
    for (const char* name : {"selection", "success", "warning", "failure", "lightImpact", "mediumImpact", "heavyImpact",
                             "rigidImpact", "softImpact"}) {
        // Gives every preset one valid step, so that most bad cases below differ from a good file
        // in a single place.
        all += std::string(all.empty() ? "" : ", ") + "\"" + name + "\": [[0.5, 0.02]]";
    }
    // The key success occurs twice in this text and the later one wins, hence three steps and not
    // one. The bad cases use the same rule to override warning.
    const auto presets = engine::HapticPresets::Read(
        engine::JsonNode::Parse("{" + all + ", \"success\": [[0.4, 0.05], [0, 0.05], [0.8, 0.1]]}", "haptics.json"));
    ASSERT_EQ(presets.Get(engine::eHapticPreset::Success).size(), 3u);
    EXPECT_FLOAT_EQ(presets.Get(engine::eHapticPreset::Success)[2].amplitude, 0.8f);
    // None is not in the file and is still valid to ask for; it has no steps.
    EXPECT_TRUE(presets.Get(engine::eHapticPreset::None).empty());

    // The indexes name the step and then the value in it: [0][0] is an amplitude above 1, [0][1] a
    // duration of zero, and [0] alone a step that lacks its second value.
    const std::pair<std::string, const char*> bad[] = {
        {"{\"selection\": [[0.5, 0.02]]}", "preset 'success' is missing"},
        {"{" + all + ", \"buzz\": [[1, 1]]}", "buzz"},
        {"{" + all + ", \"warning\": []}", "warning: has no steps"},
        {"{" + all + ", \"warning\": [[1.5, 0.1]]}", "warning[0][0]"},
        {"{" + all + ", \"warning\": [[1, 0]]}", "warning[0][1]"},
        {"{" + all + ", \"warning\": [[1]]}", "warning[0]"},
    };
    for (const auto& [json, problem] : bad) {
        try {
            engine::HapticPresets::Read(engine::JsonNode::Parse(json, "haptics.json"));
            ADD_FAILURE() << json;
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), "haptics.json");
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

} // namespace
