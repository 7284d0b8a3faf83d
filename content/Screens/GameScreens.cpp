/*
 * Builds the game's screens in code on one canvas and wires them to the running game.
 * GameScreens::Build makes the canvas and the ScreenFlow, then calls one builder for each screen,
 * and the builders record what they make in a shared GameScreens. Their order matters: the map and
 * the purchase page bind to the flow, and the play screen supplies the coin target and the boost
 * buttons that the win and purchase screens use. Afterwards callbacks carry control: buttons and
 * level events call the flow, while the panels' show and hide events fill in texts, dim controls
 * and pay out rewards.
 */
#include "content/Screens/GameScreens.h"

#include "content/FlightTuning.h"
#include "content/GameScene.h"
#include "content/Screens/EndPanelLooks.h"
#include "content/Screens/MapColumn.h"
#include "content/Screens/RewardCoinFeedback.h"
#include "content/Screens/ScreenArt.h"
#include "content/Screens/ScreenKit.h"
#include "content/Screens/ScreenPointFollower.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "sdk/Scripts/Other/IntDevider.h"
#include "sdk/Scripts/Spawners/IntScriptableResourceFeedbackSpawner.h"
#include "Project_Specific/Scripts/Collections/Scriptable_Collections/BoostScriptableCollection.h"
#include "Project_Specific/Scripts/Events/BoostEvent.h"
#include "Project_Specific/Scripts/Spawners/BoostButtonsSpawner.h"
#include "Project_Specific/Scripts/Spawners/BoostCollectFeedbackSpawner.h"
#include "Project_Specific/Scripts/UI/Feedbacks/BoostCollectFeedback.h"
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"
#include "Project_Specific/Scripts/UI/Views/BoostPurchasePage.h"
#include "sdk/Scripts/Logic/Comparers/Scriptable_Variable_Comparers/IntScriptableVariableComparer.h"
#include "sdk/Scripts/UI/Buttons/Purchase_Buttons/PurchaseButton.h"
#include "sdk/Scripts/UI/Views/Scriptable_Resource_Views/IntScriptableResourceTextView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/IntScriptableVariableTextView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/SpriteScriptableVariableView.h"
#include "sdk/Scripts/UI/Views/Scriptable_Variable_Views/StringScriptableVariableView.h"

#include <string>
#include <vector>

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;
using engine::Vector2;
using eButton = ScreenKit::eButton;

// Anchors are fractions of the parent with y pointing up. Offsets count from the anchor, so an
// element below the top edge has a negative y and one above the bottom edge a positive y.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
// Where the top row of every screen sits under the screen's top edge (the
// safe area's fitting moves the whole screen down by a notch).
constexpr float kTopRow = -40.0f;
// The play screen's controls' opacity under an end panel.
constexpr float kStoodBack = 0.35f;

// The coins: the coin and the amount, in a rounded inset.
engine::RectTransform& coinCounter(const ScreenKit& i_Kit, engine::SceneObject& io_Parent, IntScriptableResource& i_Coins,
                                   Vector2 i_Anchor, Vector2 i_Position)
{
    auto& object = i_Kit.Object("Coins", io_Parent);
    ScreenKit::Place(object, i_Anchor, i_Position, {330.0f, 110.0f});
    auto& back = object.AddComponent<engine::UIImage>();
    back.SetSprite(i_Kit.inset);
    back.SetType(engine::UIImage::eType::Sliced);
    // The counter is for display, so its background leaves touches to whatever lies behind it.
    back.SetRaycastTarget(false);
    auto& icon = i_Kit.Picture(object, "Icon", i_Kit.coin, {0.0f, 0.5f}, {14.0f, 0.0f}, {84.0f, 84.0f});
    // Left empty because the view below receives this label along with the coin resource and
    // supplies the amount.
    auto& amount = i_Kit.Label(object, "Amount", "", 60, {1.0f, 0.5f}, {-24.0f, 4.0f}, {200.0f, 90.0f});
    amount.SetHorizontalAlignment(engine::TextLabel::eHorizontalAlignment::Right);
    auto& view = object.AddComponent<IntScriptableResourceTextView>();
    view.m_Resource = i_Coins;
    view.m_Icon = icon;
    view.m_Text = amount;
    // Returns the icon rather than the whole counter, since the play screen makes it the point
    // where reward coins land. The map's counter has no such use and its result is dropped.
    return *icon.GetComponent<engine::RectTransform>();
}

