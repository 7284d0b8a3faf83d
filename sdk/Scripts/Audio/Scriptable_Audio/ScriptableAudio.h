#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/BoolRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

#include <vector>

namespace QuillfenSDK {

// A sound asset: clips and the rules for playing them. Every admitted play
// makes a fresh audio source in the scene, with a clip picked at random, a
// volume and a pitch (which may ramp up with successive plays), started now
// or after a delay and destroyed when it is over. All timing is on unscaled
// real time. A play is refused while the sound switch is off, within the
// minimum interval of the last start, or, for a single-instance sound, while
// an earlier source is registered. An asset without clips plays nothing.
// Its random picks come from a generator of its own, so sounds (on or off)
// never change the game's seeded random numbers.
class ScriptableAudio : public engine::Asset {
public:
    engine::Ref<BoolRuntimeScriptableVariable> m_IsSoundOn;
    std::vector<engine::Ref<engine::AudioClip>> m_Clips;
    bool m_RandomizeVolume = false;
    engine::Vector2 m_VolumeRange{1.0f, 1.0f};
    float m_Volume = 1.0f;
    bool m_IsDynamicPitch = false;
    bool m_IsIncrementalPitch = false;
    engine::Vector2 m_IncrementalPitchRange{1.0f, 1.0f};
    float m_PitchIncrement = 0.0f;
    int m_PlayCounter = 0;
    bool m_AutoResetIncrement = false;
    float m_IncrementResetTime = 0.0f;
    engine::Vector2 m_PitchRange{1.0f, 1.0f};
    float m_Pitch = 1.0f;
    float m_SpatialBlend = 0.0f;
    bool m_UseTemplate = false;
    // Its root carries the audio source to copy.
    engine::ComponentTemplate<engine::AudioSource> m_SourceTemplate;
    bool m_Loop = false;
    bool m_DontAllowMultipleInstances = false;
    bool m_AutoDestroy = true;
    float m_Lifetime = 0.0f;
    engine::Ref<TransformRuntimeScriptableVariable> m_AutioSourcesContainer;
    float m_Delay = 0.0f;
    bool m_UsePlayInterval = false;
    float m_MinPlayInterval = 0.0f;
    engine::CallbackList<> m_OnPlay;
    float m_LastPlayTime = 0.0f;
    std::vector<engine::Ref<engine::AudioSource>> m_ActiveSources;

    void Play();
    void Play(float i_Delay);
    void Play(engine::Vector3 i_Position, float i_Delay);
    void ResetPlayCounter() { m_PlayCounter = 0; }
    void DestroyActiveAudioSources();

private:
    bool canPlay() const;
    engine::AudioSource& createAudioSource(const engine::Vector3& i_Position);
    void playSource(engine::AudioSource& i_Source);
    void increasePlayCount();
    float getPitch();
    float getVolume();

    engine::Random m_Random{1};
};

} // namespace QuillfenSDK
