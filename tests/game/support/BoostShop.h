/*
 * Sets up boost buttons, a purchase page and a flying icon on a test engine, and lets tests press
 * them with simulated touches. The assets are members created in declaration order; Build then
 * makes the scene objects that refer to them and has to run before Buy or ButtonOf is used. The
 * row, the page and the feedback spawner are linked only by shared assets: the row and the
 * feedback spawner hold the same buttons collection, the page and the feedback spawner the same
 * purchased event. The button and flight templates keep recipes that capture the shop, so the shop
 * must outlive any use of them.
 */
#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/BoostButtonRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Collections/Scriptable_Collections/BoostScriptableCollection.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/Spawners/BoostButtonsSpawner.h"
#include "Project_Specific/Scripts/Spawners/BoostCollectFeedbackSpawner.h"
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"
#include "Project_Specific/Scripts/UI/Feedbacks/BoostCollectFeedback.h"
#include "Project_Specific/Scripts/UI/Views/BoostPurchasePage.h"
#include "engine/camera/Camera.h"
#include "engine/render/Image.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/IntScriptableVariableComparer.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/BurstScriptableTween.h"
#include "sdk/Scripts/Tweens/Scriptable_Tweens/MoveScriptableTween.h"
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SpriteRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/StringRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

#include "game/support/BoostPageVariables.h"
#include "support/CallLog.h"
#include "support/EngineFixture.h"
#include "support/UiRig.h"

#include <string>

namespace testsupport {

// A boost whose effect never starts: selecting it is all it does.
class IdleBoost : public QuillfenSDK::BrindleLink::BoostBase {};

// The boost row and the purchase page on a fresh engine: coins and uses are
// saved in the store; two boosts (bomb from level 1, hammer from level 5, a
// pack of 3 for 100 coins each); a row of 100 x 100 buttons at the bottom
// left (a button's lock object and interactable flag follow its level
// comparer: locked while the reached level index is below the unlock
// level's); a page whose buy button sits at (400, 1000) with the reason
// label; the flying icon from the page to the button. Nothing exists in the
// scene until Build.
struct BoostShop : BoostPageVariables {
    using BoostBase = QuillfenSDK::BrindleLink::BoostBase;

    // By the time this body runs, every member below has been created, including both boosts, so
    // it only fills in settings. The base class gets the asset library straight from the engine
    // because the assets member isn't set yet at that point.
    explicit BoostShop(engine::Engine& io_Engine)
        : BoostPageVariables(io_Engine.GetAssets()), assets(io_Engine.GetAssets()), scene(io_Engine.GetScene())
    {
        // The coin amount saves itself under its own key. The boosts use keys built from their
        // names, such as "bomb uses", so the saved numbers stay apart.
        coins.RemainingAmount.AutoSave = true;
        coins.RemainingAmount.SaveKey = "coins";
        burst.Duration = 0.25f;
        move.Duration = 0.5f;
        // The list order is bomb, then hammer. The casts give both elements the same pointer type,
        // which the braced list needs.
        for (BoostBase* boost : {static_cast<BoostBase*>(&bomb), static_cast<BoostBase*>(&hammer)}) {
            boosts.Items.emplace_back(boost);
        }
    }

    // Creates one boost asset and derives its texts from the name: "bomb" gives the sprite "bomb
    // icon", the save key "bomb uses" and the description "about bomb". Names must therefore
    // differ, or two boosts would share one saved count. It runs while the shop is still being
    // constructed, so it may use only the base class and members declared above bomb.
    IdleBoost& Boost(const std::string& i_Name, int i_UnlockLevel)
    {
        auto& boost = assets.Create<IdleBoost>(i_Name);
        boost.DisplayName = i_Name;
        boost.Icon = assets.Create<engine::Sprite>(i_Name + " icon", engine::Image(2, 2));
        boost.RemainingUses.AutoSave = true;
        boost.RemainingUses.SaveKey = i_Name + " uses";
        boost.PurchasePrice = 100;
        boost.PurchaseAmount = 3;
        boost.UnlockLevel = i_UnlockLevel;
        boost.m_BoostPurchaseDescription = "about " + i_Name;
        // Wire comes last, once the fields of the boost are filled in.
        Wire(boost);
        return boost;
    }