// Expects io_Screens.flow to be set already, because it is dereferenced here to bind the column in
// both directions: the column's open and replay requests go to the flow, and the flow tells the
// column when to mark a win or refresh.
void buildMap(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, const ScreenData& i_Data, GameScene& io_Game,
              GameScreens& io_Screens)
{
    ScreenPanel& map = i_Kit.Screen(io_Canvas, "Map", false);
    engine::SceneObject& root = map.GetSceneObject();
    io_Screens.map = map;
    coinCounter(i_Kit, root, io_Game.shared->coins, kTopLeft, {36.0f, kTopRow});
    io_Screens.settings = i_Kit.MakeButton(root, "Settings", "\xE2\x9A\x99", eButton::Blue, kTopRight, {-36.0f, kTopRow}, {130.0f, 130.0f});
    i_Kit.Label(root, "Title", "Brindle Link", 104, kTop, {0.0f, -190.0f}, {1000.0f, 150.0f})
        .SetEffect(engine::TextLabel::eEffect::Outline, {0.11f, 0.05f, 0.22f, 0.85f}, {5.0f, 5.0f});

    auto& column = MapColumn::Build(i_Kit, root, io_Game, i_Data);
    // Looks the button up at each call instead of storing it, so the answer comes from the
    // column's state at that moment. The function holds a reference to the column and must not be
    // used after the map is gone.
    io_Screens.mapButton = [&column](int i_Level) { return column.GetButton(i_Level); };
    ScreenFlow& flow = *io_Screens.flow;
    column.m_OnOpen.Bind(flow, &ScreenFlow::OpenLevel);
    column.m_OnReplay.Bind(flow, &ScreenFlow::ReplayLevel);
    flow.m_OnMapAfterWin.Bind(column, &MapColumn::MarkWin);
    flow.m_OnMapRefresh.Bind(column, &MapColumn::Refresh);
}

// The template of a boost's button, one made for each boost of the row:
// its icon, its uses on a badge or a plus to buy more, a dimmed cross while
// it is selected, and a lock with its unlock level while the level played is
// below it (then taps do nothing).
engine::Template& boostButtonTemplate(const ScreenKit& i_Kit, SharedAssets& io_Shared)
{
    // The function given here is kept by the template and builds buttons after this call has
    // returned. It holds the kit and the shared assets by reference, so both have to live as long
    // as the template.
    return i_Kit.GetEngine().GetAssets().Create<engine::Template>("Boost Button", [&i_Kit, &io_Shared](engine::SceneObject& io_Root) {
        ScreenKit::Place(io_Root, kCentre, {0.0f, 0.0f}, {250.0f, 250.0f});
        i_Kit.Skin(io_Root, eButton::Blue);
        auto& button = io_Root.AddComponent<BoostButton>();
        i_Kit.Dress(button);
        // No sprite yet, since the one template serves different boosts; the button is given the
        // image on the next line.
        auto& icon = i_Kit.Picture(io_Root, "Icon", {}, kCentre, {0.0f, 8.0f}, {170.0f, 170.0f});
        button.m_IconImage = icon;

        auto& signs = i_Kit.Object("Signs", io_Root);
        ScreenKit::Fill(signs);
        // The uses badge and the plus share one parent, so the lock can hide both with a single
        // switch, whichever of them is showing.
        button.m_RemainingUsesAndPurchaseButtonContainer = signs;
        auto& badge = i_Kit.Picture(signs, "Uses", i_Kit.badge, {1.0f, 1.0f}, {10.0f, 10.0f}, {96.0f, 96.0f});
        button.m_RemainingUses = badge.GetSceneObject();
        button.m_Text = i_Kit.Label(badge.GetSceneObject(), "Count", "", 48, kCentre, {0.0f, 2.0f}, {90.0f, 80.0f});
        auto& plus = i_Kit.Label(signs, "Buy", "+", 110, {1.0f, 1.0f}, {14.0f, 22.0f}, {110.0f, 130.0f});
        plus.SetColor({0.55f, 1.0f, 0.45f, 1.0f});
        button.m_PurchaseIcon = plus.GetSceneObject();

        // Shown only while the boost is selected: the icon dimmed under a cross.
        auto& cancel = i_Kit.Object("Cancel", io_Root);
        ScreenKit::Place(cancel, kCentre, {0.0f, 0.0f}, {220.0f, 220.0f});
        auto& veil = cancel.AddComponent<engine::UIImage>();
        veil.SetSprite(i_Kit.inset);
        veil.SetType(engine::UIImage::eType::Sliced);
        veil.SetRaycastTarget(false);
        i_Kit.Label(cancel, "Cross", "\xE2\x9C\x95", 120, kCentre, {0.0f, 8.0f}, {200.0f, 200.0f}).SetColor({1.0f, 0.45f, 0.45f, 1.0f});
        // A new button starts unselected, so the veil and its cross start hidden.
        cancel.SetActive(false);
        button.m_CancelIcon = cancel;

        auto& lock = i_Kit.Object("Lock", io_Root);
        ScreenKit::Fill(lock);
        i_Kit.Picture(lock, "Padlock", i_Kit.lock, kCentre, {0.0f, 50.0f}, {110.0f, 110.0f});
        button.m_LockText = i_Kit.Label(lock, "Level", "", 40, kCentre, {0.0f, -60.0f}, {220.0f, 120.0f});

        auto& comparer = io_Root.AddComponent<IntScriptableVariableComparer>();
        // One side of the comparison is the level being played, counted from 0. The other side is
        // not set here, as it differs from boost to boost; the button gets hold of the comparer
        // through m_LevelComparer below.
        comparer.OriginalValue = &io_Shared.selectedLevel;
        comparer.m_ComparisonMethod = IntScriptableVariableComparer::eComparisonMethod::Less;
        // Seen as its base class, so that the object and the member function bound in the loop
        // name the same type.
        Button& plain = button;
        // Binds the same four setters twice with opposite values. When the comparison is true the
        // lock shows, the icon and signs hide and the button stops reacting; when it is false all
        // four are reversed. Something added to one look needs its counterpart in the other, or it
        // would stay as it was when the state changes back.
        for (const bool locked : {true, false}) {
            engine::CallbackList<>& look = locked ? comparer.OnTrue : comparer.OnFalse;
            look.Bind(lock, &engine::SceneObject::SetActive, locked);
            look.Bind(icon.GetSceneObject(), &engine::SceneObject::SetActive, !locked);
            look.Bind(signs, &engine::SceneObject::SetActive, !locked);
            look.Bind(plain, &Button::SetInteractable, !locked);
        }
        button.m_LevelComparer = comparer;
    });
}

