/*
 * Checks that a sound written as WAV decodes back to the same samples, that a missing or corrupt
 * file raises a DataError carrying its path, and that the audio system stays usable with no
 * device. The file tests write into the fixture's directory. The device test restarts the engine
 * to see that the warning is not repeated.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "support/EngineFixture.h"
#include "support/WaveOutput.h"

#include <fstream>

namespace {

class AudioClipTest : public testsupport::EngineTest {};

TEST_F(AudioClipTest, WrittenWavDecodesToTheSameSound)
{
    const auto path = m_Directory.Path() / "tone.wav";
    const auto written = testsupport::SineSamples(440.0f, 0.25f, 0.5f, 22050);
    engine::WriteWavFile(path, written);
    const auto read = engine::DecodeAudioFile(path);
    EXPECT_EQ(read.channels, 1);
    EXPECT_EQ(read.sampleRate, 22050);
    // An assertion, because the loop below indexes both buffers by the size of the decoded one.
    ASSERT_EQ(read.samples.size(), written.samples.size());
    for (std::size_t i = 0; i < read.samples.size(); i += 97) {
        EXPECT_NEAR(read.samples[i], written.samples[i], 1.0e-4f);
    }
}

TEST_F(AudioClipTest, UnusableFilesNameTheFile)
{
    struct Case {
        const char* file;
        std::string bytes; // empty: the file is not written
        const char* problem;
    };
    // The corrupt WAV is built with its explicit length of 24, since it holds zero bytes; taken as
    // a plain C string it would end after five characters.
    const Case cases[] = {
        {"missing.wav", "", "no such sound file"},
        {"corrupt.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24), "cannot decode"},
        {"text.ogg", "not a sound at all", "cannot decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = m_Directory.Path() / c.file;
        if (!c.bytes.empty()) {
            // The temporary stream is destroyed at the end of this statement, so the file is
            // flushed and closed before it is decoded.
            std::ofstream(path, std::ios::binary) << c.bytes;
        }
        try {
            engine::DecodeAudioFile(path);
            ADD_FAILURE() << "decoded";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Source(), path.string());
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

// Under ctest's null output the device opens and plays nothing; without any
// output the system stays silent and says so once.
TEST_F(AudioClipTest, NoSoundDeviceIsSilentAndSaysSoOnce)
{
    // OpenAL reads this when it starts, so it has to be set before the first use of audio here. If
    // another test has already started OpenAL, the skip below applies.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const auto tone = testsupport::SineSamples(440.0f, 0.1f);
    testing::internal::CaptureStderr();
    bool available = false;
    for (int run = 0; run < 2; ++run) {
        auto& clip = Engine().GetAssets().Create<engine::AudioClip>("tone", tone);
        auto& audio = Engine().GetSystem<engine::AudioSystem>();
        available = available || audio.IsAvailable();
        EXPECT_FALSE(audio.IsPlaying(audio.Play(clip, {})));
        audio.PlayMusic(clip, 1.0f);
        EXPECT_FALSE(audio.IsMusicPlaying());
        StepSeconds(0.1f);
        Restart();
    }
    // Collected before the skip, so that the capture is ended on both paths. The text spans both
    // runs, and a second warning would break the exact comparison.
    const std::string said = testing::internal::GetCapturedStderr();
    if (available) {
        GTEST_SKIP() << "OpenAL started earlier in this process with an output";
    }
    EXPECT_EQ(said, "audio: no sound device could be opened; the game plays silently\n");
}

} // namespace
