// Sound through OpenAL Soft's wave writer: what the device really mixed.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"
#include "support/WaveOutput.h"

namespace {

using testsupport::Between;
using testsupport::ToneLevel;
using testsupport::WaitReal;

// Plays through the device into a wave file, then closes the engine and measures that file.
// WaitReal lets real time pass for the device to mix, while StepSeconds advances the engine, so a
// test may need both.
class AudioOutputTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so no test measures a file that was
        // not written.
        if (!testsupport::UseWaveOutput()) {
            GTEST_SKIP() << "OpenAL started earlier in this process with another output; run this test on its own";
        }
    }

    engine::AudioSystem& Audio() { return Engine().GetSystem<engine::AudioSystem>(); }

    engine::AudioClip& Clip(float i_Hz, float i_Seconds)
    {
        return Engine().GetAssets().Create<engine::AudioClip>("tone", testsupport::SineSamples(i_Hz, i_Seconds));
    }

    // Closes the device and reads what it wrote.
    engine::AudioSamples Recording()
    {
        // The engine has to go first so that the device is closed before the file is read.
        // Afterwards the engine, the scene and references into them are unusable until Restart()
        // is called.
        m_Engine.reset();
        return testsupport::ReadWaveOutput();
    }
};

TEST_F(AudioOutputTest, PlayedClipReachesTheFileAtItsFrequency)
{
    auto& source = Scene().CreateObject("source").AddComponent<engine::AudioSource>(Audio());
    source.m_Clip = Clip(440.0f, 0.3f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The wait is longer than the 0.3 s clip, so the device has finished it before the engine
    // steps and is asked again.
    WaitReal(0.5f);
    StepSeconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());

    const auto sound = Recording();
    const auto ranges = testsupport::SoundingRanges(sound.samples, sound.sampleRate, 0.02f);
    // A single range shows that the sound has no gap, and makes the index 0 below valid.
    ASSERT_EQ(ranges.size(), 1u);
    // Only the sounding part is measured, since silence around it would lower the zero-crossing
    // frequency. subspan takes an offset and a count, hence the subtraction.
    const auto heard = std::span<const float>(sound.samples).subspan(ranges[0].first, ranges[0].second - ranges[0].first);
    EXPECT_NEAR(static_cast<float>(heard.size()) / static_cast<float>(sound.sampleRate), 0.3f, 0.03f);
    EXPECT_NEAR(testsupport::ZeroCrossingHz(heard, sound.sampleRate), 440.0f, 5.0f);
}

