/*
 * Checks the setter components, each of which writes one property of the engine, such as the time
 * scale, an animator parameter, a volume, a colour or a text. The usual path is to add the
 * component, fill its public fields, call its method and read the property back from the engine
 * object. Setters that work over time or on their own are driven with StepSeconds, so expected
 * values depend on the sum of the steps taken so far. Simple forwarding setters share one table of
 * cases, while those with state, ranges or an order of events have tests of their own.
 */
#include "sdk/Scripts/Setters/AnimatorParameterSetter.h"
#include "sdk/Scripts/Setters/AudioSourceStateSetter.h"
#include "sdk/Scripts/Setters/LocalPositionSetter.h"
#include "sdk/Scripts/Setters/MaterialSetter.h"
#include "sdk/Scripts/Setters/RectTransformAnchoredPositionSetter.h"
#include "sdk/Scripts/Setters/ScaleSetter.h"
#include "sdk/Scripts/Setters/SceneObjectsActiveStateSetter.h"
#include "sdk/Scripts/Setters/TextColorSetter.h"
#include "sdk/Scripts/Setters/TargetFrameRateSetter.h"
#include "sdk/Scripts/Setters/TextMaterialSetter.h"
#include "sdk/Scripts/Setters/TextSetter.h"
#include "sdk/Scripts/Setters/TimeScaleSetter.h"
#include "sdk/Scripts/Setters/TrailRendererColorSetter.h"
#include "sdk/Scripts/Setters/TweenCapacitySetter.h"
#include "sdk/Scripts/Setters/Vector2PositionSetter.h"
#include "sdk/Scripts/Setters/VideoPlayerMuteSetter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Errors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "support/EngineFixture.h"
#include "support/WaveOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QuillfenSDK {
namespace {

class Setters : public testsupport::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so components added here don't carry over
    // from one test to the next.
    engine::SceneObject& holder = Scene().CreateObject("setters");
    engine::Clock& Clock() { return Engine().GetClock(); }
};

