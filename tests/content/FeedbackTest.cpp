/*
 * Checks the sounds, vibrations and danger vignette of the built game, and the data files that
 * describe them. The fixture swaps in a haptic backend that records, builds the whole game and
 * opens a level; tests then raise the game's own events or call Feedback::Play and count active
 * sound sources and recorded vibrations. Settings are followed across an engine restart, broken
 * sound files and broken JSON must be named in the message, and the last test listens to real
 * audio written to a wave file.
 */
#include "content/Feedback.h"
#include "content/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/haptics/HapticsSystem.h"
#include "support/EngineFixture.h"
#include "content/support/OpenLevel.h"
#include "support/WaveOutput.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace BrindleLink::Content {
namespace {

// The game built in a fresh engine, its vibrations recorded.
class FeedbackInPlay : public testsupport::EngineTest {
protected:
    // The backend is set before the game is built, so nothing is missed from start-up on. The
    // engine takes ownership of it; the raw pointer kept here is only for reading and must be
    // renewed by another build after a restart.
    void build(const std::filesystem::path& i_Sounds = Feedback::DefaultSoundFolder())
    {
        auto recording = std::make_unique<engine::RecordingHapticBackend>();
        m_Vibrations = recording.get();
        Engine().GetSystem<engine::HapticsSystem>().SetBackend(std::move(recording));
        m_Game = std::make_unique<GameScene>(BuildGame(Engine(), GameData::DefaultFolder(), i_Sounds));
        testsupport::OpenLevel(*m_Game);
        StepSeconds(1.0f); // past every sound's minimum interval from start-up
    }

    Feedback& feedback() { return *m_Game->feedback; }
    // Counts the sources now active for one moment's sound, not every play so far. A moment
    // without a sound makes at() throw.
    std::size_t played(const std::string& i_Moment) { return feedback().sounds.at(i_Moment)->m_ActiveSources.size(); }