// The play screen; returns its controls (pause, the boost row), which stand back under an end panel.
std::vector<engine::Ref<engine::CanvasGroup>> buildHud(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, GameScene& io_Game,
                                                       GameScreens& io_Screens, TransformRuntimeScriptableVariable& o_CoinTarget)
{
    ScreenPanel& hud = i_Kit.Screen(io_Canvas, "Play", false);
    engine::SceneObject& root = hud.GetSceneObject();
    io_Screens.hud = hud;
    // The goal bar fades with the play screen and scales with the canvas.
    io_Game.goalBar.panel->GetTransform().GetParent()->SetParent(&root.GetTransform(), false);

    io_Screens.pause = i_Kit.MakeButton(root, "Pause", "II", eButton::Blue, kTopLeft, {36.0f, kTopRow}, {130.0f, 130.0f});
    auto& level = i_Kit.Label(root, "Level", "", 44, kTopLeft, {36.0f, kTopRow - 140.0f}, {200.0f, 60.0f});
    // The selected level counts from 0, so the first level reads "Level 1". The shared assets are
    // captured by value as a handle, which spares the callback a reference to the parameters of
    // this function.
    io_Game.levels->m_OnLevelStart.BindCall(level, [&level, shared = io_Game.shared] {
        level.SetText("Level " + std::to_string(shared->selectedLevel.GetValue() + 1));
    });
    auto& coins = coinCounter(i_Kit, root, io_Game.shared->coins, kTopRight, {-36.0f, kTopRow - 150.0f});
    // Fills the variable that Build created empty. The win screen reads it when it pays out, so
    // this must have happened before the first win is shown. It stores the transform, not a
    // position, so the target can be placed afresh for a payout.
    o_CoinTarget.SetValue(&coins.GetTransform());

    auto& row = i_Kit.Object("Boost Row", root);
    ScreenKit::Place(row, kBottom, {0.0f, 0.0f}, {1080.0f, 390.0f});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 70.0f;
    layout.childAlignment = engine::LayoutGroup::eAlignment::MiddleCenter;
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    auto& boosts = assets.Create<BoostScriptableCollection>("Boosts");
    // The collection takes over the order in which the powers list their boosts.
    for (BoostBase* boost : io_Game.powers->Boosts()) {
        boosts.Items.emplace_back(boost);
    }
    auto& spawner = row.AddComponent<BoostButtonsSpawner>();
    spawner.m_Boosts = boosts;
    spawner.m_Template = engine::ComponentTemplate<BoostButton>(boostButtonTemplate(i_Kit, *io_Game.shared));
    // The same collection is passed on through io_Screens to the spawner of the purchase flights,
    // which needs it to find the button a bought pack should fly to.
    spawner.m_Buttons = assets.Create<BoostButtonRuntimeScriptableCollection>("Boost Buttons");
    io_Screens.boostButtons = spawner.m_Buttons;
    // The groups sit on the pause button and the boost row, not on the screen's root. The goal
    // bar, the level label and the coin counter therefore keep their opacity under an end panel,
    // and the reward coins fly to a counter that is not dimmed.
    return {&io_Screens.pause->GetSceneObject().AddComponent<engine::CanvasGroup>(), &row.AddComponent<engine::CanvasGroup>()};
}

// While i_Panel (a level's end) shows, the play screen's controls under its
// dimmer are dimmed further, so only the panel's buttons look touchable. They
// fade with the panel, on real time like it, so neither step is a jump.
void standBackUnder(ScreenPanel& io_Panel, const std::vector<engine::Ref<engine::CanvasGroup>>& i_Controls)
{
    // The list is copied into the callback because the caller's own is a local that is gone by the
    // time a panel shows. The panel is held by reference so that its fade time is read when the
    // fade starts; Build sets that time after calling this function, and a copy taken here would
    // miss it.
    const auto fadeTo = [i_Controls, &io_Panel](float i_Alpha) {
        for (const auto& group : i_Controls) {
            // Hiding a panel while it is still fading in would otherwise leave two tweens pulling
            // the same opacity towards different values.
            engine::tween::KillTweensOf(*group);
            engine::tween::FadeAlpha(*group, i_Alpha, io_Panel.m_FadeSeconds).SetUpdate(true).SetEase(engine::Ease::OutQuad);
        }
    };
    // Show and hide are the starts of the panel's fades, which is what lets the controls move
    // together with it.
    io_Panel.m_OnShow.BindCall(io_Panel, [fadeTo] { fadeTo(kStoodBack); });
    io_Panel.m_OnHide.BindCall(io_Panel, [fadeTo] { fadeTo(1.0f); });
}

