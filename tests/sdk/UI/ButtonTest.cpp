/*
 * Tests buttons and toggles from the touch down to the callbacks, the scale and the materials.
 * Input arrives in two ways: swipe() feeds touches to the platform and runs frames so that the
 * event system decides who is hit, while other tests call Press, Release or Click directly and
 * skip that decision. The animation and saturation settings are assets shared by the buttons of a
 * test, so changing one affects buttons that are already built. Callbacks are logged with the
 * button's name in front, which shows both their order and which button answered.
 */
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalDimmer.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonAnimationModule.h"
#include "sdk/Scripts/UI/Buttons/Modules/ButtonSaturationModule.h"
#include "sdk/Scripts/UI/Buttons/Toggles/Toggle.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/UiRig.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using QuillfenSDK::Button;
using QuillfenSDK::ButtonAnimationModule;
using QuillfenSDK::ButtonAnimationSettings;
using QuillfenSDK::ButtonSaturationModule;
using QuillfenSDK::ButtonSaturationSettings;
using QuillfenSDK::Toggle;
using engine::Vector2;
using Log = std::vector<std::string>;

class Buttons : public testsupport::EngineTest {
protected:
    ButtonAnimationSettings& animation = Engine().GetAssets().Create<ButtonAnimationSettings>("squeeze");
    ButtonSaturationSettings& saturation = Engine().GetAssets().Create<ButtonSaturationSettings>("grey");
    engine::Material& greyed = Engine().GetAssets().Create<engine::Material>("greyed", engine::Material::eLook::Greyed);
    engine::Material& normal = Engine().GetAssets().Create<engine::Material>("normal");
    testsupport::CallLog log;

    // The assets already exist here, since members are initialised before the constructor body
    // runs. The values make the squeeze easy to follow: linear, 0.2 s long, down to 0.8 of the
    // size.
    Buttons()
    {
        animation.SetAnimationDuration(0.2f);
        animation.SetScaleDownAmount(0.8f);
        animation.SetAnimationEasing(engine::Ease::Linear);
        saturation.SetDesaturateMaterial(&greyed);
        saturation.SetDefaultMaterial(&normal);
    }

public:
    // Public, like button(), because the build functions in the touch cases are plain lambdas
    // outside the class and reach the fixture only through a reference.
    engine::Scene& scene() { return Scene(); }

    // A button with both modules, its five lists logged under its name.
    template <class B = Button>
    B& button(const char* i_Name, Vector2 i_Min, Vector2 i_Size = {100, 100})
    {
        B* made = nullptr;
        Scene().Build(i_Name, [&](engine::SceneObject& i_Root) {
            auto& rect = i_Root.AddComponent<engine::RectTransform>();
            // With anchors and pivot at zero, i_Min is the lower left corner. A button at (0, 0)
            // with the default size covers 0 to 100 on both axes.
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
            rect.anchoredPosition = i_Min;
            rect.sizeDelta = i_Size;
            i_Root.AddComponent<engine::UIImage>();
            // The first child of the button, which the material checks later fetch with
            // GetChild(0).
            testsupport::UiImage(Scene(), "icon", {10, 10}, {20, 20}, &i_Root);
            made = &i_Root.AddComponent<B>();
            i_Root.AddComponent<ButtonAnimationModule>();
            i_Root.AddComponent<ButtonSaturationModule>();
            const std::string name = i_Name;
            log.Record(made->OnPressed, name + ":pressed");
            log.Record(made->OnReleased, name + ":released");
            log.Record(made->OnClick, name + ":click");
            log.Record(made->OnEnter, name + ":enter");
            log.Record(made->OnInteractionChanged, name + ":interactable");
        });
        return *made;
    }

protected:
    // A finger pressed at the first point, moved through the others a frame each, lifted at the last.
    void swipe(const std::vector<Vector2>& i_Points)
    {
        auto& touches = Platform().GetTouches();
        touches.Down(1, i_Points.front());
        RunFrames(1);
        for (std::size_t i = 1; i < i_Points.size(); ++i) {
            touches.Move(1, i_Points[i]);
            RunFrames(1);
        }
        touches.Up(1, i_Points.back());
        RunFrames(1);
    }
};

