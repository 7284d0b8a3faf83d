/*
 * Drives a boost purchase from the tap on an empty boost's button to the coins and uses left in
 * the store. Opening the page fills its boost and price, the buy button's click asks for the
 * purchase, and a successful one moves coins and uses together, raises the purchased event and
 * closes the page. The tests compare the live variables, the store and a log of events, whose
 * order is part of what is checked. The failure cases require that a purchase which breaks midway
 * leaves both amounts as they were.
 */
#include "game/support/BoostShop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QuillfenSDK::BrindleLink {
namespace {

using Calls = std::vector<std::string>;

// A purchase of bomb uses (a pack of 3 for 100 coins) through taps: the
// bomb's button (no uses) opens the page, the buy button buys.
class Purchase : public testsupport::BoostShopTest {
protected:
    // The shop is built first because the recorders attach to the page and buy button it provides.
    // They are in place before the first frame, so the log covers everything the tests do.
    Purchase()
    {
        shop.Build();
        log.Record(shop.page->OnOpen, "open");
        log.Record(shop.page->OnClose, "close");
        log.Record(shop.purchased.m_OnEventRaised, "purchased");
        log.Record(shop.Buy().OnClick, "click");
        RunFrames(1);
    }
    void OpenBombPage() { Tap(shop.ButtonOf(shop.bomb).GetSceneObject()); }
    void TapBuy() { Tap(shop.Buy().GetSceneObject()); }