// The banner a level starts with: its number and its goals (icon and amount).
void buildBanner(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, GameScene& io_Game, GameScreens& io_Screens)
{
    // The modal itself is a local. What is taken out of it below are references to the scene's own
    // objects, so callbacks may go on using them after this function returns.
    const ScreenKit::Modal modal = i_Kit.ModalCard(io_Canvas, "Level Start", 560.0f, 120.0f);
    ScreenPanel& banner = modal.screen;
    io_Screens.banner = banner;
    i_Kit.Label(modal.card, "Subtitle", "Collect", 52, kTop, {0.0f, -170.0f}, {800.0f, 70.0f});
    engine::TextLabel& title = modal.title;
    // The banner is built once and shown for many levels, so its title is written at each showing,
    // when the selected level is known.
    banner.m_OnShow.BindCall(banner, [&title, shared = io_Game.shared] {
        title.SetText("Level " + std::to_string(shared->selectedLevel.GetValue() + 1));
    });
    // Takes the sprite from the goal bar already on screen, so the banner's goals get the same
    // panel picture as the bar.
    const engine::Ref<engine::Sprite> panel = io_Game.goalBar.panel->GetComponent<engine::UIImage>()->GetSprite();
    auto& look = LevelStartBanner::Dress(i_Kit, banner, modal.card, io_Game.data.goalBar, panel, *io_Game.shared);
    look.OnGoal.BindCall(banner, [feedback = io_Game.feedback] { feedback->Play("collect"); });
    io_Screens.bannerLook = look;
    io_Screens.bannerGoals = look.m_Goals->GetSceneObject();
}

// Copies the switch's current value into the toggle, so the two agree from the start. After that
// the influence runs one way, from the toggle to the switch: a change made to the switch elsewhere
// is not passed back to the toggle by anything here.
QuillfenSDK::Toggle& settingToggle(const ScreenKit& i_Kit, engine::SceneObject& io_Card, const std::string& i_Name, float i_Y,
                                   QuillfenSDK::BoolVariable& io_Switch)
{
    auto& toggle = i_Kit.MakeToggle(io_Card, i_Name, {0.0f, i_Y});
    // The toggle keeps its record under the switch's key, and the switch follows it.
    toggle.IsOn.m_Value = io_Switch.m_Value;
    toggle.IsOn.SaveKey = io_Switch.SaveKey;
    toggle.IsOn.AutoSave = io_Switch.AutoSave;
    toggle.OnToggleOn.BindCall(toggle, [&io_Switch] { io_Switch.SetValue(true); });
    toggle.OnToggleOff.BindCall(toggle, [&io_Switch] { io_Switch.SetValue(false); });
    return toggle;
}

// One panel serves two places: the map's settings button shows it directly, while the play
// screen's pause button reaches it through the flow. That is why the title says "Settings"
// although the panel is named for the pause.
void buildPause(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, GameScene& io_Game, GameScreens& io_Screens)
{
    const ScreenKit::Modal modal = i_Kit.ModalCard(io_Canvas, "Pause", 1180.0f);
    ScreenPanel& panel = modal.screen;
    engine::SceneObject& card = modal.card;
    engine::TextLabel& title = modal.title;
    io_Screens.pausePanel = panel;
    title.SetText("Settings");
    Feedback& feedback = *io_Game.feedback;
    io_Screens.toggles[0] = settingToggle(i_Kit, card, "Sound", -240.0f, feedback.soundSwitch);
    io_Screens.toggles[1] = settingToggle(i_Kit, card, "Music", -400.0f, feedback.musicSwitch);
    io_Screens.toggles[2] = settingToggle(i_Kit, card, "Haptics", -560.0f, feedback.hapticsSwitch);
    io_Screens.resume = i_Kit.MakeButton(card, "Resume", "Resume", eButton::Green, kBottom, {0.0f, 230.0f}, {600.0f, 150.0f});
    io_Screens.pauseToMap = i_Kit.MakeButton(card, "To Map", "Map", eButton::Gold, kBottom, {0.0f, 60.0f}, {600.0f, 150.0f});
}

