/*
 * Checks what the views write to labels and images for a given variable or resource. Each test
 * creates the asset and the widget, spawns a view with its fields wired to both, and reads the
 * widget back. Some set the value before the spawn to see the first paint, others change it
 * afterwards to see the view follow. The string view test also covers a change made while the view
 * is disabled.
 */
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/UI/Views/Scriptable_Resource_Views/IntScriptableResourceTextView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/IntScriptableVariableImageView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/IntScriptableVariableTextView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/LevelDataScriptableVariableView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/StringScriptableVariableView.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/LevelDataRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/IntScriptableVariable.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/StringScriptableVariable.h"
#include "support/EngineFixture.h"
#include "support/Spawn.h"

#include <string>
#include <vector>

namespace {

using namespace QuillfenSDK;

class Views : public testsupport::EngineTest {
protected:
    IntScriptableVariable& number = Engine().GetAssets().Create<IntScriptableVariable>("number");
    engine::TextLabel& label = Scene().CreateObject("label").AddComponent<engine::TextLabel>();
};

struct TextCase {
    const char* name;
    int addon;
    // Searched in order: of two entries for the same number, the first is shown.
    std::vector<TextOverride> overrides;
    int value;
    const char* shown;
    const char* format = "";
    friend void PrintTo(const TextCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
};

class IntTextViews : public Views, public ::testing::WithParamInterface<TextCase> {};

TEST_P(IntTextViews, ShowTheNumberOrItsOverride)
{
    // Set before the view exists, so the text below comes from its first paint and not from a
    // change.
    number.SetValue(GetParam().value);
    testsupport::Spawn<IntScriptableVariableTextView>(Scene(), "view", [&](IntScriptableVariableTextView& i_View) {
        i_View.m_Variable = number;
        i_View.m_Text = label;
        i_View.m_Addon = GetParam().addon;
        i_View.m_TextOverrides = GetParam().overrides;
        i_View.m_Format = GetParam().format;
    });
    EXPECT_EQ(label.GetText(), GetParam().shown);
}

// The addon is applied before the overrides are looked up: 0 + 1 matches the override for 1 and
// shows First, while 1 + 1 shows 2. The format takes the same sum, so 2 + 1 fills both slots with
// 3, but an override is shown without it.
INSTANTIATE_TEST_SUITE_P(Cases, IntTextViews, ::testing::Values(
    TextCase{"AddonBeforeTheOverride", 1, {{1, "First"}}, 0, "First"},
    TextCase{"AddonPastTheOverride", 1, {{1, "First"}}, 1, "2"},
    TextCase{"FirstOfTwoEqualOverridesWins", 0, {{3, "A"}, {3, "B"}}, 3, "A"},
    TextCase{"NegativeInPlainDecimal", 0, {}, -1234567, "-1234567"},
    TextCase{"NumberInItsFormat", 0, {}, 120, "Buy for 120", "Buy for {0}"},
    TextCase{"EverySlotOfTheFormatFilled", 1, {}, 2, "+3 of 3", "+{0} of {0}"},
    TextCase{"FormatWithoutASlotShownAsItStands", 0, {}, 5, "Sold out", "Sold out"},
    TextCase{"OverrideShownWithoutTheFormat", 0, {{0, "Free"}}, 0, "Free", "Buy for {0}"}));

TEST_F(Views, ImageViewFillsByTheMaximumAndEmptyWithoutOne)
{
    IntScriptableVariable& max = Engine().GetAssets().Create<IntScriptableVariable>("max");
    max.SetValue(10);
    auto& image = Scene().CreateObject("bar").AddComponent<engine::UIImage>();
    testsupport::Spawn<IntScriptableVariableImageView>(Scene(), "view", [&](IntScriptableVariableImageView& i_View) {
        i_View.m_Variable = number;
        i_View.m_Image = image;
        i_View.m_MaxValue = max;
    });
    // Fill is value / 10 held within 0 and 1: -3 gives 0, 5 gives 0.5 and 12 gives 1.
    for (const auto& [value, fill] : std::vector<std::pair<int, float>>{{-3, 0.0f}, {5, 0.5f}, {12, 1.0f}}) {
        number.SetValue(value);
        EXPECT_FLOAT_EQ(image.GetFillAmount(), fill) << value;
    }
    // A maximum of 0 would mean dividing by zero, so the bar is shown empty instead. The fill is
    // read only after number changes too, so the test doesn't require a repaint on the maximum
    // alone.
    max.SetValue(0);
    number.SetValue(4);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.0f);
}

TEST_F(Views, RepaintWhenEnabledAfterAChangeWhileDisabled)
{
    StringScriptableVariable& title = Engine().GetAssets().Create<StringScriptableVariable>("title");
    title.SetValue("Level");
    auto& view = testsupport::Spawn<StringScriptableVariableView>(Scene(), "view", [&](StringScriptableVariableView& i_View) {
        i_View.m_Variable = title;
        i_View.m_Text = label;
    });
    EXPECT_EQ(label.GetText(), "Level");
    view.GetSceneObject().SetActive(false);
    title.SetValue("Shop");
    EXPECT_EQ(label.GetText(), "Level") << "a disabled view does not listen";
    // No change is announced after this, so the new text has to come from enabling the view.
    view.GetSceneObject().SetActive(true);
    EXPECT_EQ(label.GetText(), "Shop");
}

TEST_F(Views, ResourceViewFollowsTheAmountAndShowsTheIcon)
{
    auto& coins = Engine().GetAssets().Create<IntScriptableResource>("coins");
    auto& icon = Engine().GetAssets().Create<engine::Sprite>("coin", engine::Image(2, 2));
    coins.Icon = icon;
    coins.RemainingAmount.SetValue(0);
    auto& image = Scene().CreateObject("icon").AddComponent<engine::UIImage>();
    testsupport::Spawn<IntScriptableResourceTextView>(Scene(), "view", [&](IntScriptableResourceTextView& i_View) {
        i_View.m_Resource = coins;
        i_View.m_Icon = image;
        i_View.m_Text = label;
        i_View.m_TextOverrides = {{0, "Free"}};
    });
    EXPECT_EQ(label.GetText(), "Free");
    EXPECT_EQ(image.GetSprite().Get(), &icon);
    // 0 + 250 no longer matches the override for 0, so the plain number replaces Free.
    coins.Add(250);
    EXPECT_EQ(label.GetText(), "250");
}

// The class name is part of the expected label text, so renaming the class breaks the test below.
class FirstLevel final : public LevelDataBase {};

TEST_F(Views, LevelDataViewShowsNameAndTypeAndLeavesTheLabelWithoutData)
{
    auto& selected = Engine().GetAssets().Create<LevelDataRuntimeScriptableVariable>("selected");
    // A known text tells a label left alone from one that was cleared.
    label.SetText("unchanged");
    testsupport::Spawn<LevelDataScriptableVariableView>(Scene(), "view", [&](LevelDataScriptableVariableView& i_View) {
        i_View.m_Variable = selected;
        i_View.m_Text = label;
    });
    EXPECT_EQ(label.GetText(), "unchanged");
    selected.SetValue(&Engine().GetAssets().Create<FirstLevel>("Level 1"));
    EXPECT_EQ(label.GetText(), "Level 1 (FirstLevel)");
}

} // namespace