    // Coins and bomb uses, as this run holds them and as the store keeps them.
    std::string Held() const
    {
        // Reads the live variables, while Kept reads the store by key. Both give the same format,
        // so one expected string can be compared with either.
        return std::to_string(shop.coins.RemainingAmount.GetValue()) + " coins, " + std::to_string(shop.bomb.RemainingUses.GetValue()) + " uses";
    }
    std::string Kept() { return std::to_string(Engine().GetStore().GetInt("coins")) + " coins, " + std::to_string(Engine().GetStore().GetInt("bomb uses")) + " uses"; }
};

TEST_F(Purchase, EnoughCoinsBuysTheUsesTogetherAndClosesThePage)
{
    // Exactly the price, the smallest amount that can pay: 100 - 100 leaves 0 coins and the pack
    // adds 3 uses.
    shop.coins.RemainingAmount.SetValue(100);
    OpenBombPage();
    ASSERT_TRUE(shop.page->IsOpen());
    EXPECT_EQ(shop.pageBoost.GetValue(), engine::Ref<BoostBase>(&shop.bomb));
    EXPECT_EQ(shop.pagePrice.GetValue(), 100);
    EXPECT_TRUE(shop.Buy().GetIsInteractable());
    EXPECT_FALSE(shop.page->m_NotEnoughCoins->IsActiveSelf());

    TapBuy();
    EXPECT_EQ(Held(), "0 coins, 3 uses");
    EXPECT_EQ(Kept(), "0 coins, 3 uses");
    EXPECT_EQ(log.Entries(), (Calls{"open", "click", "purchased:bomb", "close"}));
    EXPECT_FALSE(shop.page->IsOpen());
    EXPECT_EQ(testsupport::BoostShop::Look(shop.ButtonOf(shop.bomb)), "uses 3");
    EXPECT_EQ(shop.selected.GetValue(), engine::Ref<BoostBase>()) << "buying does not select";
}

TEST_F(Purchase, TooFewCoinsGreysTheButtonAndSaysWhy)
{
    // The label sits on the same object that is shown when coins are short. It is handed to the
    // page before the page opens, so the opening already writes the text: 100 - 90 gives 10.
    engine::TextLabel& reason = *shop.page->m_NotEnoughCoins->GetComponent<engine::TextLabel>();
    shop.page->m_NotEnoughCoinsText = reason;
    shop.page->m_NotEnoughCoinsFormat = "Not enough coins: {0} more needed";
    shop.coins.RemainingAmount.SetValue(90);
    OpenBombPage();
    EXPECT_FALSE(shop.Buy().GetIsInteractable());
    EXPECT_TRUE(shop.page->m_NotEnoughCoins->IsActiveSelf());
    EXPECT_EQ(reason.GetText(), "Not enough coins: 10 more needed");
    // The greyed button swallows this tap, so the single click in the log below comes from the
    // direct call that follows.
    TapBuy();
    shop.Buy().Click(); // through wiring the click is heard, nothing is bought
    EXPECT_EQ(Held(), "90 coins, 0 uses");
    EXPECT_EQ(log.Entries(), (Calls{"open", "click"}));
    EXPECT_TRUE(shop.page->IsOpen());
    // 90 + 9 is 99, one coin below the price, so the button stays grey while the text has to
    // change.
    shop.coins.Add(9);
    EXPECT_EQ(reason.GetText(), "Not enough coins: 1 more needed") << "follows the coins while still short";

    // A coin more (a reward landing while the page is open) makes it payable.
    shop.coins.Add(1);
    EXPECT_TRUE(shop.Buy().GetIsInteractable());
    EXPECT_FALSE(shop.page->m_NotEnoughCoins->IsActiveSelf());
    TapBuy();
    EXPECT_EQ(Kept(), "0 coins, 3 uses");
    // The page has closed by now, yet the button still follows the coins, which are back at 0.
    EXPECT_FALSE(shop.Buy().GetIsInteractable()) << "greyed again by the coins it spent";
}

// A page whose screen fades out by itself (wired to OnClose) is closed from
// the purchase on, while it is still seen leaving; opened again meanwhile it
// is open at once.
TEST_F(Purchase, APageThatLeavesByItselfIsClosedFromTheCloseOn)
{
    shop.page->m_HidePageOnClose = false;
    shop.coins.RemainingAmount.SetValue(200);
    OpenBombPage();
    TapBuy();
    EXPECT_EQ(log.Entries(), (Calls{"open", "click", "purchased:bomb", "close"}));
    EXPECT_FALSE(shop.page->IsOpen());
    EXPECT_TRUE(shop.page->m_Page->IsActiveSelf()) << "its leaving is its own";
    // The event is raised directly because the bomb now has 3 uses, and a tap on its button would
    // select it instead of opening the page.
    shop.openPage.Raise(); // before it has gone
    EXPECT_TRUE(shop.page->IsOpen());
    shop.page->Close();
    // Stands in for the end of the screen's own fade, since the page does not hide the object
    // here.
    shop.page->m_Page->SetActive(false); // its fade ended
    EXPECT_FALSE(shop.page->IsOpen());
    EXPECT_EQ(Held(), "100 coins, 3 uses");
}

TEST_F(Purchase, SamePageOpenedTwiceBuysOncePerTap)
{
    // Enough for two purchases, so a page that subscribed again on each opening would show: buying
    // twice would leave 50 coins and 6 uses, not 150 and 3.
    shop.coins.RemainingAmount.SetValue(250);
    OpenBombPage();
    shop.page->Close();
    OpenBombPage();
    shop.openPage.Raise(); // opened again while open
    TapBuy();
    EXPECT_EQ(Held(), "150 coins, 3 uses");
    EXPECT_EQ(log.Entries(), (Calls{"open", "close", "open", "open", "click", "purchased:bomb", "close"}));
    OpenBombPage();
    EXPECT_FALSE(shop.page->IsOpen()) << "the bomb has uses now: its button selects it";
    EXPECT_EQ(shop.selected.GetValue(), engine::Ref<BoostBase>(&shop.bomb));
}

TEST_F(Purchase, PageFollowsTheBoostThatOpenedIt)
{
    shop.coins.RemainingAmount.SetValue(100);
    // With 100 coins the bomb can be paid and the hammer cannot, so the button's state tells which
    // price the page is using.
    shop.hammer.PurchasePrice = 150;
    // Index 9 is past the hammer's unlock level; a locked button would ignore the tap and the page
    // would not open for it.
    shop.reachedLevel.SetValue(9);
    RunFrames(1);
    OpenBombPage();
    EXPECT_TRUE(shop.Buy().GetIsInteractable());
    shop.page->Close();
    Tap(shop.ButtonOf(shop.hammer).GetSceneObject());
    EXPECT_EQ(shop.pageBoost.GetValue(), engine::Ref<BoostBase>(&shop.hammer));
    EXPECT_FALSE(shop.Buy().GetIsInteractable()) << "the hammer's price cannot be paid";
    EXPECT_TRUE(shop.page->m_NotEnoughCoins->IsActiveSelf());
}

// The purchase fails after the coins were taken: the store keeps neither
// change and the run gives the coins back.
struct FailureCase {
    const char* name;
    // Breaks one part of the shop once the page is open, just before the buy tap.
    std::function<void(testsupport::BoostShop&)> arrange;
    // Part of the message the one reported fault must contain.
    const char* fault;
};

class PurchaseFailures : public Purchase, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PurchaseFailures, SpendNothing)
{
    shop.coins.RemainingAmount.SetValue(100);
    shop.bomb.RemainingUses.SetValue(1);
    // The bomb has to end at 0 uses, because with a use left its button would select it and the
    // page would stay closed.
    shop.bomb.RemainingUses.SetValue(0);
    log.Record(shop.coins.RemainingAmount.OnValueChanged, "coins");
    OpenBombPage();
    // Comes after the opening, which fills the page's boost; released any earlier, it would simply
    // be set again.
    GetParam().arrange(shop);
    // Faults and log entries so far are dropped, so the checks below see only what the buy tap
    // caused.
    TakeFaults();
    log.Clear();
    TapBuy();
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
    EXPECT_EQ(Held(), "100 coins, 0 uses");
    EXPECT_EQ(Kept(), "100 coins, 0 uses");
    EXPECT_EQ(log.Entries().back(), "coins:100") << "the coin views are told the coins came back";
    // The store is read once more after a restart, so a half-finished purchase cannot come to
    // light only in the next run.
    Restart();
    EXPECT_EQ(Kept(), "100 coins, 0 uses");
}