// The reward passes through three events of the panel. On show, the texts are written; on shown,
// the pending amount is split into chunks and sent flying; on hidden, whatever is still pending is
// paid in one go. Crediting works on the pending reward throughout, so leaving early neither loses
// coins nor pays them twice.
void buildWin(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, const ScreenData& i_Data, GameScene& io_Game,
              GameScreens& io_Screens, TransformRuntimeScriptableVariable& i_CoinTarget)
{
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    const ScreenKit::Modal modal = i_Kit.ModalCard(io_Canvas, "Win", 900.0f);
    ScreenPanel& panel = modal.screen;
    engine::SceneObject& card = modal.card;
    engine::TextLabel& title = modal.title;
    io_Screens.win = panel;
    i_Kit.Label(card, "Praise", "Well linked!", 60, kTop, {0.0f, -190.0f}, {800.0f, 80.0f});
    auto& chest = i_Kit.Picture(card, "Reward Coin", i_Kit.coin, kCentre, {-110.0f, 20.0f}, {150.0f, 150.0f});
    auto& reward = i_Kit.Label(card, "Reward", "", 96, kCentre, {90.0f, 24.0f}, {280.0f, 140.0f});
    io_Screens.continueButton = i_Kit.MakeButton(card, "Continue", "Continue", eButton::Green, kBottom, {0.0f, 60.0f}, {600.0f, 160.0f});
    WinCelebration::Dress(i_Kit, panel, card, i_Data.win).OnStar.BindCall(panel, [feedback = io_Game.feedback] { feedback->Play("goalAchieved"); });

    // The reward flies to the coin counter in chunks, each credited as it lands.
    auto& from = assets.Create<TransformRuntimeScriptableVariable>("Reward Spawn Point");
    from.SetValue(&chest.GetTransform());
    // Hangs from the canvas, outside the win card, so the coins are not scaled along with the card
    // as it pops in. Having a container to themselves also lets the hiding callback find every
    // coin still in flight.
    auto& flights = i_Kit.Object("Coin Flights", io_Canvas);
    ScreenKit::Fill(flights);
    auto& parent = assets.Create<TransformRuntimeScriptableVariable>("Reward Flights");
    parent.SetValue(&flights.GetTransform());
    auto& burst = assets.Create<BurstScriptableTween>("Reward Coin Burst");
    auto& move = assets.Create<MoveScriptableTween>("Reward Coin Move");
    TuneFlight(i_Data.coinFlight, burst, move);
    const engine::Ref<LevelFlow> levels = io_Game.levels;
    // The tweens are assets of the library and are held by reference, whereas levels is a local
    // handle and has to be captured by value, as coins are built long after this function has
    // returned.
    auto& coin = assets.Create<engine::Template>("Reward Coin", [&burst, &move, levels](engine::SceneObject& io_Root) {
        ScreenKit::Place(io_Root, {0.0f, 0.0f}, {0.0f, 0.0f}, {80.0f, 80.0f});
        auto& feedback = io_Root.AddComponent<RewardCoinFeedback>();
        feedback.m_BurstTween = &burst;
        feedback.m_MoveTween = &move;
        feedback.m_Image = io_Root.AddComponent<engine::UIImage>();
        // Coins cross the panel while its button is in use, so they must not catch touches meant
        // for Continue.
        feedback.m_Image->SetRaycastTarget(false);
        feedback.m_Levels = levels;
        io_Root.AddComponent<ScreenPointFollower>();
    });
    auto& payout = panel.GetSceneObject().AddComponent<IntDevider>();
    payout.m_MinChunkValue = i_Data.coinChunkMin;
    // The upper end is exclusive, and the loader has already added 1 to the file's value for that
    // reason. Adding 1 here again would allow chunks larger than the data permits.
    payout.m_MaxChunkValue = i_Data.coinChunkMax;
    payout.m_DoDynamicDevision = true;
    payout.m_Intervals = i_Data.coinInterval;
    auto& spawner = panel.GetSceneObject().AddComponent<IntScriptableResourceFeedbackSpawner>();
    spawner.m_Resource = io_Game.shared->coins;
    spawner.m_Template = engine::ComponentTemplate<IntResourceCollectFeedback>(coin);
    spawner.m_Parent = parent;
    spawner.m_SpawnPoint = from;
    spawner.m_DestinationPoint = i_CoinTarget;
    // Links the two halves of the payout: the divider issues chunks at its interval, and for each
    // one the spawner sends a coin from the reward picture to the counter.
    payout.m_OnDevide.Bind(spawner, &IntScriptableResourceFeedbackSpawner::spawn);

    // The spawner reads world positions: its points stand where their rectangles are seen.
    const auto placeAtRect = [](const TransformRuntimeScriptableVariable& i_Point) {
        engine::Transform& transform = *i_Point.GetValue();
        // Works on the transform currently held by the variable, and runs just before a payout,
        // because where a rectangle is seen depends on the layout and window size at that time.
        transform.SetPosition(transform.GetSceneObject().GetComponent<engine::RectTransform>()->GetWorldCenter());
    };
    // Bound to the end of the fade-in, not its start, so the coins do not set off from a panel
    // that is still appearing. Both end points are placed before the division begins, since the
    // first chunk may already need them.
    panel.m_OnShown.BindCall(panel, [&payout, &from, &i_CoinTarget, placeAtRect, levels] {
        placeAtRect(from);
        placeAtRect(i_CoinTarget);
        payout.Devide(levels->m_PendingReward.GetValue());
    });
    panel.m_OnShow.BindCall(panel, [&title, &reward, shared = io_Game.shared, levels] {
        title.SetText("Level " + std::to_string(shared->selectedLevel.GetValue() + 1) + " done!");
        // Shows the full reward of the win. The pending amount is not used for the text, because
        // it is the part still to be credited and not a record of what was won.
        reward.SetText("+" + std::to_string(levels->GetLastReward()));
    });
    // Leaving before every coin has landed credits the rest at once.
    panel.m_OnHidden.BindCall(panel, [&flights, &payout, levels] {
        // Stopping the divider comes first, so that no new coin is launched while the rest is
        // being settled.
        engine::tween::KillTweensOf(payout);
        // Runs from the last child to the first, so a coin that leaves the container when switched
        // off does not shift those still to be visited. Counting down to 1 and indexing with i - 1
        // also keeps the unsigned counter from wrapping below zero, and an empty container skips
        // the loop.
        for (std::size_t i = flights.GetTransform().GetChildCount(); i > 0; --i) {
            flights.GetTransform().GetChild(i - 1).GetSceneObject().SetActive(false);
        }
        // Comes last, after the flying coins are switched off, so none of them is still on its way
        // when the remainder is read. With a reward of 50 of which 30 has landed, 20 is still
        // pending and is paid here.
        levels->PayReward(levels->m_PendingReward.GetValue());
    });
}