    // The camera, the row, the page and the feedback spawner.
    void Build()
    {
        auto& camera = scene.CreateObject("camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>();
        // The parent for the flying icons is published through flightsParent, the variable that
        // the feedback spawner receives below as its container.
        auto& container = UiElement(scene, "flights", {0.0f, 0.0f}, {1080.0f, 2340.0f});
        flightsParent.SetValue(&container.GetTransform());
        scene.Build("row", [&](engine::SceneObject& i_Row) {
            auto& rect = i_Row.AddComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
            // The width fits the two boosts exactly: 100 + 40 + 100 = 240, with the 40 coming from
            // the layout spacing. Adding a third boost needs a width of 380.
            rect.sizeDelta = {240.0f, 100.0f};
            auto& layout = i_Row.AddComponent<engine::HorizontalLayoutGroup>();
            layout.spacing = 40.0f;
            layout.childAlignment = engine::LayoutGroup::eAlignment::MiddleLeft;
            auto& spawner = i_Row.AddComponent<QuillfenSDK::BrindleLink::BoostButtonsSpawner>();
            // The spawner gets the collection assets themselves, so ButtonOf can later look up
            // buttons through the same buttons asset.
            spawner.m_Boosts = boosts;
            spawner.m_Template = engine::ComponentTemplate<QuillfenSDK::BrindleLink::BoostButton>(button);
            spawner.m_Buttons = buttons;
            row = spawner;
        });
        scene.Build("purchase", [&](engine::SceneObject& i_Root) {
            // The visible part of the page is a child of its own. It can be switched off while the
            // root, which carries the BoostPurchasePage component, stays active.
            auto& shown = UiElement(scene, "page", {0.0f, 0.0f}, {1080.0f, 2340.0f}, &i_Root);
            auto& buy = UiImage(scene, "buy", {400.0f, 1000.0f}, {200.0f, 100.0f}, &shown);
            auto& purchase = buy.AddComponent<QuillfenSDK::PurchaseButton>();
            purchase.m_AvailableResource = coins;
            // Price and amount are the variables inherited from BoostPageVariables, not numbers
            // copied from a boost, so the button follows whichever boost the page puts into them.
            purchase.m_Price = pagePrice;
            purchase.m_Amount = pageAmount;
            auto& reason = UiElement(scene, "not enough coins", {400.0f, 900.0f}, {200.0f, 80.0f}, &shown);
            reason.AddComponent<engine::TextLabel>().SetText("Not enough coins");
            // The page starts hidden, and tests have to open it through openPage before they can
            // tap the buy button.
            shown.SetActive(false);
            auto& view = i_Root.AddComponent<QuillfenSDK::BrindleLink::BoostPurchasePage>();
            view.m_OpenPageEvent = openPage;
            view.m_Page = shown;
            view.m_Boost = pageBoost;
            view.m_PurchaseButton = purchase;
            view.m_NotEnoughCoins = reason;
            view.m_OnBoostPurchaseEvent = purchased;
            // Flights start at the buy button. The transform exists only now, so the variable is
            // filled here and not in the constructor.
            spawnPoint.SetValue(&buy.GetTransform());
            // A plain pointer that doesn't own the component. It is null until Build has run and
            // is valid only as long as the scene object lives.
            page = &view;
        });
        scene.Build("purchase feedback", [&](engine::SceneObject& i_Root) {
            auto& spawner = i_Root.AddComponent<QuillfenSDK::BrindleLink::BoostCollectFeedbackSpawner>();
            // Both ends of a flight are given indirectly: the start by the spawnPoint variable,
            // the target by a button from the buttons collection. The purchased event is the one
            // the page holds.
            spawner.m_Container = flightsParent;
            spawner.m_SpawnPoint = spawnPoint;
            spawner.m_Template = engine::ComponentTemplate<QuillfenSDK::BrindleLink::BoostCollectFeedback>(flight);
            spawner.m_BoostButtons = buttons;
            spawner.m_OnBoostPurchaseEvent = purchased;
        });
    }

    // Finds the button through the shared collection, not through the scene. The boost must
    // already have a button there, because the reference is dereferenced straight away. The
    // const_cast is needed only because the lookup takes a pointer to a non-const boost.
    QuillfenSDK::BrindleLink::BoostButton& ButtonOf(const BoostBase& i_Boost) const
    {
        engine::Ref<QuillfenSDK::BrindleLink::BoostButton> found;
        buttons.GetBoostButton(const_cast<BoostBase*>(&i_Boost), found);
        return *found;
    }
    // Goes through page, so it needs Build first.
    QuillfenSDK::PurchaseButton& Buy() const { return *page->m_PurchaseButton; }

    // What a boost button shows: "lock" while locked; then "cancel", or the
    // badge with its number ("uses 3") or the purchase sign ("buy").
    static std::string Look(const QuillfenSDK::BrindleLink::BoostButton& i_Button)
    {
        // The lock is a prefix and doesn't end the search: a locked button that shows the purchase
        // sign reads "lock buy". IsActiveSelf asks for an object's own flag, so a hidden parent
        // doesn't change the answer.
        std::string look = i_Button.m_LockText->GetSceneObject().IsActiveSelf() ? "lock " : "";
        const bool cancel = i_Button.m_CancelIcon->IsActiveSelf();
        const bool container = i_Button.m_RemainingUsesAndPurchaseButtonContainer->IsActiveSelf();
        // The cancel icon and the badge container must be in opposite states. If they are equal,
        // the text says so, and a failed comparison in a test then explains itself.
        if (cancel == container) {
            return look + "cancel and badges both " + (cancel ? "shown" : "hidden");
        }
        if (cancel) {
            return look + "cancel";
        }
        // At this point the container is known to be shown, so exactly one of its two children
        // should be visible: the badge with the number, or the purchase sign.
        const bool badge = i_Button.m_RemainingUses->IsActiveSelf();
        if (badge == i_Button.m_PurchaseIcon->IsActiveSelf()) {
            return look + "badge and purchase sign both " + (badge ? "shown" : "hidden");
        }
        return look + (badge ? "uses " + i_Button.m_Text->GetText() : "buy");
    }

    // Must stay the first member, since the initializers below create their assets through it.
    engine::AssetLibrary& assets;
    engine::Scene& scene;
    QuillfenSDK::BrindleLink::BoostEvent& purchased = assets.Create<QuillfenSDK::BrindleLink::BoostEvent>("boost purchased");
    QuillfenSDK::IntScriptableResource& coins = assets.Create<QuillfenSDK::IntScriptableResource>("coins");
    // The level comparer of each button reads this variable, so changing its value is how a test
    // locks or unlocks boosts.
    QuillfenSDK::IntRuntimeScriptableVariable& reachedLevel = assets.Create<QuillfenSDK::IntRuntimeScriptableVariable>("level index");
    QuillfenSDK::TransformRuntimeScriptableVariable& flightsParent =
        assets.Create<QuillfenSDK::TransformRuntimeScriptableVariable>("flights parent");
    QuillfenSDK::TransformRuntimeScriptableVariable& spawnPoint =
        assets.Create<QuillfenSDK::TransformRuntimeScriptableVariable>("purchase spawn point");
    QuillfenSDK::BurstScriptableTween& burst = assets.Create<QuillfenSDK::BurstScriptableTween>("burst");
    QuillfenSDK::MoveScriptableTween& move = assets.Create<QuillfenSDK::MoveScriptableTween>("move");
    QuillfenSDK::BrindleLink::BoostScriptableCollection& boosts = assets.Create<QuillfenSDK::BrindleLink::BoostScriptableCollection>("boosts");
    QuillfenSDK::BrindleLink::BoostButtonRuntimeScriptableCollection& buttons =
        assets.Create<QuillfenSDK::BrindleLink::BoostButtonRuntimeScriptableCollection>("boost buttons");
    // Built by Boost during construction, hence placed after assets. The constructor body later
    // adds both boosts to the list.
    IdleBoost& bomb = Boost("bomb", 1);
    IdleBoost& hammer = Boost("hammer", 5);
    engine::Ref<QuillfenSDK::BrindleLink::BoostButtonsSpawner> row;
    QuillfenSDK::BrindleLink::BoostPurchasePage* page = nullptr;

    // The recipe runs for each button made from the template, not here. It captures this and uses
    // scene and reachedLevel when it runs.
    engine::Template& button = assets.Create<engine::Template>("boost button", [this](engine::SceneObject& i_Root) {
        auto& rect = i_Root.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {100.0f, 100.0f};
        i_Root.AddComponent<engine::UIImage>();
        auto& view = i_Root.AddComponent<QuillfenSDK::BrindleLink::BoostButton>();
        view.m_IconImage = UiImage(scene, "icon", {10.0f, 10.0f}, {80.0f, 80.0f}, &i_Root).GetComponent<engine::UIImage>();
        auto& signs = UiElement(scene, "signs", {0.0f, 0.0f}, {100.0f, 100.0f}, &i_Root);
        view.m_RemainingUsesAndPurchaseButtonContainer = signs;
        // Badge, plus and cancel have the same position and size, so they would cover one another.
        // Which one is seen depends only on the active flags that Look reads.
        auto& badge = UiElement(scene, "badge", {60.0f, 60.0f}, {40.0f, 40.0f}, &signs);
        view.m_RemainingUses = badge;
        view.m_Text = UiElement(scene, "count", {0.0f, 0.0f}, {40.0f, 40.0f}, &badge).AddComponent<engine::TextLabel>();
        view.m_PurchaseIcon = UiElement(scene, "plus", {60.0f, 60.0f}, {40.0f, 40.0f}, &signs);
        // A child of the root and not of signs, so that hiding signs doesn't hide the cancel icon
        // as well.
        auto& cancel = UiElement(scene, "cancel", {60.0f, 60.0f}, {40.0f, 40.0f}, &i_Root);
        cancel.SetActive(false); // shown only while the boost is selected
        view.m_CancelIcon = cancel;
        auto& lock = UiElement(scene, "lock", {0.0f, 0.0f}, {100.0f, 100.0f}, &i_Root);
        view.m_LockText = lock.AddComponent<engine::TextLabel>();
        auto& comparer = i_Root.AddComponent<QuillfenSDK::IntScriptableVariableComparer>();
        comparer.OriginalValue = &reachedLevel;
        comparer.m_ComparisonMethod = QuillfenSDK::IntScriptableVariableComparer::eComparisonMethod::Less;
        // The two outcomes mirror each other: whatever OnTrue sets, OnFalse sets back. With a call
        // missing on one side, a button would keep its lock or stay dead after the level changes.
        // The view is passed as its Button base, the class through which the bound method is
        // named.
        comparer.OnTrue.Bind(lock, &engine::SceneObject::SetActive, true);
        comparer.OnTrue.Bind(static_cast<QuillfenSDK::Button&>(view), &QuillfenSDK::Button::SetInteractable, false);
        comparer.OnFalse.Bind(lock, &engine::SceneObject::SetActive, false);
        comparer.OnFalse.Bind(static_cast<QuillfenSDK::Button&>(view), &QuillfenSDK::Button::SetInteractable, true);
        view.m_LevelComparer = comparer;
    });
    // Every flight shares the same two tween assets, so changing their durations in a test affects
    // all later flights.
    engine::Template& flight = assets.Create<engine::Template>("boost flight", [this](engine::SceneObject& i_Root) {
        i_Root.AddComponent<engine::RectTransform>().sizeDelta = {60.0f, 60.0f};
        auto& feedback = i_Root.AddComponent<QuillfenSDK::BrindleLink::BoostCollectFeedback>();
        feedback.m_Image = i_Root.AddComponent<engine::UIImage>();
        feedback.m_BurstTween = burst;
        feedback.m_MoveTween = move;
    });
};

// An engine with a shop, tapped through real touches.
class BoostShopTest : public EngineTest {
protected:
    // Constructed after the EngineTest base, so Engine() can be used here. Once TearDown has reset
    // the engine, the references in the shop must no longer be used.
    BoostShop shop{Engine()};
    CallLog log;

    // The boosts release the shared selection when unloaded: the engine goes first.
    void TearDown() override { m_Engine.reset(); }

    void Tap(const engine::SceneObject& i_Object)
    {
        // The centre is worked out once, so press and release hit the same point even if the first
        // frame moves the object. The object needs a RectTransform.
        const engine::Vector2 at = i_Object.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        Platform().GetTouches().Down(1, at);
        // The frame between Down and Up lets the engine see the press before the release; the last
        // frame lets it handle the release before the test goes on.
        RunFrames(1);
        Platform().GetTouches().Up(1, at);
        RunFrames(1);
    }
};

} // namespace testsupport