struct TouchCase {
    const char* name;
    // A function and not a finished button, because the parameters are created before any fixture
    // with a scene exists.
    std::function<void(Buttons&)> build;
    std::vector<Vector2> path;
    Log expected;
    friend void PrintTo(const TouchCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class ButtonTouches : public Buttons, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(ButtonTouches, BecomeTheButtonsCallbacks)
{
    GetParam().build(*this);
    RunFrames(1);
    swipe(GetParam().path);
    // The whole log is compared, so an extra callback fails as well as a missing one. An empty
    // list means that not even "enter" may arrive.
    EXPECT_EQ(log.Entries(), GetParam().expected);
}

// The first case leaves the button and comes back: "enter" is logged again, but "pressed" is not,
// and the release inside still counts as a click. In the overlap case A covers x from 0 to 100 and
// B from 50 to 150, so the tap at 75 is inside both and goes to B, which was built later. The case
// that is not interactable uses SetIsInteractable, which leaves the log empty, whereas
// SetInteractable announces itself.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonTouches, ::testing::Values(
    TouchCase{"PressDragOffBackOnRelease", [](Buttons& b) { b.button("A", {0, 0}); },
              {{50, 50}, {400, 50}, {400, 400}, {60, 60}},
              {"A:enter", "A:pressed", "A:enter", "A:released", "A:click"}},
    TouchCase{"ReleasedOffDoesNotClick", [](Buttons& b) { b.button("A", {0, 0}); },
              {{50, 50}, {400, 50}}, {"A:enter", "A:pressed", "A:released"}},
    TouchCase{"OverlappingButtonsTheUpperOneTakesIt",
              [](Buttons& b) {
                  b.button("A", {0, 0});
                  b.button("B", {50, 0});
              },
              {{75, 50}}, {"B:enter", "B:pressed", "B:released", "B:click"}},
    TouchCase{"NotInteractableIgnoresThePointer",
              [](Buttons& b) { b.button("A", {0, 0}).SetIsInteractable(false); },
              {{50, 50}}, {}},
    TouchCase{"DimmerOverTheButtonBlocksIt",
              [](Buttons& b) {
                  b.button("A", {0, 0});
                  testsupport::UiElement(b.scene(), "dimmer", {500, 500}, {10, 10}).AddComponent<engine::ModalDimmer>();
              },
              {{50, 50}}, {}}));

TEST_F(Buttons, WiringActsWhateverTheFlagAndEveryInteractionChangeIsAnnounced)
{
    Button& a = button("A", {0, 0});
    RunFrames(1);
    a.SetInteractable(false);
    // Called from code, so it goes through although the button is not interactable; the flag only
    // holds back the pointer.
    a.Click();
    a.SetInteractable(true);
    // Setting the same value again is not filtered out, which is why the log ends with two equal
    // entries.
    a.SetInteractable(true);
    EXPECT_EQ(log.Entries(), (Log{"A:interactable:0", "A:click", "A:interactable:1", "A:interactable:1"}));
    EXPECT_EQ(a.GetComponent<engine::UIImage>()->GetMaterial().Get(), &normal) << "the normal look again";
    EXPECT_EQ(a.GetSceneObject().GetTransform().GetChild(0).GetSceneObject().GetComponent<engine::UIImage>()->GetMaterial().Get(), nullptr)
        << "children keep their look without DesaturateChildren";

    // The button is already built, so the change can only show if the module looks at the settings
    // when the interaction changes.
    saturation.SetDesaturateChildren(true);
    a.SetInteractable(false);
    EXPECT_EQ(a.GetComponent<engine::UIImage>()->GetMaterial().Get(), &greyed);
    EXPECT_EQ(a.GetSceneObject().GetTransform().GetChild(0).GetSceneObject().GetComponent<engine::UIImage>()->GetMaterial().Get(), &greyed);
}