TEST_F(AudioOutputTest, SwitchesSilenceAtOnce)
{
    struct Case {
        const char* name;
        // A pointer to the switch under test, so one loop body serves all three switches. The
        // master switch appears twice because it has to silence effects and music alike.
        void (engine::AudioSystem::*off)(bool);
        bool music;
    };
    const Case cases[] = {
        {"master, effect", &engine::AudioSystem::SetMasterOn, false},
        {"master, music", &engine::AudioSystem::SetMasterOn, true},
        {"effects", &engine::AudioSystem::SetEffectsOn, false},
        {"music", &engine::AudioSystem::SetMusicOn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case closed the engine when it took its recording, so each case starts a
        // new one.
        Restart();
        // A loud quarter second, the switch off, a quarter second that must be silent.
        auto& clip = Clip(440.0f, 2.0f);
        // The effect loops and the clip lasts 2 s, far beyond the waits of 0.55 s in total, so
        // silence after the switch cannot come from the sound simply ending.
        engine::VoiceSettings looping;
        looping.loop = true;
        if (c.music) {
            Audio().PlayMusic(clip, 1.0f);
        } else {
            Audio().Play(clip, looping);
        }
        WaitReal(0.25f);
        (Audio().*c.off)(false);
        WaitReal(0.3f);
        const auto sound = Recording();
        // The switch falls at about 0.25 s. The windows end 0.05 s before it and begin 0.1 s after
        // it, which leaves room for late mixing.
        EXPECT_GT(ToneLevel(Between(sound, 0.05f, 0.2f), sound.sampleRate, 440.0f), 0.1f);
        // The peak is used instead of the tone level, so a leftover at any frequency fails.
        EXPECT_LT(testsupport::Peak(Between(sound, 0.35f, 0.5f)), 1.0e-3f);
    }
    // The last recording closed the engine, so the fixture is given a running one again.
    Restart();
}

TEST_F(AudioOutputTest, MusicComesBackWhenSwitchedOnAgain)
{
    Audio().SetMusicOn(false);
    Audio().PlayMusic(Clip(330.0f, 0.5f), 0.8f);
    WaitReal(0.25f);
    // PlayMusic is not called again: the music requested while the switch was off has to start
    // from this call alone.
    Audio().SetMusicOn(true);
    WaitReal(0.35f);
    EXPECT_TRUE(Audio().IsMusicPlaying());
    const auto sound = Recording();
    // The first window lies in the switched-off period, up to about 0.25 s, and the second in the
    // switched-on period from there to about 0.6 s.
    EXPECT_LT(testsupport::Peak(Between(sound, 0.02f, 0.2f)), 1.0e-3f);
    EXPECT_GT(ToneLevel(Between(sound, 0.3f, 0.55f), sound.sampleRate, 330.0f), 0.1f);
}

// With every source busy, the oldest non-looping sound is cut for the new
// one; when every busy source loops, the new play is refused.
TEST_F(AudioOutputTest, PoolCutsTheOldestOneShotAndNeverALoop)
{
    // Two sources are enough to fill the pool. Each sound has a pitch of its own, so the recording
    // tells which ones were audible when.
    Audio().SetPoolSize(2);
    engine::VoiceSettings once;
    engine::VoiceSettings looping;
    looping.loop = true;
    const auto first = Audio().Play(Clip(440.0f, 1.0f), once);
    const auto loop = Audio().Play(Clip(660.0f, 1.0f), looping);
    // Wide margins around each change: a busy machine may mix a little late.
    WaitReal(0.3f);
    const auto third = Audio().Play(Clip(990.0f, 1.0f), once);
    EXPECT_FALSE(Audio().IsPlaying(first));
    EXPECT_TRUE(Audio().IsPlaying(loop));
    EXPECT_TRUE(Audio().IsPlaying(third));
    WaitReal(0.3f);

    // Now one loop and the newest one-shot: a loop is refused nothing, the one-shot goes.
    const auto secondLoop = Audio().Play(Clip(1320.0f, 1.0f), looping);
    // The 660 Hz loop is older than the third sound, yet the third is cut: age decides only among
    // sounds that do not loop.
    EXPECT_FALSE(Audio().IsPlaying(third));
    EXPECT_TRUE(Audio().IsPlaying(secondLoop));
    const auto refused = Audio().Play(Clip(1760.0f, 1.0f), once);
    // A refused play still returns a handle, which simply reports that it is not playing.
    EXPECT_FALSE(Audio().IsPlaying(refused));
    EXPECT_TRUE(Audio().IsPlaying(loop));
    EXPECT_EQ(Audio().GetPlayingVoiceCount(), 2);
    WaitReal(0.3f);

    const auto sound = Recording();
    // The changes fall at about 0.3 s and 0.6 s. Each window keeps 0.08 s away from them, for
    // example 0.38 to 0.52 for the middle one.
    const auto before = Between(sound, 0.05f, 0.22f);
    const auto middle = Between(sound, 0.38f, 0.52f);
    const auto after = Between(sound, 0.68f, 0.82f);
    const int rate = sound.sampleRate;
    EXPECT_GT(ToneLevel(before, rate, 440.0f), 0.1f);
    EXPECT_LT(ToneLevel(middle, rate, 440.0f), 0.01f);
    EXPECT_GT(ToneLevel(middle, rate, 990.0f), 0.1f);
    EXPECT_LT(ToneLevel(after, rate, 990.0f), 0.01f);
    EXPECT_LT(ToneLevel(after, rate, 1760.0f), 0.01f);
    // The first loop has to sound in all three windows, untouched by the cuts around it.
    for (auto part : {before, middle, after}) {
        EXPECT_GT(ToneLevel(part, rate, 660.0f), 0.1f);
    }
    EXPECT_GT(ToneLevel(after, rate, 1320.0f), 0.1f);
}

TEST_F(AudioOutputTest, ADestroyedSourceStopsItsSound)
{
    auto& object = Scene().CreateObject("source");
    auto& source = object.AddComponent<engine::AudioSource>(Audio());
    source.m_Clip = Clip(440.0f, 1.0f);
    source.Play();
    WaitReal(0.2f);
    Scene().Destroy(object);
    // Destroy only queues the object, so a short step is needed for the engine to carry it out
    // before the recording goes on.
    StepSeconds(0.01f);
    WaitReal(0.3f);
    const auto sound = Recording();
    EXPECT_GT(ToneLevel(Between(sound, 0.05f, 0.18f), sound.sampleRate, 440.0f), 0.1f);
    // The clip lasts 1 s, so silence from 0.3 s on can only come from the destruction.
    EXPECT_LT(testsupport::Peak(Between(sound, 0.3f, 0.45f)), 1.0e-3f);
}

} // namespace
