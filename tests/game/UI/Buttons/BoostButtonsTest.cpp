/*
 * Checks the row of boost buttons: what a button shows for its lock, uses and selection, how the
 * spawner fills and empties the row, and how a button's position is looked up by boost. Each test
 * calls shop.Build and runs one frame before it reads or taps a button. Taps reach a button
 * through its scene object, and the results are read back from the button, the shared selection
 * variable and the button list.
 */
#include "game/support/BoostShop.h"
#include "support/Spawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

class BoostButtons : public testsupport::BoostShopTest {
protected:
    using BoostShopTest::Tap;
    // Declaring this overload would hide the inherited Tap, so the using declaration above keeps
    // that one visible; the call in the body resolves to it.
    void Tap(const BoostBase& i_Boost) { Tap(shop.ButtonOf(i_Boost).GetSceneObject()); }
};

struct LookCase {
    const char* name;
    int uses;
    int levelIndex; // reached, zero-based
    // Runs after the first frame, and may be empty. It takes the base fixture because
    // BoostButtonLooks is declared further down; the cases cast back to it, which holds because
    // the test passes its own fixture.
    std::function<void(BoostButtons&)> act;
    const char* look; // of the hammer's button (unlocked from level 5)
    bool interactable;
};

class BoostButtonLooks : public BoostButtons, public ::testing::WithParamInterface<LookCase> {
public:
    // Public, unlike the inherited Tap, so that the lambdas of the cases can call it from outside
    // the class.
    void tapHammer() { Tap(shop.hammer); }
    void buyHammerUses() { shop.hammer.AddUses(); }
};

TEST_P(BoostButtonLooks, FollowLockUsesAndSelection)
{
    // Uses and level are set before the build, so the button has to read them as it starts and not
    // only follow later changes.
    shop.hammer.RemainingUses.SetValue(GetParam().uses);
    shop.reachedLevel.SetValue(GetParam().levelIndex);
    shop.Build();
    RunFrames(1);
    if (GetParam().act) {
        GetParam().act(*this);
    }
    const BoostButton& button = shop.ButtonOf(shop.hammer);
    EXPECT_EQ(testsupport::BoostShop::Look(button), GetParam().look);
    EXPECT_EQ(button.GetIsInteractable(), GetParam().interactable);
    // The label counts levels from one while the comparer counts from zero, so level 5 reads as 5
    // here and as 4 below. That is why level index 3 is locked and 4 is not.
    EXPECT_EQ(button.m_LockText->GetText(), "<size=150%>5</size><br>LVL");
    EXPECT_EQ(button.m_LevelComparer->CompareValue, 4) << "the unlock level, zero-based";
    EXPECT_EQ(button.m_IconImage->GetSprite(), shop.hammer.Icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoostButtonLooks, ::testing::Values(
    LookCase{"LockedBelowItsLevel", 2, 3, {}, "lock uses 2", false},
    LookCase{"LockedIgnoresTaps", 2, 3, [](BoostButtons& t) { static_cast<BoostButtonLooks&>(t).tapHammer(); }, "lock uses 2", false},
    LookCase{"UnlockedAtItsLevel", 2, 4, {}, "uses 2", true},
    LookCase{"NoUsesShowsThePurchaseSign", 0, 4, {}, "buy", true},
    LookCase{"NegativeUsesToo", -1, 4, {}, "buy", true},
    LookCase{"SelectedShowsTheCancelSign", 2, 4, [](BoostButtons& t) { static_cast<BoostButtonLooks&>(t).tapHammer(); }, "cancel", true},
    LookCase{"ASecondTapCancels", 2, 4,
             [](BoostButtons& t) {
                 // The first tap selects the hammer and the second takes that back. No use is
                 // spent, so the badge reads 2 again.
                 static_cast<BoostButtonLooks&>(t).tapHammer();
                 static_cast<BoostButtonLooks&>(t).tapHammer();
             },
             "uses 2", true},
    LookCase{"UsesBoughtShowTheBadge", 0, 4, [](BoostButtons& t) { static_cast<BoostButtonLooks&>(t).buyHammerUses(); }, "uses 3", true}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(BoostButtons, TheCountReadsZeroBehindThePurchaseSign)
{
    shop.Build();
    RunFrames(1);
    EXPECT_EQ(shop.ButtonOf(shop.bomb).m_Text->GetText(), "0");
    EXPECT_EQ(shop.selected.GetValue(), engine::Ref<BoostBase>()) << "a boost without uses is never selected";
}

TEST_F(BoostButtons, SpawnerMakesOneButtonPerBoostInListOrder)
{
    shop.Build();
    RunFrames(1);
    std::vector<std::string> row;
    for (const engine::Transform* child : shop.row->GetTransform().GetChildren()) {
        row.push_back(child->GetSceneObject().GetComponent<BoostButton>()->GetBoost()->GetName());
    }
    EXPECT_EQ(row, (Calls{"bomb", "hammer"}));
    const float bombX = shop.ButtonOf(shop.bomb).GetComponent<engine::RectTransform>()->GetScreenRect().min.x;
    const float hammerX = shop.ButtonOf(shop.hammer).GetComponent<engine::RectTransform>()->GetScreenRect().min.x;
    EXPECT_LT(bombX, hammerX) << "the layout orders them";

    // A second spawner on the same button list finds every boost served.
    testsupport::Spawn<BoostButtonsSpawner>(Scene(), "second row", [&](BoostButtonsSpawner& io_Spawner) {
        // The new spawner shares the boosts, the template and the button list with the first. Had
        // it made its own buttons, the count below would be 4.
        io_Spawner.m_Boosts = shop.boosts;
        io_Spawner.m_Template = engine::ComponentTemplate<BoostButton>(shop.button);
        io_Spawner.m_Buttons = shop.buttons;
    });
    EXPECT_EQ(shop.buttons.GetItemCount(), 2);
}

TEST_F(BoostButtons, DisablingTheRowDestroysTheButtonsAndCancelsTheSelection)
{
    // One use is enough for the tap to select the bomb; with none it would open the purchase page
    // and leave nothing to cancel.
    shop.bomb.RemainingUses.SetValue(1);
    shop.Build();
    RunFrames(1);
    Tap(shop.bomb);
    ASSERT_EQ(shop.selected.GetValue(), engine::Ref<BoostBase>(&shop.bomb));
    shop.row->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(shop.buttons.Items.empty());
    EXPECT_TRUE(shop.row->GetTransform().GetChildren().empty());
    EXPECT_EQ(shop.selected.GetValue(), engine::Ref<BoostBase>()) << "each button's disabling deselects its boost";
    // The count is read without running a frame, so the buttons have to join the list within this
    // call.
    shop.row->SetEnabled(true);
    EXPECT_EQ(shop.buttons.GetItemCount(), 2) << "enabled again, the row is built again";
}

TEST_F(BoostButtons, ButtonPositionIsFoundByBoost)
{
    shop.Build();
    RunFrames(1);
    engine::Vector3 position{7.0f};
    ASSERT_TRUE(shop.buttons.GetBoostButtonPosition(shop.hammer, position));
    EXPECT_EQ(position, shop.ButtonOf(shop.hammer).GetComponent<engine::RectTransform>()->GetWorldCenter());
    // A boost created after the build has no button, so the lookup fails and overwrites the
    // hammer's position with zeros.
    auto& stranger = shop.Boost("shuffle", 1);
    EXPECT_FALSE(shop.buttons.GetBoostButtonPosition(stranger, position));
    EXPECT_EQ(position, engine::Vector3(0.0f));
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
