/*
 * Plays a short clip by stepping game time and checks which picture the target renderer shows,
 * then records the sound of a player to check muting. The fixture owns the pictures and the clip;
 * a helper puts a player and its renderer on one object, and another turns the shown sprite back
 * into a frame number. Pictures follow game time alone, while the sound test must also let real
 * time pass.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineFixture.h"
#include "support/WaveOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace {

// A clip of four frames at 10 frames per second with one audio track.
class VideoPlayerTest : public testsupport::EngineTest {
protected:
    VideoPlayerTest()
    {
        for (int i = 0; i < 4; ++i) {
            // Each sprite has its own allocation, so its address stays the same while the vector
            // grows. The clip's frames refer to it, and shown() compares addresses.
            m_Pictures.push_back(std::make_unique<engine::Sprite>(engine::Image(2, 2)));
            m_Clip.frames.emplace_back(*m_Pictures.back());
        }
        m_Clip.frameRate = 10.0f;
        m_Clip.audioTracks.emplace_back(m_Sound);
    }

    // Everything is set before the first step, because that step starts playback.
    engine::VideoPlayer& player(bool i_Looping)
    {
        auto& object = Scene().CreateObject("screen");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        auto& video = object.AddComponent<engine::VideoPlayer>();
        video.clip = m_Clip;
        video.targetRenderer = renderer;
        video.isLooping = i_Looping;
        return video;
    }
    // Gives the index of the picture on the renderer, or -1 when it shows none of the clip's.
    int shown(const engine::VideoPlayer& i_Player) const
    {
        const engine::Sprite* sprite = i_Player.targetRenderer->GetSprite().Get();
        for (std::size_t i = 0; i < m_Pictures.size(); ++i) {
            if (m_Pictures[i].get() == sprite) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<std::unique_ptr<engine::Sprite>> m_Pictures;
    engine::AudioClip m_Sound{engine::AudioSamples{std::vector<float>(4410, 0.1f), 1, 44100}};
    engine::VideoClip m_Clip;
};

TEST_F(VideoPlayerTest, ShowsEachFrameInItsSlotOfGameTime)
{
    struct Case {
        bool looping;
        std::vector<int> frames; // after each step of 0.17 s
        bool playingAtTheEnd;
    };
    // Each frame lasts 0.1 s and the clip 0.4 s. The steps reach 0.17, 0.34, 0.51, 0.68 and 0.85
    // s. Played once, that is frames 1 and 3, then 3 held; looping, the last three wrap to 0.11,
    // 0.28 and 0.05 s, which are frames 1, 2 and 0.
    const Case cases[] = {
        {false, {1, 3, 3, 3, 3}, false}, // stops on the last frame
        {true, {1, 3, 1, 2, 0}, true},   // starts over
    };
    for (const Case& c : cases) {
        engine::VideoPlayer& video = player(c.looping);
        StepSeconds(0.0f); // started: plays on awake
        EXPECT_EQ(shown(video), 0);
        std::vector<int> frames;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            StepSeconds(0.17f);
            frames.push_back(shown(video));
        }
        EXPECT_EQ(frames, c.frames) << (c.looping ? "looping" : "once");
        EXPECT_EQ(video.IsPlaying(), c.playingAtTheEnd);
        Scene().Destroy(video.GetSceneObject());
        // Lets the queued destruction happen, so the next case runs without this player.
        StepSeconds(0.0f);
    }
}

// The mix as OpenAL's wave writer records it.
class VideoPlayerOutputTest : public VideoPlayerTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running.
        if (!testsupport::UseWaveOutput()) {
            GTEST_SKIP() << "OpenAL started earlier in this process with another output; run this test on its own";
        }
    }
};

TEST_F(VideoPlayerOutputTest, AMutedTrackPlaysOnSilentlyAndIsHeardWhenUnmuted)
{
    // At 2 s the tone is longer than all the waits below together, and its known pitch lets the
    // recording be recognised.
    m_Clip.audioTracks.front() = Engine().GetAssets().Create<engine::AudioClip>("tone", testsupport::SineSamples(440.0f, 2.0f));
    engine::VideoPlayer& video = player(true);
    video.SetDirectAudioMute(0, true); // before it plays
    video.SetDirectAudioMute(-1, true); // no such track: ignored
    StepSeconds(0.0f);
    auto* track = video.GetComponent<engine::AudioSource>();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsPlaying()) << "muted, it plays on";
    EXPECT_TRUE(video.GetDirectAudioMute(0));
    EXPECT_FALSE(video.GetDirectAudioMute(3));
    // The output records in real time, so the test really waits; the step then moves game time by
    // the same amount to keep the two together.
    testsupport::WaitReal(0.3f);
    StepSeconds(0.3f);

    video.SetDirectAudioMute(0, false);
    EXPECT_TRUE(track->IsPlaying());
    testsupport::WaitReal(0.3f);
    StepSeconds(0.3f);
    video.SetEnabled(false);
    EXPECT_FALSE(track->IsPlaying()) << "a disabled player stops its sound";
    testsupport::WaitReal(0.2f);

    // The engine goes before the recording is read, so that its output has ended. The player and
    // track must not be used from here on.
    m_Engine.reset();
    const auto sound = testsupport::ReadWaveOutput();
    const auto ranges = testsupport::SoundingRanges(sound.samples, sound.sampleRate, 0.02f);
    ASSERT_EQ(ranges.size(), 1u) << "heard only between the unmute and the disable";
    const auto heard = std::span<const float>(sound.samples).subspan(ranges[0].first, ranges[0].second - ranges[0].first);
    // The tolerances leave room for waits that do not end exactly on time.
    EXPECT_NEAR(static_cast<float>(heard.size()) / static_cast<float>(sound.sampleRate), 0.3f, 0.06f);
    EXPECT_NEAR(testsupport::ZeroCrossingHz(heard, sound.sampleRate), 440.0f, 5.0f);
    const float silentSeconds = static_cast<float>(ranges[0].first) / static_cast<float>(sound.sampleRate);
    EXPECT_GT(silentSeconds, 0.25f) << "silent while muted";
}

} // namespace