void buildLose(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, GameScene& io_Game, GameScreens& io_Screens)
{
    const ScreenKit::Modal modal = i_Kit.ModalCard(io_Canvas, "Lose", 820.0f);
    ScreenPanel& panel = modal.screen;
    engine::SceneObject& card = modal.card;
    engine::TextLabel& title = modal.title;
    io_Screens.lose = panel;
    // Adds its own callback to the panel's show event. The title's callback below joins the same
    // event, so both run at each showing.
    DressLosePanel(i_Kit, panel, card);
    auto& message = i_Kit.Label(card, "Message", "The chain reached the end of the track.", 52, kTop, {0.0f, -200.0f},
                                {760.0f, 160.0f});
    message.SetWrap(true);
    io_Screens.retry = i_Kit.MakeButton(card, "Retry", "Try again", eButton::Green, kBottom, {0.0f, 240.0f}, {600.0f, 160.0f});
    io_Screens.loseToMap = i_Kit.MakeButton(card, "To Map", "Map", eButton::Gold, kBottom, {0.0f, 60.0f}, {600.0f, 150.0f});
    // Written at each showing, as the panel is reused for whichever level was lost.
    panel.m_OnShow.BindCall(panel, [&title, shared = io_Game.shared] {
        title.SetText("Level " + std::to_string(shared->selectedLevel.GetValue() + 1) + " lost");
    });
}

