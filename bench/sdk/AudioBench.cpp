// The cost of sound: a second of play with a hundred sound starts, and an
// engine frame with a number of sounds ringing. OpenAL Soft's null output
// mixes as a real device would, without a sound card.
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Audio/Scriptable_Audio/ScriptableAudio.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

engine::EngineSettings benchSettings()
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    engine::EngineSettings settings;
    settings.storePath = std::filesystem::temp_directory_path() / "brindle-bench-store.sqlite3";
    return settings;
}

QuillfenSDK::ScriptableAudio& popSound(engine::Engine& io_Engine)
{
    engine::AudioSamples pop;
    pop.samples.resize(44100 / 10);
    for (std::size_t i = 0; i < pop.samples.size(); ++i) {
        pop.samples[i] = 0.5f * std::sin(0.06f * static_cast<float>(i)) * (1.0f - static_cast<float>(i) / 4410.0f);
    }
    auto& assets = io_Engine.GetAssets();
    auto& on = assets.Create<QuillfenSDK::BoolRuntimeScriptableVariable>("sound on");
    on.SetValue(true);
    auto& sound = assets.Create<QuillfenSDK::ScriptableAudio>("pop");
    sound.m_IsSoundOn = on;
    sound.m_Clips = {&assets.Create<engine::AudioClip>("pop", pop)};
    sound.m_IsDynamicPitch = true;
    sound.m_IsIncrementalPitch = true;
    sound.m_IncrementalPitchRange = {1.0f, 2.0f};
    sound.m_PitchIncrement = 0.1f;
    sound.m_AutoResetIncrement = true;
    sound.m_IncrementResetTime = 1.0f;
    return sound;
}

// One second of 60 frames with 100 plays spread over it: each play makes a
// source object, a pool voice and its delayed destroy.
void BM_HundredPlaysASecond(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& sound = popSound(game);
    game.GetSystem<engine::AudioSystem>().IsAvailable();
    int played = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            while (played * 60 < (frame + 1) * 100) {
                sound.Play(0.0f);
                ++played;
            }
            game.Step(1.0f / 60.0f);
        }
        played = 0;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredPlaysASecond)->Unit(benchmark::kMillisecond);

// One frame of the audio system alone with N sounds ringing in the pool.
void BM_AudioFrame(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& audio = game.GetSystem<engine::AudioSystem>();
    auto& clip = *popSound(game).m_Clips[0];
    engine::VoiceSettings looping;
    looping.loop = true;
    for (int i = 0; i < state.range(0); ++i) {
        audio.Play(clip, looping);
    }
    for (auto _ : state) {
        audio.Advance(game);
    }
    state.counters["ringing"] = audio.GetPlayingVoiceCount();
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(8)->Arg(24);

// The whole engine frame with and without sounds being started in it.
void BM_FrameWithSound(benchmark::State& state)
{
    engine::Engine game(benchSettings());
    auto& sound = popSound(game);
    game.GetSystem<engine::AudioSystem>().IsAvailable();
    for (auto _ : state) {
        if (state.range(0) > 0) {
            sound.Play(0.0f);
        }
        game.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithSound)->Arg(0)->Arg(1);

} // namespace