INSTANTIATE_TEST_SUITE_P(Cases, PurchaseFailures, ::testing::Values(
    FailureCase{"UsesAtTheirLimit",
                [](testsupport::BoostShop& s) {
                    // The pack holds 3 uses but only 2 fit, so the purchase must be refused as a
                    // whole rather than cut down to 2.
                    s.bomb.RemainingUses.m_HasMaxLimit = true;
                    s.bomb.RemainingUses.m_MaxLimit = 2;
                },
                "'bomb' took 2 of the 3 uses bought; nothing was spent"},
    FailureCase{"AReceiverAfterTheUsesFails",
                [](testsupport::BoostShop& s) {
                    // This receiver throws once the purchase is under way, so the rollback has to
                    // cover coins and uses already changed.
                    s.bomb.OnPurchase.BindCall(s.bomb, [](engine::Ref<BoostBase>) { throw std::runtime_error("no sound device"); });
                },
                "no sound device"},
    FailureCase{"NoBoostOnThePage", [](testsupport::BoostShop& s) { s.pageBoost.ReleaseValue(); },
                "a purchase without a boost on the page; nothing was spent"}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Purchase, ABuyButtonWiredToNothingSpendsNothing)
{
    shop.coins.RemainingAmount.SetValue(100);
    shop.page->SetEnabled(false); // the page no longer takes the purchase
    // Called directly, Click lets the error reach this test, whereas the failures behind a tap are
    // collected by TakeFaults. Catching it by hand allows the message to be checked, and the
    // failure line is reached only if nothing was thrown.
    try {
        shop.Buy().Click();
        ADD_FAILURE() << "a purchase that goes nowhere must be refused";
    } catch (const engine::MissingReferenceError& i_Error) {
        EXPECT_NE(std::string(i_Error.what()).find("OnPurchase has no receiver"), std::string::npos) << i_Error.what();
    }
    EXPECT_EQ(Kept(), "100 coins, 0 uses");
}

TEST_F(Purchase, BoughtIconFliesToTheBoostsButton)
{
    shop.coins.RemainingAmount.SetValue(100);
    OpenBombPage();
    // Taken before the tap, because the purchase closes the page the button belongs to.
    const engine::Vector3 start = shop.Buy().GetComponent<engine::RectTransform>()->GetWorldCenter();
    TapBuy();
    const auto& flights = shop.flightsParent.GetValue()->GetChildren();
    ASSERT_EQ(flights.size(), 1u);
    auto& flight = *flights.front()->GetSceneObject().GetComponent<BoostCollectFeedback>();
    // The flight exists only since the purchase, so its landing cannot be recorded in the
    // constructor with the other events.
    log.Record(flight.m_OnTweenCompleted, "landed");
    EXPECT_EQ(flight.m_Image->GetSprite(), shop.bomb.Icon);
    EXPECT_LT(glm::distance(flight.GetTransform().GetPosition(), start), 1.0f) << "it starts at the buy button";
    // Sixty steps of 1/60 add up to one second, within which the icon must land. The flight's
    // object is gone afterwards, so the reference to it must not be used past this loop.
    for (int frame = 0; frame < 60; ++frame) {
        StepSeconds(1.0f / 60.0f);
    }
    EXPECT_EQ(log.Entries().back(), "landed:bomb");
    EXPECT_TRUE(shop.flightsParent.GetValue()->GetChildren().empty()) << "it is gone once it landed";
}

} // namespace
} // namespace QuillfenSDK::BrindleLink