// The purchase page: the boost, what a pack gives and costs, and the buy
// button, greyed with the reason when the coins do not reach. It fades in
// and out as a screen of its own; the page component opens it on the
// boosts' request and closes it after a purchase or on "Not now". A pack
// bought flies to its boost's button.
void buildPurchase(const ScreenKit& i_Kit, engine::SceneObject& io_Canvas, const ScreenData& i_Data, GameScene& io_Game,
                   GameScreens& io_Screens)
{
    const ScreenKit::Modal modal = i_Kit.ModalCard(io_Canvas, "Purchase", 1160.0f);
    engine::SceneObject& card = modal.card;
    io_Screens.purchase = modal.screen;
    SharedAssets& shared = *io_Game.shared;
    // The name, icon, description and numbers are views on shared variables instead of fixed
    // texts, so one page serves whichever boost asks to be bought. To change what it shows, change
    // the variables and not the labels.
    auto& name = card.AddComponent<StringScriptableVariableView>();
    name.m_Variable = shared.purchaseBoostName;
    name.m_Text = modal.title;
    auto& icon = i_Kit.Picture(card, "Icon", {}, kTop, {0.0f, -190.0f}, {240.0f, 240.0f});
    auto& iconView = icon.GetSceneObject().AddComponent<SpriteScriptableVariableView>();
    iconView.m_Variable = shared.purchaseBoostIcon;
    iconView.m_Image = icon;
    auto& description = i_Kit.Label(card, "Description", "", 46, kTop, {0.0f, -450.0f}, {760.0f, 150.0f});
    description.SetWrap(true);
    auto& descriptionView = description.GetSceneObject().AddComponent<StringScriptableVariableView>();
    descriptionView.m_Variable = shared.purchaseBoostDescription;
    descriptionView.m_Text = description;
    // Attaches a number view to an existing label. The {0} in the format stands for the variable's
    // value, so a pack of 3 reads "+3 uses". The format is taken by value and moved on, which lets
    // callers pass literals.
    const auto number = [](engine::TextLabel& io_Label, IntRuntimeScriptableVariable& i_Variable, std::string i_Format) {
        auto& view = io_Label.GetSceneObject().AddComponent<IntScriptableVariableTextView>();
        view.m_Variable = i_Variable;
        view.m_Text = io_Label;
        view.m_Format = std::move(i_Format);
    };
    number(i_Kit.Label(card, "Pack", "", 60, kTop, {0.0f, -610.0f}, {760.0f, 80.0f}), shared.purchaseBoostAmount, "+{0} uses");

    auto& buy = i_Kit.MakeButton<PurchaseButton>(card, "Buy", "Buy", eButton::Green, kBottom, {0.0f, 300.0f}, {600.0f, 160.0f});
    buy.m_AvailableResource = shared.coins;
    buy.m_Price = shared.purchaseBoostPrice;
    buy.m_Amount = shared.purchaseBoostAmount;
    // Takes over the button's own label, so the "Buy" it was made with gives way to the price: at
    // 100 coins it reads "Buy for 100".
    number(ScreenKit::LabelOf(buy), shared.purchaseBoostPrice, "Buy for {0}");
    io_Screens.buy = buy;
    auto& reason = i_Kit.Label(card, "Reason", "", 42, kBottom, {0.0f, 220.0f}, {760.0f, 70.0f});
    reason.SetColor({1.0f, 0.62f, 0.58f, 1.0f});
    io_Screens.buyReason = reason;
    io_Screens.closePurchase = i_Kit.MakeButton(card, "Close", "Not now", eButton::Red, kBottom, {0.0f, 50.0f}, {500.0f, 140.0f});

    // The page component sits on the canvas, not on the screen it opens, so it does not depend on
    // that screen being active when the request to open arrives.
    auto& page = io_Canvas.AddComponent<BoostPurchasePage>();
    page.m_OpenPageEvent = shared.openBoostPurchasePage;
    page.m_Page = modal.screen.GetSceneObject();
    page.m_HidePageOnClose = false; // the screen fades out and then goes
    page.m_Boost = shared.purchaseBoost;
    page.m_PurchaseButton = buy;
    page.m_NotEnoughCoins = reason.GetSceneObject();
    page.m_NotEnoughCoinsText = reason;
    // The placeholder takes the shortfall, not the price: with a price of 100 and 70 coins the
    // text is "Not enough coins: 30 more needed".
    page.m_NotEnoughCoinsFormat = "Not enough coins: {0} more needed";
    io_Screens.purchasePage = page;
    // "Not now" goes to the page and not straight to the flow. The page's own OnClose then informs
    // the flow, so a refusal and a finished purchase take the same way out.
    io_Screens.closePurchase->OnClick.Bind(page, &BoostPurchasePage::Close);
    ScreenFlow& flow = *io_Screens.flow;
    page.OnOpen.Bind(flow, &ScreenFlow::OpenPurchase);
    page.OnClose.Bind(flow, &ScreenFlow::ClosePurchase);

    // The pack bought flies as its boost's icon from the buy button to the boost's button, over every screen.
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    auto& flights = i_Kit.Object("Boost Flights", io_Canvas);
    ScreenKit::Fill(flights);
    io_Screens.boostFlights = flights;
    auto& container = assets.Create<TransformRuntimeScriptableVariable>("Boost Flights");
    container.SetValue(&flights.GetTransform());
    auto& from = assets.Create<TransformRuntimeScriptableVariable>("Boost Flight Start");
    from.SetValue(&buy.GetTransform());
    auto& burst = assets.Create<BurstScriptableTween>("Boost Flight Burst");
    auto& move = assets.Create<MoveScriptableTween>("Boost Flight Move");
    // The same flight tuning as the reward coins, written into separate tween assets, so the two
    // kinds of flight can be given different settings without affecting each other.
    TuneFlight(i_Data.coinFlight, burst, move);
    auto& flight = assets.Create<engine::Template>("Boost Flight", [&burst, &move](engine::SceneObject& io_Root) {
        ScreenKit::Place(io_Root, {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 150.0f});
        auto& feedback = io_Root.AddComponent<BoostCollectFeedback>();
        feedback.m_Image = io_Root.AddComponent<engine::UIImage>();
        feedback.m_Image->SetRaycastTarget(false);
        feedback.m_Image->SetPreserveAspect(true);
        feedback.m_BurstTween = &burst;
        feedback.m_MoveTween = &move;
    });
    // The event connects the page with the spawner: the page is given it to announce a purchase
    // and the spawner to listen for one. Both must hold this same object, or a pack would be
    // bought without its flight.
    auto& purchased = assets.Create<BoostEvent>("Boost Purchased");
    page.m_OnBoostPurchaseEvent = purchased;
    auto& spawner = flights.AddComponent<BoostCollectFeedbackSpawner>();
    spawner.m_Container = container;
    spawner.m_SpawnPoint = from;
    spawner.m_Template = engine::ComponentTemplate<BoostCollectFeedback>(flight);
    // Set by buildHud, so the play screen has to be built before this page.
    spawner.m_BoostButtons = io_Screens.boostButtons;
    spawner.m_OnBoostPurchaseEvent = purchased;

    // The ledger counts the packs bought; the page announces a purchase
    // inside its batch of the store, so the count is kept with the coins and
    // the uses.
    const std::array<std::pair<BoostBase*, std::string>, 3> packs{
        {{&io_Game.powers->bomb, i_Data.bombPacksSaveKey},
         {&io_Game.powers->hammer, i_Data.hammerPacksSaveKey},
         {&io_Game.powers->shuffle, i_Data.shufflePacksSaveKey}}};
    for (const auto& [boost, key] : packs) {
        // The key is copied into the callback under its own name, because the array and the names
        // unpacked from it end with this function.
        boost->OnPurchase.BindCall(page, [key = key](engine::Ref<BoostBase>) {
            engine::KeyValueStore& store = engine::Engine::Current().GetStore();
            // A key not yet in the store counts as 0, so the first pack bought writes 1. The value
            // counts packs, not the uses they contain.
            store.SetInt(key, store.GetInt(key, 0) + 1);
        });
    }
}

} // namespace