TEST_F(Buttons, HeldButtonShrinksAndComesBackExactly)
{
    Button& a = button("A", {0, 0});
    engine::Transform& transform = a.GetTransform();
    RunFrames(1);
    a.Press();
    StepSeconds(0.05f);
    // 0.1 s of the 0.2 s squeeze. Only the range between 0.8 and 1 is checked, not the exact
    // value.
    StepSeconds(0.05f);
    const float halfway = transform.GetLocalScale().x;
    EXPECT_LT(halfway, 1.0f);
    EXPECT_GT(halfway, 0.8f) << "part of the way after half the duration";
    a.Release();
    for (int i = 0; i < 30; ++i) {
        StepSeconds(0.05f);
    }
    // Compared exactly, without a tolerance, so that repeated presses cannot let the button drift
    // away from its size.
    EXPECT_EQ(transform.GetLocalScale(), engine::Vector3(1.0f));

    a.Press();
    for (int i = 0; i < 30; ++i) {
        StepSeconds(0.05f);
    }
    EXPECT_FLOAT_EQ(transform.GetLocalScale().x, 0.8f);
    // A second press while the button is already held at 0.8. If the rest scale were taken again
    // here, the disable below would restore 0.8 and not 1.
    a.Press();
    StepSeconds(0.05f);
    a.GetSceneObject().SetActive(false);
    EXPECT_EQ(transform.GetLocalScale(), engine::Vector3(1.0f)) << "disabling mid-press restores the rest scale";
    EXPECT_FALSE(engine::tween::IsTweening(transform));
}

TEST_F(Buttons, AButtonWithoutAnImageIsAWiringFault)
{
    Scene().Build("bare", [](engine::SceneObject& i_Root) { i_Root.AddComponent<Button>(); });
    const std::vector<std::string> faults = TakeFaults();
    // Stops the test if nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(faults.size(), 1u) << "reported by the lifecycle, once";
    EXPECT_TRUE(faults[0].starts_with("'bare' (QuillfenSDK::Button)")) << faults[0];
}

TEST_F(Buttons, ToggleReportsOnEnableAndAlternatesOnClicks)
{
    Toggle* toggle = nullptr;
    Scene().Build("toggle", [&](engine::SceneObject& i_Root) {
        i_Root.AddComponent<engine::RectTransform>();
        i_Root.AddComponent<engine::UIImage>();
        toggle = &i_Root.AddComponent<Toggle>();
        toggle->IsOn.m_Value = true;
        log.Record(toggle->OnClick, "click");
        log.Record(toggle->OnToggleOn, "on");
        log.Record(toggle->OnToggleOff, "off");
    });
    // Already logged when Build returns, with no frame run and no click, so listeners learn the
    // initial state. On a click the "click" entry comes before the new state.
    EXPECT_EQ(log.Entries(), (Log{"on"}));
    toggle->Click();
    toggle->Click();
    EXPECT_EQ(log.Entries(), (Log{"on", "click", "off", "click", "on"}));
}

TEST_F(Buttons, ToggleValueSurvivesARestartInTheStore)
{
    // Both toggles are built with the same key and the same default of true, so a false after the
    // restart can only come from the store.
    const auto makeToggle = [this]() -> Toggle& {
        Toggle* toggle = nullptr;
        Scene().Build("sound", [&](engine::SceneObject& i_Root) {
            // The rect keeps its default size, which has to cover the tap at (50, 50).
            auto& rect = i_Root.AddComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
            i_Root.AddComponent<engine::UIImage>();
            toggle = &i_Root.AddComponent<Toggle>();
            toggle->IsOn.AutoSave = true;
            toggle->IsOn.SaveKey = "settings.sound";
            toggle->IsOn.m_Value = true;
        });
        return *toggle;
    };
    EXPECT_TRUE(makeToggle().IsOn.GetValue()) << "the default before anything was saved";
    // A real tap through the event system.
    RunFrames(1);
    swipe({{50, 50}});
    Restart();
    Toggle& again = makeToggle();
    EXPECT_FALSE(again.IsOn.GetValue());
    // The fallback of 7 is neither of the two stored states, so a missing key cannot pass for a
    // saved "off".
    EXPECT_EQ(Engine().GetStore().GetInt("settings.sound", 7), 0);
}

} // namespace