    // Declared in the derived fixture, so it is destroyed before the engine held by the base
    // class, in which the game was built.
    std::unique_ptr<GameScene> m_Game;
    engine::RecordingHapticBackend* m_Vibrations = nullptr;
};

TEST_F(FeedbackInPlay, MomentsOfPlaySoundAndVibrate)
{
    build();
    SharedAssets& shared = *m_Game->shared;
    struct Case {
        const char* moment;
        std::function<void()> happen;
        bool vibrates;
    };
    const Case cases[] = {
        {"shuffle", [&] { shared.shuffleStarted.Raise(); }, true},
        {"comboWentOff", [&] { shared.comboWentOff.Raise(); }, true},
        {"hammerHit", [&] { shared.hammerHit.Raise(); }, true},
        {"coins", [&] { shared.coins.Add(5); }, true},
        {"comboInserted", [&] { m_Game->powers->rocketCombo.OnActivate.Invoke(); }, true},
        {"bombThrow", [&] { m_Game->powers->bomb.OnUseInitiated.Invoke(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // The record grows through the whole test, so a vibration shows as growth over this
        // number, not as a fixed count.
        const std::size_t before = m_Vibrations->GetEntries().size();
        c.happen();
        EXPECT_EQ(played(c.moment), 1u);
        EXPECT_EQ(m_Vibrations->GetEntries().size() > before, c.vibrates);
        StepSeconds(0.5f);
    }
    // Coins taken away make no sound.
    const std::size_t coins = played("coins");
    // Compared with the count just before, because the sound of the coins added earlier may still
    // be active.
    shared.coins.Add(-3);
    EXPECT_EQ(played("coins"), coins);
}

TEST_F(FeedbackInPlay, SwitchesSilenceAtOnceAndAreKept)
{
    build();
    auto& audio = Engine().GetSystem<engine::AudioSystem>();
    auto& haptics = Engine().GetSystem<engine::HapticsSystem>();
    EXPECT_TRUE(audio.IsEffectsOn() && audio.IsMusicOn() && haptics.IsOn());
    feedback().soundSwitch.SetValue(false);
    feedback().musicSwitch.SetValue(false);
    feedback().hapticsSwitch.SetValue(false);
    EXPECT_FALSE(audio.IsEffectsOn() || audio.IsMusicOn() || haptics.IsOn());
    feedback().Play("button");
    EXPECT_EQ(played("button"), 0u);
    EXPECT_TRUE(m_Vibrations->GetEntries().empty());
    // The default of -1 tells a stored "off" (0) from a setting that was never written.
    EXPECT_EQ(Engine().GetStore().GetInt("settings.sound", -1), 0);

    // The game goes first because it was built in the engine that Restart replaces. The second
    // build then has only the store to learn the switches from.
    m_Game.reset();
    Restart();
    build();
    EXPECT_FALSE(feedback().soundOn->GetValue());
    EXPECT_FALSE(feedback().musicOn->GetValue());
    EXPECT_FALSE(Engine().GetSystem<engine::HapticsSystem>().IsOn());
    feedback().soundSwitch.SetValue(true);
    feedback().Play("button");
    EXPECT_EQ(played("button"), 1u);
}

TEST_F(FeedbackInPlay, VignettePulsesWhileTheLeadIsInDanger)
{
    build();
    auto& lead = m_Game->shared->furthestPathPosition;
    // The chain stands still, so only the test moves the lead.
    m_Game->shared->trackMover.GetValue()->SetEnabled(false);
    // Read from the same folder that build uses by default, so the limits below follow the data
    // when it is retuned.
    const auto& tuning = FeedbackData::Load(GameData::DefaultFolder()).vignette;
    const auto* look = m_Game->feedback->vignette->m_Volume->m_Profile->TryGet<engine::Vignette>();
    lead.SetValue(tuning.dangerFraction + 0.01f);
    float low = 1.0f;
    float high = 0.0f;
    // 240 frames of a sixtieth are 4 seconds. Frames 0 to 60 are left out of the measurement to
    // let the effect fade in; otherwise the low value would be that of the fade and not of the
    // pulse.
    for (int frame = 0; frame < 240; ++frame) {
        StepSeconds(1.0f / 60.0f);
        lead.SetValue(tuning.dangerFraction + 0.01f);
        if (frame > 60) {
            low = std::min(low, look->GetIntensity());
            high = std::max(high, look->GetIntensity());
        }
    }
    EXPECT_NEAR(low, tuning.minIntensity, 0.02f);
    EXPECT_NEAR(high, tuning.maxIntensity, 0.02f);

    // Pushed back: it fades out; the level's end does the same.
    lead.SetValue(tuning.dangerFraction - 0.1f);
    // Treats blinkRate as seconds and adds two spare frames: a rate of 0.5 would give 32 frames.
    for (int frame = 0; frame < 60 * tuning.blinkRate + 2; ++frame) {
        StepSeconds(1.0f / 60.0f);
    }
    EXPECT_EQ(look->GetIntensity(), 0.0f);
    lead.SetValue(1.0f);
    // No frame is stepped here: the effect switches on as soon as the lead changes, and off again
    // as soon as the level fails.
    EXPECT_TRUE(m_Game->feedback->vignette->IsEffectOn());
    m_Game->levels->Fail();
    EXPECT_FALSE(m_Game->feedback->vignette->IsEffectOn());
}

TEST_F(FeedbackInPlay, AMissingOrCorruptClipIsNamedAndTheGameGoesOnWithoutIt)
{
    const auto sounds = m_Directory.Path() / "sounds";
    // A copy, so the damage below does not touch the game's own sound folder.
    std::filesystem::copy(Feedback::DefaultSoundFolder(), sounds);
    std::filesystem::remove(sounds / "link-pop.wav");
    // The file begins like a wave file but holds no valid one, so it is found and then fails to
    // decode, a different message from that of the missing file.
    std::ofstream(sounds / "collect.wav", std::ios::binary | std::ios::trunc) << "RIFF....WAVEfmt garbage";
    // Capturing starts before the build because the clips are loaded, and complained about, during
    // it.
    testing::internal::CaptureStderr();
    build(sounds);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((sounds / "link-pop.wav").string() + ": file: no such sound file"), std::string::npos) << said;
    EXPECT_NE(said.find((sounds / "collect.wav").string() + ": file: cannot decode"), std::string::npos) << said;

    feedback().Play("linkBall");
    feedback().Play("collect");
    feedback().Play("linkDropped");
    EXPECT_EQ(played("linkBall"), 0u);
    EXPECT_EQ(played("collect"), 0u);
    // The control: a clip that was left alone still plays beside the two broken ones.
    EXPECT_EQ(played("linkDropped"), 1u);
    RunFrames(120);
}

TEST(FeedbackData, ErrorsNameTheFileAndTheField)
{
    testsupport::TempDirectory folder;
    const auto data = GameData::DefaultFolder();
    // One row is one mistake: the file to change, the change itself, and the text that must appear
    // in the error.
    struct Case {
        const char* file;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* field;
    };
    const Case cases[] = {
        {"feedback.json", [](auto& j) { j["sounds"]["jump"] = j["sounds"]["win"]; }, "sounds.jump"},
        {"feedback.json", [](auto& j) { j["sounds"].erase("win"); }, "has no sound for 'win'"},
        {"feedback.json", [](auto& j) { j["sounds"]["win"]["clips"] = nlohmann::json::array(); }, "sounds.win.clips"},
        {"feedback.json", [](auto& j) { j["sounds"]["win"]["volume"] = {0.9, 0.2}; }, "sounds.win.volume"},
        {"feedback.json", [](auto& j) { j["sounds"]["linkBall"]["pitchRamp"]["step"] = -0.1; }, "sounds.linkBall.pitchRamp.step"},
        {"feedback.json", [](auto& j) { j["haptics"]["win"]["preset"] = "buzz"; }, "haptics.win.preset"},
        {"feedback.json", [](auto& j) { j["vignette"]["maxIntensity"] = 0.1; }, "vignette.maxIntensity"},
        {"feedback.json", [](auto& j) { j["vignette"]["ease"] = "Wobbly"; }, "vignette.ease"},
        {"feedback.json", [](auto& j) { j["saveKeys"]["sound"] = ""; }, "saveKeys.sound"},
        {"haptics.json", [](auto& j) { j.erase("failure"); }, "preset 'failure' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Both files are copied afresh for each row, overwriting the last edit, so a row can fail
        // only through its own mistake.
        for (const char* name : {"feedback.json", "haptics.json"}) {
            std::filesystem::copy_file(data / name, folder.Path() / name, std::filesystem::copy_options::overwrite_existing);
        }
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(data / c.file));
        c.edit(json);
        // The unnamed stream closes at the end of the statement, so Load reads a complete file.
        std::ofstream(folder.Path() / c.file) << json.dump(2);
        try {
            FeedbackData::Load(folder.Path());
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& error) {
            // The source must be the file that was edited, so a fault in haptics.json may not be
            // blamed on feedback.json.
            EXPECT_EQ(error.Source(), (folder.Path() / c.file).string());
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

// Every made sound of the game, played through its asset, reaches OpenAL
// Soft's wave writer at a healthy level.
class FeedbackOutput : public FeedbackInPlay {};

TEST_F(FeedbackOutput, EverySoundOfTheGameIsHeard)
{
#if defined(__SANITIZE_ADDRESS__)
    // The check listens in real time; a sanitizer build steps the game too
    // slowly to keep each sound inside its window. The normal build runs it.
    GTEST_SKIP() << "real-time sound levels are checked by the normal build";
#endif
    // The output can be chosen only before OpenAL starts in this process, so this comes before the
    // build.
    if (!testsupport::UseWaveOutput()) {
        GTEST_SKIP() << "OpenAL started earlier in this process with another output; run this test on its own";
    }
    build();
    // Music would play under every sound and could hide a silent one.
    feedback().musicSwitch.SetValue(false);
    std::vector<std::pair<std::string, float>> starts;
    const auto began = std::chrono::steady_clock::now();
    for (const auto& [moment, sound] : feedback().sounds) {
        // Start times come from the real clock because OpenAL Soft plays in real time, whatever
        // time the game is stepped by.
        starts.emplace_back(moment, std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count());
        sound->Play(0.0f);
        // Real time passes so that the sound is rendered, then the game is stepped by the same
        // amount, which keeps the two close together.
        testsupport::WaitReal(0.3f);
        StepSeconds(0.3f);
    }
    // The wave file is read only after the game, and then the engine that plays the audio, are
    // gone.
    m_Game.reset();
    m_Engine.reset();
    const auto heard = testsupport::ReadWaveOutput();
    for (const auto& [moment, at] : starts) {
        // Each sound is looked for in the 0.3 seconds after its start: one begun at 0.9 is
        // measured from 0.9 to 1.2. The window matches the wait above, so the next sound cannot
        // stand in for a silent one.
        EXPECT_GT(testsupport::Peak(testsupport::Between(heard, at, at + 0.3f)), 0.1f) << moment;
    }
    // A peak below 0.99 over the whole recording leaves room under full scale, so no sound is
    // clipped.
    EXPECT_LT(testsupport::Peak(heard.samples), 0.99f);
    Restart();
}

} // namespace
} // namespace BrindleLink::Content