// Needs a game scene that already has its kit, shared assets, levels, powers, feedback and goal
// bar, as the builders dereference them without checking. The result holds handles to objects
// owned by the scene and is returned by value once everything is wired.
GameScreens GameScreens::Build(engine::Engine& io_Engine, const ScreenData& i_Data, GameScene& io_Game)
{
    engine::Scene& scene = io_Engine.GetScene();
    const ScreenKit& kit = *io_Game.screenKit;
    GameScreens screens;
    // Given to the resource before any counter is built, so the counters' views find it when they
    // are connected to the coins.
    io_Game.shared->coins.Icon = kit.coin;
    auto& coinTarget = io_Engine.GetAssets().Create<TransformRuntimeScriptableVariable>("Coin Counter");

    // The function captures this call's locals by reference and fills in screens, which is
    // returned right after, so it has to run within this call and not later.
    scene.Build("Screens", [&](engine::SceneObject& io_Root) {
        io_Root.SetLayer(engine::layers::kUI);
        screens.canvas = ScreenKit::Fill(io_Root);
        io_Root.AddComponent<engine::Canvas>().sortingOrder = 10;
        io_Root.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 1.0f;

        // Made ahead of the screens because the map and the purchase page bind to it while they
        // are being built. Its panels are filled in further down, once they exist.
        auto& flow = io_Root.AddComponent<ScreenFlow>();
        screens.flow = flow;
        flow.m_Levels = io_Game.levels;
        auto& stop = io_Root.AddComponent<TimeScaleSetter>();
        // Two setters for the game clock: this one switches without a transition, for a stop that
        // takes effect at once, and the next one eases over the slowdown time from the data.
        stop.m_UseTween = false;
        flow.m_Stop = stop;
        auto& slow = io_Root.AddComponent<TimeScaleSetter>();
        slow.m_TransitionDuration = i_Data.slowdownSeconds;
        flow.m_SlowDown = slow;

        buildMap(kit, io_Root, i_Data, io_Game, screens);
        // Has to come before the win and purchase screens, which use the coin target and boost
        // buttons it provides. The returned controls are used below, after both end panels exist.
        const auto controls = buildHud(kit, io_Root, io_Game, screens, coinTarget);
        buildBanner(kit, io_Root, io_Game, screens);
        buildPause(kit, io_Root, io_Game, screens);
        buildWin(kit, io_Root, i_Data, io_Game, screens, coinTarget);
        buildLose(kit, io_Root, io_Game, screens);
        standBackUnder(*screens.win, controls);
        standBackUnder(*screens.lose, controls);
        buildPurchase(kit, io_Root, i_Data, io_Game, screens);
        // Runs after the last builder, so that all the panels are recorded by then. The dimming
        // callbacks bound above read the fade time when they run, so they see the value set here.
        for (const auto& screen : screens.All()) {
            screen->m_FadeSeconds = i_Data.fadeSeconds;
        }
        flow.m_Map = screens.map;
        flow.m_Hud = screens.hud;
        flow.m_Banner = screens.banner;
        flow.m_Pause = screens.pausePanel;
        flow.m_Win = screens.win;
        flow.m_Lose = screens.lose;
        flow.m_Purchase = screens.purchase;

        // Adds a new timer component at each call, so the win and lose delays run independently
        // and stopping one leaves the other alone. Both panels get the same delay from the data.
        const auto delayed = [&](float i_Delay, ScreenPanel& io_Panel) -> DelayedAction& {
            auto& action = io_Root.AddComponent<DelayedAction>();
            action.m_Delay = i_Delay;
            action.m_Action.Bind(io_Panel, &ScreenPanel::Show);
            return action;
        };
        flow.m_WinDelay = delayed(i_Data.endPanelDelay, *screens.win);
        flow.m_LoseDelay = delayed(i_Data.endPanelDelay, *screens.lose);
        auto& bannerTimer = io_Root.AddComponent<DelayedAction>();
        bannerTimer.m_Delay = i_Data.bannerSeconds;
        // Bound to the flow and not to a panel's Show like the two delays above, because the end
        // of the banner is a step of the flow; hence it does not use the helper.
        bannerTimer.m_Action.Bind(flow, &ScreenFlow::EndBanner);
        flow.m_BannerTimer = bannerTimer;

        // The touches.
        screens.settings->OnClick.Bind(*screens.pausePanel, &ScreenPanel::Show);
        // While a level is played, pausing and leaving the pause go through the flow, which also
        // holds the clock setters; a button bound directly to the panel would bypass it.
        screens.pause->OnClick.Bind(flow, &ScreenFlow::Pause);
        screens.resume->OnClick.Bind(flow, &ScreenFlow::Resume);
        screens.pauseToMap->OnClick.Bind(flow, &ScreenFlow::PauseToMap);
        screens.continueButton->OnClick.Bind(flow, &ScreenFlow::Continue);
        screens.retry->OnClick.Bind(flow, &ScreenFlow::Retry);
        screens.loseToMap->OnClick.Bind(flow, &ScreenFlow::LoseToMap);

        LevelFlow& levels = *io_Game.levels;
        // Joins the level label's callback, which buildHud has already bound to the same event.
        // From here on the levels drive the screens: a start, a win and a loss each enter the flow
        // through one method.
        levels.m_OnLevelStart.Bind(flow, &ScreenFlow::OnLevelStarted);
        levels.m_OnLevelComplete.Bind(flow, &ScreenFlow::OnLevelWon);
        levels.m_OnLevelFail.Bind(flow, &ScreenFlow::OnLevelLost);
    });
    return screens;
}

} // namespace BrindleLink::Content
