/*
 * Checks when a ScriptableAudio starts a sound, at which pitch, and how long its source lives.
 * Most checks step the engine clock by hand and read the play counter, the source list and the
 * number of OnPlay calls. The output tests also let real time pass and measure the recorded wave.
 * The build method makes a fresh switch and sound, and has to run again after each engine restart
 * because the old pointers belong to the old engine.
 */
#include "sdk/Scripts/Audio/Scriptable_Audio/ScriptableAudio.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/WaveOutput.h"

namespace {

using QuillfenSDK::ScriptableAudio;

class ScriptableAudioTest : public testsupport::EngineTest {
protected:
    ScriptableAudioTest() { build(1.0f); }

    // The switch and the sound, with one clip of i_Seconds at 440 Hz.
    void build(float i_Seconds)
    {
        // The count starts over with the new sound, whose OnPlay event is the only thing that
        // raises it.
        m_Started = 0;
        m_Switch = &Engine().GetAssets().Create<QuillfenSDK::BoolRuntimeScriptableVariable>("sound on");
        m_Switch->SetValue(true);
        m_Sound = &Engine().GetAssets().Create<ScriptableAudio>("pop");
        m_Sound->m_IsSoundOn = m_Switch;
        m_Sound->m_Clips = {&Clip(440.0f, i_Seconds)};
        // Counts real starts, not calls to Play: a refused play adds nothing, and a delayed one
        // adds its count when the delay ends.
        m_Sound->m_OnPlay.BindCall(*m_Sound, [this] { ++m_Started; });
    }

    engine::AudioClip& Clip(float i_Hz, float i_Seconds)
    {
        return Engine().GetAssets().Create<engine::AudioClip>("tone", testsupport::SineSamples(i_Hz, i_Seconds));
    }

    std::vector<float> Pitches() const
    {
        std::vector<float> pitches;
        for (const auto& source : m_Sound->m_ActiveSources) {
            // A destroyed source gives -1, which keeps the list as long as the source list and
            // matches no expected pitch.
            pitches.push_back(source ? source->GetPitch() : -1.0f);
        }
        return pitches;
    }