TEST_F(Setters, TimeScaleMovesLinearlyOnRealTimeAndADisableRestoresIt)
{
    auto& setter = holder.AddComponent<TimeScaleSetter>();
    setter.m_TargetTimeScale = 0.5f;
    setter.Apply();
    std::vector<float> scales;
    // Five steps of 0.04 s make up the 0.2 s change from 1 to 0.5, so each step takes off 0.1. On
    // scaled time the later steps would count for less as the clock slows, and the values would
    // lag behind this line.
    for (int i = 0; i < 5; ++i) {
        StepSeconds(0.04f);
        scales.push_back(Clock().GetTimeScale());
    }
    const std::vector<float> linear{0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
    for (std::size_t i = 0; i < linear.size(); ++i) {
        EXPECT_NEAR(scales[i], linear[i], 1e-4f) << "step " << i;
    }

    // From a paused clock the way back still moves, since it runs on real time.
    setter.m_TargetTimeScale = 0.0f;
    // Without the tween, Apply writes the target at once, which gives the paused clock needed for
    // the next check.
    setter.m_UseTween = false;
    setter.Apply();
    EXPECT_EQ(Clock().GetTimeScale(), 0.0f);
    setter.m_UseTween = true;
    setter.Revert();
    // Half of the 0.2 s way back from 0 to 1 has passed, hence 0.5.
    StepSeconds(0.1f);
    EXPECT_NEAR(Clock().GetTimeScale(), 0.5f, 1e-4f);
    // Disabling in the middle of the change must both restore 1 and end the tween. A tween still
    // running would write its own value over the 1 during the next step.
    setter.SetEnabled(false);
    EXPECT_EQ(Clock().GetTimeScale(), 1.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(Clock().GetTimeScale(), 1.0f); // the change was killed, not left running
}

TEST_F(Setters, AnimatorParameterOfEachKindIsSetByItsId)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "door";
    controller->parameters = {{"open", engine::AnimatorParameterType::Bool, 0.0f},
                              {"knock", engine::AnimatorParameterType::Trigger, 0.0f},
                              {"stage", engine::AnimatorParameterType::Integer, 0.0f},
                              {"speed", engine::AnimatorParameterType::Float, 0.0f}};
    controller->states.push_back({"idle", {}, 1.0f});
    auto& animator = holder.AddComponent<engine::Animator>();
    animator.m_Controller = controller;
    auto& setter = holder.AddComponent<AnimatorParameterSetter>();
    setter.m_TargetAnimator = animator;
    // Name, id and type have to change together, because the setter finds the parameter by the
    // stored id and picks the value field to write by type.
    const auto use = [&setter](const char* i_Name, AnimatorParameterType i_Type) {
        setter.m_ParameterName = i_Name;
        setter.m_ParameterID = engine::Animator::StringToHash(i_Name);
        setter.m_ParameterType = i_Type;
    };

    use("open", AnimatorParameterType::Bool);
    setter.m_BoolValue = true;
    setter.Set();
    EXPECT_TRUE(animator.GetBool("open"));

    use("knock", AnimatorParameterType::Trigger);
    setter.Set();
    // A trigger that has been set and not yet used up reads as true through GetBool.
    EXPECT_TRUE(animator.GetBool("knock"));

    use("stage", AnimatorParameterType::Integer);
    setter.m_IntegerValue = 7;
    setter.Set();
    EXPECT_EQ(animator.GetInteger("stage"), 7);
    setter.m_UseRange = true;
    // The upper end is left out for integers: {1, 4} yields 1, 2 and 3. If the draws are even, a
    // hundred of them make it practically certain that each of the three turns up, so the exact
    // set can be compared.
    setter.m_IntegerValueRange = {1, 4};
    std::set<int> stages;
    for (int i = 0; i < 100; ++i) {
        setter.Set();
        stages.insert(animator.GetInteger("stage"));
    }
    EXPECT_EQ(stages, (std::set<int>{1, 2, 3}));

    use("speed", AnimatorParameterType::Float);
    setter.m_UseRange = false;
    setter.m_FloatValue = 1.5f;
    setter.Set();
    EXPECT_EQ(animator.GetFloat("speed"), 1.5f);
    setter.m_UseRange = true;
    setter.m_FloatValueRange = {2.0f, 3.0f};
    for (int i = 0; i < 50; ++i) {
        setter.Set();
        // Unlike the integer range, the float range is checked with both of its ends allowed.
        EXPECT_GE(animator.GetFloat("speed"), 2.0f);
        EXPECT_LE(animator.GetFloat("speed"), 3.0f);
    }

    // A stale id (the name changed after it was stored) is a data error, not a silent miss.
    setter.m_ParameterID = engine::Animator::StringToHash("sped");
    // The name field still holds the valid "speed", so the throw shows that the lookup goes by the
    // id alone.
    EXPECT_THROW(setter.Set(), engine::DataError);
}

TEST_F(Setters, AudioStateAlternatesAndAPlayDuringAFadeOutFadesInFromSilence)
{
    auto& source = holder.AddComponent<engine::AudioSource>(Engine().GetSystem<engine::AudioSystem>());
    source.m_Clip = Engine().GetAssets().Create<engine::AudioClip>("hum", testsupport::SineSamples(220.0f, 5.0f));
    auto& setter = holder.AddComponent<AudioSourceStateSetter>();
    setter.m_Source = source;
    setter.m_Animate = true;
    setter.m_Volume = 0.8f;
    setter.m_Duration = 0.2f;

    setter.Play();
    EXPECT_TRUE(source.IsPlaying());
    // An animated Play starts the source first and raises the volume from 0, so the sound is
    // already running while still silent.
    EXPECT_EQ(source.GetVolume(), 0.0f);
    StepSeconds(0.1f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 0.8 = 0.6.
    EXPECT_NEAR(source.GetVolume(), 0.6f, 0.05f); // OutQuad halfway
    StepSeconds(0.1f);
    EXPECT_NEAR(source.GetVolume(), 0.8f, 1e-4f);

    setter.Stop();
    // Only half of the 0.2 s fade-out has passed, so the next Play meets a source that is still
    // fading.
    StepSeconds(0.1f);
    const float fading = source.GetVolume();
    EXPECT_LT(fading, 0.8f);
    setter.Play();
    // The new fade starts from 0, not from the volume the fade-out had reached.
    EXPECT_EQ(source.GetVolume(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.05f);
    const float rising = source.GetVolume();
    setter.Play(); // ignored: already wanting play
    // With the 0.05 s before it, this outlasts the 0.2 s fade-in, so the volume has settled at
    // 0.8. The source must still be playing: the abandoned fade-out may not stop it when its time
    // would have been up.
    StepSeconds(0.2f);
    EXPECT_GT(source.GetVolume(), rising);
    EXPECT_NEAR(source.GetVolume(), 0.8f, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());

    setter.Stop();
    // Longer than the 0.2 s fade-out, at whose end the source itself is stopped.
    StepSeconds(0.25f);
    EXPECT_FALSE(source.IsPlaying());

    setter.m_Animate = false;
    setter.Play();
    // With m_Animate off, Play starts the source at once and no step is needed.
    EXPECT_TRUE(source.IsPlaying());
    setter.SetEnabled(false); // forgets the wanted state, leaves the sound
    EXPECT_TRUE(source.IsPlaying());
    setter.SetEnabled(true);
    setter.Stop(); // not wanting play any more: nothing to stop
    EXPECT_TRUE(source.IsPlaying());
}

// The members that forward one call: each case acts and checks the engine side.
struct ForwardCase {
    const char* name;
    std::function<void(engine::SceneObject&)> actAndCheck;
};

TEST_F(Setters, ForwardingMembersWriteTheirProperty)
{
    const std::vector<ForwardCase> cases{
        {"ScaleSetter", [](engine::SceneObject& o) {
             // Set before the setter is added, so that 2 is the scale found on the object and the
             // one Revert brings back, even after two later writes.
             o.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
             auto& s = o.AddComponent<ScaleSetter>();
             s.m_TargetScale = {3.0f, 4.0f, 5.0f};
             s.Apply();
             EXPECT_EQ(o.GetTransform().GetLocalScale(), (engine::Vector3{3.0f, 4.0f, 5.0f}));
             s.SetScale({1.0f, 1.0f, 1.0f});
             EXPECT_EQ(o.GetTransform().GetLocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
             s.Revert();
             EXPECT_EQ(o.GetTransform().GetLocalScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
         }},
        {"LocalPositionSetter", [](engine::SceneObject& o) {
             auto& s = o.AddComponent<LocalPositionSetter>();
             s.m_LocalPosition = {1.0f, -2.0f, 3.0f};
             s.Set();
             EXPECT_EQ(o.GetTransform().GetLocalPosition(), (engine::Vector3{1.0f, -2.0f, 3.0f}));
         }},
        {"MaterialSetter", [](engine::SceneObject& o) {
             auto& renderer = o.AddComponent<engine::SpriteRenderer>();
             auto& s = o.AddComponent<MaterialSetter>();
             auto& assets = engine::Engine::Current().GetAssets();
             for (const char* name : {"a", "b", "c"}) {
                 s.m_Materials.emplace_back(assets.Create<engine::Material>(std::string("material ") + name));
             }
             s.m_Renderer = renderer;
             s.Set(2);
             EXPECT_EQ(renderer.GetSharedMaterial(), s.m_Materials[2]);
             // With three materials, 5 and -1 are both out of range. Such an index is ignored and
             // the renderer keeps the material it has.
             s.Set(5);
             s.Set(-1);
             EXPECT_EQ(renderer.GetSharedMaterial(), s.m_Materials[2]);
             // Enabling assigns the first material, so the choice of index 2 doesn't survive being
             // switched off and on.
             s.SetEnabled(false);
             s.SetEnabled(true);
             EXPECT_EQ(renderer.GetSharedMaterial(), s.m_Materials[0]);
         }},
        {"RectTransformAnchoredPositionSetter", [](engine::SceneObject& o) {
             auto& rect = o.AddComponent<engine::RectTransform>();
             auto& s = o.AddComponent<RectTransformAnchoredPositionSetter>();
             s.m_Target = rect;
             s.m_Position = {10.0f, 20.0f};
             s.Set();
             EXPECT_EQ(rect.anchoredPosition, (engine::Vector2{10.0f, 20.0f}));
             // The overload writes the given position in place of the one in m_Position.
             s.Set(engine::Vector2{-1.0f, 2.0f});
             EXPECT_EQ(rect.anchoredPosition, (engine::Vector2{-1.0f, 2.0f}));
         }},
        {"TextColorSetter", [](engine::SceneObject& o) {
             auto& label = o.AddComponent<engine::TextLabel>();
             auto& s = o.AddComponent<TextColorSetter>();
             s.m_Text = label;
             s.m_Color = {0.1f, 0.2f, 0.3f, 1.0f};
             s.Apply();
             EXPECT_EQ(label.GetColor(), s.m_Color);
             // A colour passed in goes straight to the label and takes the place of the one
             // applied from m_Color.
             s.Apply(engine::Color::Clear());
             EXPECT_EQ(label.GetColor(), engine::Color::Clear());
         }},
        {"TrailRendererColorSetter", [](engine::SceneObject& o) {
             auto& trail = o.AddComponent<engine::TrailRenderer>();
             auto& s = o.AddComponent<TrailRendererColorSetter>();
             s.m_Renderer = trail;
             s.m_StartColor = {1.0f, 0.0f, 0.0f, 1.0f};
             s.m_EndColor = {0.0f, 0.0f, 1.0f, 0.0f};
             s.Apply();
             EXPECT_EQ(trail.GetStartColor(), s.m_StartColor);
             EXPECT_EQ(trail.GetEndColor(), s.m_EndColor);
             // One colour given as an argument is written to both ends of the trail.
             s.Apply(engine::Color::White());
             EXPECT_EQ(trail.GetStartColor(), engine::Color::White());
             EXPECT_EQ(trail.GetEndColor(), engine::Color::White());
         }},
        {"TargetFrameRateSetter", [](engine::SceneObject& o) {
             // Adding the component is enough to set the frame rate; no method is called.
             o.AddComponent<TargetFrameRateSetter>();
             EXPECT_EQ(engine::Engine::Current().GetTargetFrameRate(), 60);
         }},
        {"TextMaterialSetter", [](engine::SceneObject& o) {
             // The label keeps referring to these after the lambda has returned, while its object
             // is still in the scene. As plain locals they would be gone by then.
             static engine::TextMaterial material;
             static engine::FontAsset font;
             auto& label = o.AddComponent<engine::TextLabel>();
             auto& setter = o.AddComponent<TextMaterialSetter>();
             setter.m_Text = label;
             setter.m_Material = material;
             setter.m_FontAsset = font;
             setter.Apply();
             EXPECT_EQ(label.GetSharedMaterial().Get(), &material);
             EXPECT_EQ(label.GetFontAsset().Get(), &font);
         }},
        {"VideoPlayerMuteSetter", [](engine::SceneObject& o) {
             auto& setter = o.AddComponent<VideoPlayerMuteSetter>();
             setter.Mute(); // no player: nothing
             auto& player = o.AddComponent<engine::VideoPlayer>();
             setter.m_Player = player;
             setter.Mute();
             EXPECT_TRUE(player.GetDirectAudioMute(0));
             setter.Unmute();
             EXPECT_FALSE(player.GetDirectAudioMute(0));
         }},
        {"TweenCapacitySetter", [](engine::SceneObject& o) {
             o.AddComponent<TweenCapacitySetter>();
             // A lower bound, not an exact size, since the pool may already hold more than was
             // asked for.
             EXPECT_GE(engine::Engine::Current().GetSystem<engine::TweenSystem>().GetPoolSize(), 250u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an object of its own, so components added by one case can't be found by
        // another.
        c.actAndCheck(Scene().CreateObject(c.name));
    }
}

TEST_F(Setters, ActiveStatesApplyInListOrderThenReport)
{
    auto& target = Scene().CreateObject("target");
    auto& other = Scene().CreateObject("other");
    auto& setter = holder.AddComponent<SceneObjectsActiveStateSetter>();
    // The target is listed twice, off and then on, and ends up on because the entries are applied
    // in order. The last entry refers to no object and must be skipped without keeping the
    // completion event from firing.
    setter.m_SceneObjects = {{target, false}, {other, false}, {target, true}, {engine::Ref<engine::SceneObject>(), true}};
    bool completed = false;
    setter.m_OnComplete.BindCall(holder, [&] { completed = true; });
    // No method is called on the setter: it applies its list by itself, and this step is enough
    // for that.
    StepSeconds(0.02f);
    EXPECT_TRUE(target.IsActiveSelf());
    EXPECT_FALSE(other.IsActiveSelf());
    EXPECT_TRUE(completed);
}

TEST_F(Setters, Vector2PositionFollowsTheVariableWhileEnabled)
{
    auto& variable = Engine().GetAssets().Create<Vector2RuntimeScriptableVariable>("finger");
    variable.SetValue({1.0f, 2.0f});
    auto& object = Scene().CreateObject("follower");
    // The object stays inactive while the fields are filled, so that the setter is first enabled
    // with its variable and offset in place.
    object.SetActive(false);
    auto& setter = object.AddComponent<Vector2PositionSetter>();
    setter.m_Position = variable;
    setter.m_Offset = {0.5f, -0.5f, 3.0f};
    object.SetActive(true);
    // The offset is added to the variable's x and y, 1 + 0.5 and 2 - 0.5, while z comes from the
    // offset alone.
    EXPECT_EQ(object.GetTransform().GetPosition(), (engine::Vector3{1.5f, 1.5f, 3.0f}));
    variable.SetValue({4.0f, 4.0f});
    EXPECT_EQ(object.GetTransform().GetPosition(), (engine::Vector3{4.5f, 3.5f, 3.0f}));
    // Disabling ends the subscription, so the object keeps its last position when the variable
    // moves on to 9.
    setter.SetEnabled(false);
    variable.SetValue({9.0f, 9.0f});
    EXPECT_EQ(object.GetTransform().GetPosition(), (engine::Vector3{4.5f, 3.5f, 3.0f}));
}

TEST_F(Setters, TextShowsThePrefixAndTheFormattedNumber)
{
    struct Case {
        const char* format;
        int value;
        const char* text;
    };
    // An empty format prints the plain number. D pads the digits and leaves the sign out of the
    // count, so -5 with "d2" gives -05. N groups thousands and shows no decimals unless a count
    // follows. The F1 case has to stay last, because the checks on bad formats below expect its
    // text to be on the label still.
    const std::vector<Case> cases{
        {"", 12, "x12"},        {"", -3, "x-3"},         {"D4", 12, "x0012"},     {"d2", -5, "x-05"},
        {"N0", 1234567, "x1,234,567"}, {"N", 999, "x999"}, {"N2", -1000, "x-1,000.00"}, {"F1", 7, "x7.0"},
    };
    auto& label = holder.AddComponent<engine::TextLabel>();
    auto& setter = holder.AddComponent<TextSetter>();
    setter.m_Text = label;
    setter.m_Prefix = "x";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        setter.m_Formatting = c.format;
        setter.SetIntToText(c.value);
        EXPECT_EQ(label.GetText(), c.text);
    }
    // These cover letters that aren't supported, a negative count and a stray character after the
    // count. The format has to be judged before the label is written, or the old text would be
    // lost when the call throws.
    for (const char* bad : {"Q", "D-1", "N2x", "C"}) {
        SCOPED_TRACE(bad);
        setter.m_Formatting = bad;
        EXPECT_THROW(setter.SetIntToText(1), engine::DataError);
        EXPECT_EQ(label.GetText(), "x7.0"); // left as it was
    }
}

} // namespace
} // namespace QuillfenSDK