    QuillfenSDK::BoolRuntimeScriptableVariable* m_Switch = nullptr;
    ScriptableAudio* m_Sound = nullptr;
    int m_Started = 0;
};

TEST_F(ScriptableAudioTest, IncrementalPitchRampsInWholeStepsAndHolds)
{
    struct Case {
        float low, high, increment;
        std::vector<float> pitches;
    };
    // The range is split into as many whole steps as the increment fits. For 1 to 2 by 0.3 that is
    // 3 steps (1 / 0.3 = 3.33), each widened to 1/3, and the pitch then stays at 2. No step fits
    // when the increment is 0, larger than the range (1.5) or pointing the wrong way (2 to 1 by
    // +0.5), so the pitch stays at the start.
    const Case cases[] = {
        {1.0f, 2.0f, 0.3f, {1.0f, 4.0f / 3.0f, 5.0f / 3.0f, 2.0f, 2.0f}},
        {1.0f, 2.0f, 0.0f, {1.0f, 1.0f, 1.0f}},
        {1.0f, 2.0f, 1.5f, {1.0f, 1.0f, 1.0f}},
        {2.0f, 1.0f, -0.5f, {2.0f, 1.5f, 1.0f, 1.0f}},
        {2.0f, 1.0f, 0.5f, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " by " << c.increment);
        m_Sound->m_IsDynamicPitch = true;
        m_Sound->m_IsIncrementalPitch = true;
        m_Sound->m_IncrementalPitchRange = {c.low, c.high};
        m_Sound->m_PitchIncrement = c.increment;
        // All cases use one sound. The ramp must begin again at its first step, and the old
        // sources must leave the list, or Pitches would return them too.
        m_Sound->ResetPlayCounter();
        m_Sound->DestroyActiveAudioSources();
        for (std::size_t i = 0; i < c.pitches.size(); ++i) {
            m_Sound->Play();
        }
        const auto pitches = Pitches();
        // Stops here on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(pitches.size(), c.pitches.size());
        for (std::size_t i = 0; i < pitches.size(); ++i) {
            EXPECT_NEAR(pitches[i], c.pitches[i], 1.0e-5f) << "play " << i;
        }
    }
}

TEST_F(ScriptableAudioTest, RefusedPlaysLeaveNoTrace)
{
    // The interval is strict, and the last start counts from 0 at start-up.
    m_Sound->m_UsePlayInterval = true;
    m_Sound->m_MinPlayInterval = 0.125f;
    // Calls come at 0.0625, 0.1875, 0.25, 0.3125 and 0.375. The fourth is exactly 0.125 after the
    // start at 0.1875 and is refused because the interval is strict. All steps are binary
    // fractions, so that equality is exact in float.
    const std::pair<float, bool> plays[] = {{0.0625f, false}, {0.125f, true}, {0.0625f, false},
                                            {0.0625f, false}, {0.0625f, true}};
    float time = 0.0f;
    for (const auto& [step, admitted] : plays) {
        StepSeconds(step);
        time += step;
        const int before = m_Started;
        m_Sound->Play();
        EXPECT_EQ(m_Started - before, admitted ? 1 : 0) << "at " << time;
    }
    EXPECT_EQ(m_Sound->m_ActiveSources.size(), 2u);
    EXPECT_EQ(m_Sound->m_PlayCounter, 2);

    m_Switch->SetValue(false);
    // A whole second passes, so the interval can't be what refuses the next plays; only the switch
    // and then the null clip can. It also brings the clock to 1.375, the end of the second
    // one-second clip, so no source is left at the final check.
    StepSeconds(1.0f);
    m_Sound->Play();
    m_Sound->m_Clips = {nullptr};
    m_Switch->SetValue(true);
    m_Sound->Play();
    EXPECT_EQ(m_Started, 2);
    EXPECT_EQ(m_Sound->m_PlayCounter, 2);
    EXPECT_EQ(Scene().FindObjectsOfType<engine::AudioSource>().size(), 0u);
}

TEST_F(ScriptableAudioTest, DelayedPlayStartsLaterCountsTwiceAndIsDestroyedAfterDelayAndClip)
{
    m_Sound->Play(0.5f);
    ASSERT_EQ(m_Sound->m_ActiveSources.size(), 1u);
    // A copy of the reference, kept to see when the source is destroyed.
    const auto source = m_Sound->m_ActiveSources[0];
    // The counter rises once at the call and again when the sound starts, so one delayed play ends
    // at 2.
    EXPECT_EQ(m_Sound->m_PlayCounter, 1);
    StepSeconds(0.25f);
    EXPECT_EQ(m_Started, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(m_Started, 1);
    EXPECT_EQ(m_Sound->m_PlayCounter, 2);
    // Now at 1.375. The source lives until 0.5 delay + 1.0 clip = 1.5, which the next step reaches
    // exactly.
    StepSeconds(0.875f);
    EXPECT_TRUE(source.IsSet());
    StepSeconds(0.125f);
    EXPECT_FALSE(source.IsSet());
}

TEST_F(ScriptableAudioTest, CounterResetsAfterEachCountedPlayNotAfterQuiet)
{
    m_Sound->m_AutoResetIncrement = true;
    m_Sound->m_IncrementResetTime = 1.0f;
    // Plays happen at 0, 0.375 and 0.75, and the loop ends at 1.125. The reset belonging to the
    // first play is due at 1.0, though the last play was only 0.375 earlier.
    for (int expected = 1; expected <= 3; ++expected) {
        m_Sound->Play();
        EXPECT_EQ(m_Sound->m_PlayCounter, expected);
        StepSeconds(0.375f);
    }
    StepSeconds(0.0f); // 1.125 s after the first play
    EXPECT_EQ(m_Sound->m_PlayCounter, 0);
}

TEST_F(ScriptableAudioTest, SingleInstanceWaitsForDestroyActiveSources)
{
    m_Sound->m_DontAllowMultipleInstances = true;
    m_Sound->m_IsDynamicPitch = false;
    // At half pitch the one-second clip would take two seconds to play, which makes the lifetime
    // checked below telling.
    m_Sound->m_Pitch = 0.5f;
    m_Sound->Play();
    m_Sound->Play();
    EXPECT_EQ(m_Started, 1);
    // Destroyed after the clip's normal-speed length, whatever the pitch.
    StepSeconds(1.01f);
    StepSeconds(0.0f);
    // The source is gone but its entry is still in the list, and that entry keeps refusing plays
    // until DestroyActiveAudioSources is called.
    EXPECT_FALSE(m_Sound->m_ActiveSources[0].IsSet());
    m_Sound->Play();
    EXPECT_EQ(m_Started, 1);
    m_Sound->DestroyActiveAudioSources();
    m_Sound->Play();
    EXPECT_EQ(m_Started, 2);
}

TEST_F(ScriptableAudioTest, SourcesGoUnderTheContainerAtTheirPosition)
{
    auto& container = Scene().CreateObject("sounds");
    // The container is moved away from the origin so that a local position would show: the source
    // must be at x = 1 in the world, not at 6.
    container.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    auto& variable = Engine().GetAssets().Create<QuillfenSDK::TransformRuntimeScriptableVariable>("container");
    variable.SetValue(&container.GetTransform());
    m_Sound->m_AutioSourcesContainer = variable;
    m_Sound->Play({1.0f, 2.0f, 0.0f}, 0.0f);
    const auto& source = m_Sound->m_ActiveSources.at(0);
    EXPECT_EQ(source->GetTransform().GetParent(), &container.GetTransform());
    EXPECT_FLOAT_EQ(source->GetTransform().GetPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(source->GetTransform().GetPosition().y, 2.0f);
}

// What the device really mixed, through OpenAL Soft's wave writer.
class ScriptableAudioOutputTest : public ScriptableAudioTest {
protected:
    void SetUp() override
    {
        if (!testsupport::UseWaveOutput()) {
            GTEST_SKIP() << "OpenAL started earlier in this process with another output; run this test on its own";
        }
        // The constructor already built a sound on the earlier engine. The restart replaces that
        // engine, so the sound is built again, with a clip short enough to leave silence between
        // plays.
        Restart();
        build(0.15f);
        // The device opens now, so even a silent test leaves a recording.
        Engine().GetSystem<engine::AudioSystem>().IsAvailable();
    }

    void Wait(float i_Seconds)
    {
        // The audio device mixes in real time while the engine clock moves only when stepped, so
        // both have to advance by the same amount.
        testsupport::WaitReal(i_Seconds);
        StepSeconds(i_Seconds);
    }

    std::vector<float> HeardFrequencies()
    {
        // The engine is shut down first so that the recording is finished before it is read.
        m_Engine.reset();
        const auto sound = testsupport::ReadWaveOutput();
        std::vector<float> heard;
        for (const auto& [from, to] : testsupport::SoundingRanges(sound.samples, sound.sampleRate, 0.02f)) {
            heard.push_back(testsupport::ZeroCrossingHz(std::span<const float>(sound.samples).subspan(from, to - from),
                                                        sound.sampleRate));
        }
        // Leaves the test with a new engine and a new sound. Settings made on the old sound are
        // lost, the switch is on again and m_Started is 0.
        Restart();
        build(0.15f);
        Engine().GetSystem<engine::AudioSystem>().IsAvailable();
        return heard;
    }
};

TEST_F(ScriptableAudioOutputTest, PitchRampRaisesTheHeardFrequency)
{
    m_Sound->m_IsDynamicPitch = true;
    m_Sound->m_IsIncrementalPitch = true;
    m_Sound->m_IncrementalPitchRange = {1.0f, 1.5f};
    // The range of 0.5 holds two steps of 0.25, so the pitches are 1, 1.25 and 1.5, and 440 Hz is
    // heard as 440, 550 and 660.
    m_Sound->m_PitchIncrement = 0.25f;
    for (int i = 0; i < 3; ++i) {
        m_Sound->Play();
        Wait(0.3f);
    }
    const auto heard = HeardFrequencies();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0], 440.0f, 8.0f);
    EXPECT_NEAR(heard[1], 550.0f, 10.0f);
    EXPECT_NEAR(heard[2], 660.0f, 12.0f);
}

TEST_F(ScriptableAudioOutputTest, SwitchOffAndMinimumIntervalWriteNothing)
{
    m_Switch->SetValue(false);
    m_Sound->Play();
    Wait(0.3f);
    EXPECT_TRUE(HeardFrequencies().empty());

    // These settings go on the new sound that HeardFrequencies has just built.
    m_Sound->m_UsePlayInterval = true;
    m_Sound->m_MinPlayInterval = 0.5f;
    // The last start counts from 0, so the clock has to pass 0.5 before a first play is let
    // through. The second play comes 0.2 after it and is refused, leaving one stretch of sound.
    StepSeconds(1.0f);
    m_Sound->Play();
    Wait(0.2f);
    m_Sound->Play();
    Wait(0.2f);
    EXPECT_EQ(HeardFrequencies().size(), 1u);
}

} // namespace
