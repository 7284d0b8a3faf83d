/*
 * Puts the game together in code: pictures, shared assets, templates, scene objects and the
 * bindings between them. BuildGame runs the steps, and their order matters because each takes what
 * earlier ones left in GameScene or SharedAssets: types come before ball templates, powers before
 * play, and play and the goal bar before the levels. SharedAssets is the meeting point, where one
 * component writes a variable, list or event and another is given the same one to read. The sound
 * files are read aside meanwhile and joined when the feedback is built, just ahead of the screens.
 */
#include "content/Game.h"

#include "content/Art.h"
#include "content/BallTemplate.h"
#include "content/FlightTuning.h"
#include "content/LevelTemplate.h"
#include "content/LinkLook.h"
#include "content/Screens/ScreenArt.h"
#include "engine/core/Threads.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "Project_Specific/Scripts/Level_Data/BrindleLevelData.h"
#include "Project_Specific/Scripts/Logic/Comparers/BoostScriptableVariableComparer.h"
#include "engine/data/JsonNode.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatPairScriptableCollection.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Extensions/ListExtensions.h"
#include "sdk/Scripts/Events/Event_Listener/TypeVector3EventListener.h"
#include "sdk/Scripts/Scriptable_Collection_Listeners/LinkableObjectScriptableCollectionListener.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/TransformRuntimeScriptableVariableSetter.h"
#include "sdk/Scripts/Setters/TargetFrameRateSetter.h"
#include "sdk/Scripts/Setters/TweenCapacitySetter.h"
#include "sdk/Scripts/Vantor_SDK/VantorSDKMiddleman.h"
#include "sdk/Scripts/Input/UserPointerInput.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableSystem.h"
#include "sdk/Scripts/Systems/Link_System/LinkablesTypeSetter.h"
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"

#include <algorithm>
#include <future>
#include <tuple>

namespace BrindleLink::Content {

namespace {


using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;

constexpr int kBackdropOrder = -100;
constexpr int kLinkLineOrder = 20;
constexpr int kLinkCountFontSize = 96;

// Uses the same scale for all pictures made through it, so their sizes in world units stay in
// proportion to their pixels.
engine::Sprite& sprite(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Image i_Image)
{
    return io_Assets.Create<engine::Sprite>(i_Name, std::move(i_Image), Art::kPixelsPerUnit);
}

void addCamera(engine::Scene& io_Scene, const GameData& i_Data, GameScene& o_Game)
{
    auto& object = io_Scene.CreateObject("Main Camera");
    // The projection is orthographic, so this distance does not change how large things look; the
    // size set below does.
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(i_Data.orthographicSize);
    camera.SetBackgroundColor(i_Data.backgroundBottom);
    o_Game.camera = &camera;
}

// The pace a phone would otherwise halve (60 frames a second), and the
// tween pool made up front rather than grown during the first busy level.
void addFrameSettings(engine::Scene& io_Scene)
{
    auto& object = io_Scene.CreateObject("Frame Settings");
    object.AddComponent<TargetFrameRateSetter>();
    object.AddComponent<TweenCapacitySetter>();
}

// A backdrop stretched a little past the view on every side.
void addBackdrop(engine::Engine& io_Engine, const GameData& i_Data)
{
    auto& picture = sprite(io_Engine.GetAssets(), "Backdrop",
                           Art::Backdrop(i_Data.backgroundTop, i_Data.backgroundBottom, i_Data.backgroundGlow));
    // The view is twice the orthographic size high, and 1.05 adds the margin. A size of 10 gives a
    // height of 21, and an aspect of 0.5 then gives a width of 10.5.
    const float height = 2.0f * i_Data.orthographicSize * 1.05f;
    const float width = height * io_Engine.GetScreen().GetAspect();
    const engine::Vector2 size = picture.GetWorldSize();
    auto& object = io_Engine.GetScene().CreateObject("Backdrop");
    // Each axis is scaled by wanted size over own size, so the picture fills the view whatever its
    // proportions. One 7 units high gets a scale of 3 to reach 21.
    object.GetTransform().SetLocalScale({width / size.x, height / size.y, 1.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&picture);
    renderer.SetSortingOrder(kBackdropOrder);
    renderer.SetStatic(true);
}

// Appends to o_Game.types in the authored order, one entry for each authored type, because
// addBallTemplates matches the two lists by index.
void addTypes(engine::AssetLibrary& io_Assets, const GameData& i_Data, SharedAssets& io_Shared, GameScene& o_Game)
{
    for (const GameData::BallType& authored : i_Data.types) {
        auto& icon = sprite(io_Assets, authored.name + " Icon", Art::TypeIcon(authored.bright, authored.dark));
        auto& type = io_Assets.Create<CollectableType>(authored.name, engine::Ref<engine::Sprite>(&icon), authored.bright,
                                                       authored.dark);
        // Every type is given the same two shared variables, so a reader of the collected colours
        // needs to know only these two and not the types.
        type.m_BrightColorVariable = &io_Shared.collectedBrightColor;
        type.m_DarkColorVariable = &io_Shared.collectedDarkColor;
        o_Game.types.emplace_back(&type);
    }
}

// One ball template per type, in the authored order.
std::vector<engine::Template*> addBallTemplates(engine::AssetLibrary& io_Assets, const GameData& i_Data,
                                                const SharedAssets& i_Shared, const GameScene& i_Game, engine::Sprite& i_Ring)
{
    BallTemplate::Pictures pictures;
    pictures.shadow = &sprite(io_Assets, "Ball Shadow", Art::BallShadow(i_Data.ballDiameter));
    pictures.ring = &i_Ring;
    std::vector<engine::Template*> balls;
    for (std::size_t i = 0; i < i_Data.types.size(); ++i) {
        const GameData::BallType& type = i_Data.types[i];
        // The shadow and the ring stay the same for all types; only this picture is replaced
        // before each template is made.
        pictures.ball = &sprite(io_Assets, type.name + " Ball", Art::Ball(i_Data.ballDiameter, type.bright, type.dark));
        // Relies on addTypes having run, as i_Game.types is read at the same index as the authored
        // types.
        balls.push_back(&BallTemplate::Create(io_Assets, i_Shared, *i_Game.types[i], pictures));
    }
    return balls;
}

// A level's weighted ball list, alone in the list of lists its spawner reads
// (a spawner past the end of its lists takes the last one, so every level
// index finds it).
SceneObjectFloatScriptableCollectionScriptableCollection& levelBalls(engine::AssetLibrary& io_Assets,
                                                                    const std::string& i_Name, const GameData& i_Data,
                                                                    const GameData::Level& i_Level,
                                                                    const std::vector<engine::Template*>& i_Balls)
{
    auto& weighted = io_Assets.Create<SceneObjectFloatPairScriptableCollection>(i_Name + " Balls");
    for (const auto& [name, weight] : i_Level.weights) {
        // The position of the name among the types is also the position of its template in
        // i_Balls: with types red, blue and green, "blue" is found at 1 and takes i_Balls[1]. The
        // name must be one of the authored types. The capture gives the structured binding a name
        // of its own, since capturing one directly is not allowed before C++20.
        const auto at = std::find_if(i_Data.types.begin(), i_Data.types.end(),
                                     [&name = name](const GameData::BallType& t) { return t.name == name; });
        weighted.Items.emplace_back(engine::Ref<engine::Template>(i_Balls[static_cast<std::size_t>(at - i_Data.types.begin())]),
                                    weight);
    }
    auto& lists = io_Assets.Create<SceneObjectFloatScriptableCollectionScriptableCollection>(i_Name + " Ball Lists");
    lists.Items.emplace_back(&weighted);
    return lists;
}

engine::Template& addLinkLineTemplate(engine::AssetLibrary& io_Assets, const GameData& i_Data)
{
    // The recipe is kept by the template and can run after this function has returned, so the
    // width and the colour are copied into it instead of being read from i_Data.
    return io_Assets.Create<engine::Template>("Link Line", [width = i_Data.linkLineWidth,
                                                            color = i_Data.linkLineColor](engine::SceneObject& io_Root) {
        auto& line = io_Root.AddComponent<engine::LineRenderer>();
        line.SetWidth(width);
        line.SetColor(color);
        line.SetSortingOrder(kLinkLineOrder);
        io_Root.AddComponent<TransformLink>().m_Renderer = &line;
    });
}

// The link's colour on its lines and its length above the finger (a label on
// a screen-wide canvas of its own, which takes no touches), and the shake of
// a link dropped short.
LinkLook& addLinkLook(TransformLinkSpawner& i_Lines, engine::Sprite& i_Ring, const GameData& i_Data, SharedAssets& io_Shared)
{
    // The line spawner sits on the "Play" object, so the look and its canvas are attached there
    // too, next to the collect system looked up further down.
    engine::SceneObject& io_Play = i_Lines.GetSceneObject();
    engine::Scene& scene = io_Play.GetScene();
    auto& canvas = scene.CreateObject("Link Count", &io_Play);
    canvas.SetLayer(engine::layers::kUI);
    canvas.AddComponent<engine::RectTransform>().Stretch();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.matchWidthOrHeight = 1.0f;
    auto& count = scene.CreateObject("Count", &canvas);
    auto& place = count.AddComponent<engine::RectTransform>();
    // Both anchors share one corner, so the label has a fixed size and does not stretch with the
    // canvas.
    place.anchorMin = place.anchorMax = {0.0f, 0.0f};
    place.sizeDelta = {240.0f, 130.0f};
    auto& text = count.AddComponent<engine::TextLabel>();
    text.SetFontSize(kLinkCountFontSize);
    text.SetColor(engine::Color::White());
    text.SetEffect(engine::TextLabel::eEffect::Outline, {0.05f, 0.05f, 0.12f, 0.85f}, {5.0f, 5.0f});
    text.SetRaycastTarget(false);
    // Hidden at first, as there is no link yet whose length could be shown.
    count.SetActive(false);

    auto& look = io_Play.AddComponent<LinkLook>();
    look.m_Linked = &io_Shared.linked;
    look.m_Lines = &i_Lines;
    look.m_LinkPoint = &io_Shared.linkPoint;
    look.m_Level = &io_Shared.levelTransform;
    look.m_Canvas = &scaler;
    look.m_Count = &place;
    look.m_CountText = &text;
    look.m_UntypedColor = i_Data.linkLineColor;
    look.m_Ring = &i_Ring;
    look.m_RingOrder = BallTemplate::kRingOrder;
    // addPlay has put the collect system on this object before the look is made. On an object
    // without one, the look is still built, only without the reaction to a dropped link.
    if (auto* collect = io_Play.GetComponent<CollectableSystem>()) {
        collect->OnCollectFail.Bind(look, &LinkLook::ShowDropped);
    }
    return look;
}

// Pointer input, the link and its lines, and the collect, wired as the road
// of a link runs: press starts the link, drag grows it, release collects it,
// lets a charged combo put its ball where the link began (while the link is
// still listed), then clears the link and its lines. A selected boost takes
// the press instead: the link's press and drag listen only while no boost is
// selected.
void addPlay(engine::Scene& io_Scene, engine::Template& i_LinkLine, const GameData& i_Data, SharedAssets& io_Shared,
             const BoostsAndCombos& i_Powers, GameScene& o_Game)
{
    io_Scene.Build("Play", [&](engine::SceneObject& io_Root) {
        auto& input = io_Root.AddComponent<UserPointerInput>();
        input.m_PointerPressedUIEvent = &io_Shared.pointerPressedUI;
        input.m_PointerPressedEvent = &io_Shared.pointerPressed;
        input.m_PointerDraggedDeltaEvent = &io_Shared.pointerDraggedDelta;
        input.m_PointerDraggedEvent = &io_Shared.pointerDragged;
        input.m_PointerReleasedEvent = &io_Shared.pointerReleased;
        input.m_MouseScreenPosition = &io_Shared.pointerScreenPosition;
        input.m_MouseWorldPosition = &io_Shared.pointerWorldPosition;

        auto& link = io_Root.AddComponent<LinkSystem>();
        link.m_LinkableObjects = &io_Shared.linkables;
        link.m_LinkedObjects = &io_Shared.linked;
        link.m_LinkRadius = &io_Shared.linkRadius;
        // This is the variable the input component above was given for the pointer's world
        // position, so the link follows the pointer without referring to the input itself.
        link.m_MousePosition = &io_Shared.pointerWorldPosition;
        link.m_LinkPoint = &io_Shared.linkPoint;
        link.m_ClosestLinkObjectPosition = &io_Shared.closestLinkedPosition;

        auto& collect = io_Root.AddComponent<CollectableSystem>();
        collect.m_LinkedCollectables = &io_Shared.linkedCollectables;
        collect.m_MinCollectedAmount = i_Data.minimumLinkLength;

        auto& lines = io_Root.AddComponent<TransformLinkSpawner>();
        // The lines work from the linked transforms and the two positions shared with the link
        // system, so the link system needs no knowledge of how a link is drawn.
        lines.m_Objects = &io_Shared.linkedTransforms;
        lines.m_LinkPoint = &io_Shared.linkPoint;
        lines.m_ClosestLinkObjectPosition = &io_Shared.closestLinkedPosition;
        lines.m_TransformLinkTemplate = engine::ComponentTemplate<TransformLink>(i_LinkLine);

        // The goal slot of the link's type lights up while the link lasts.
        auto& linkType = io_Root.AddComponent<LinkablesTypeSetter>();
        linkType.m_Collection = &io_Shared.linked;
        linkType.m_TypeVariable = &io_Shared.selectedType;

        auto& linkLength = io_Root.AddComponent<LinkableObjectScriptableCollectionListener>();
        linkLength.m_Collection = &io_Shared.linked;
        // Each change of the link's length becomes the combo points, so a link grown to 6 balls
        // sets 6. The cast picks the base that declares SetValue, so that the object and the
        // member pointer handed to Bind have matching types.
        linkLength.OnItemCountChanged.Bind(static_cast<ScriptableVariableBase<int>&>(io_Shared.comboPoints),
                                           &ScriptableVariableBase<int>::SetValue);

        // Press, drag and release have a listener each, so the boost gate below can switch off the
        // first two and leave the third running.
        auto& onPress = io_Root.AddComponent<EventListener>();
        onPress.m_Events.emplace_back(&io_Shared.pointerPressed);
        onPress.m_OnEventRaised.Bind(link, &LinkSystem::StartLink);
        auto& onDrag = io_Root.AddComponent<EventListener>();
        onDrag.m_Events.emplace_back(&io_Shared.pointerDragged);
        onDrag.m_OnEventRaised.Bind(link, &LinkSystem::UpdateLink);
        auto& onRelease = io_Root.AddComponent<EventListener>();
        onRelease.m_Events.emplace_back(&io_Shared.pointerReleased);
        // The bindings on this event count on running in the order they are made. Clear empties
        // the link that Collect and the combos still need, so it has to stay after them.
        onRelease.m_OnEventRaised.Bind(collect, &CollectableSystem::Collect);
        for (Combo* combo : i_Powers.Combos()) {
            onRelease.m_OnEventRaised.Bind(*combo, &Combo::TryActivate);
        }
        onRelease.m_OnEventRaised.Bind(link, &LinkSystem::Clear);
        onRelease.m_OnEventRaised.Bind(lines, &TransformLinkSpawner::Clear);

        // No value to compare with is set here, so the test is against an empty selection: true
        // means that no boost is selected.
        auto& noBoost = io_Root.AddComponent<BoostScriptableVariableComparer>();
        noBoost.OriginalValue = &io_Shared.selectedBoost;
        noBoost.m_ComparisonMethod = BoostScriptableVariableComparer::eComparisonMethod::Equal;
        // Compares once on being enabled, so the two listeners have the right state before the
        // selection first changes.
        noBoost.m_AutoCompareWhenEnabled = true;
        // The release listener is left out on purpose of this list: a link already begun when a
        // boost is selected still has to be collected and cleared when the finger lifts.
        for (engine::Component* gated : {static_cast<engine::Component*>(&onPress), static_cast<engine::Component*>(&onDrag)}) {
            noBoost.OnTrue.Bind(*gated, &engine::Component::SetEnabled, true);
            noBoost.OnFalse.Bind(*gated, &engine::Component::SetEnabled, false);
        }


        // addLinkLook and addLevels run later and dereference these two.
        o_Game.linkSystem = &link;
        o_Game.linkVisuals = &lines;
    });
}

// Where the bomb boost throws from: the bottom middle of the view.
void addBoostSpawnPoint(engine::Scene& io_Scene, const GameData& i_Data, SharedAssets& io_Shared)
{
    auto& point = io_Scene.CreateObject("Boost Spawn Point");
    // One unit above the lower edge: with an orthographic size of 10 the view ends at -10 and the
    // point lies at -9. This relies on the camera standing at x and y zero.
    point.GetTransform().SetPosition({0.0f, -i_Data.orthographicSize + 1.0f, 0.0f});
    auto& setter = point.AddComponent<TransformRuntimeScriptableVariableSetter>();
    setter.m_Variable = &io_Shared.boostSpawnPoint;
    setter.m_Value = &point.GetTransform();
    // Called by hand so that the shared variable is filled during the build.
    setter.Set();
}

// The level flow: the builder makes the selected level with the goals of
// that level's generator; the start, the loss at the end of the track and the
// win of the goals are reported to the analytics service; a win keeps the
// next level as reached, with its reward. Past the last level the list
// repeats or is shuffled, as authored.
void addLevels(engine::Engine& io_Engine, const GameData& i_Data, const ScreenData& i_Screens, SharedAssets& io_Shared,
               const std::vector<engine::Template*>& i_Balls, GameScene& io_Game)
{
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    // Kept in the order of the goal files, because a level names its generator by its index in
    // this list.
    std::vector<ProceduralLevelGoalsGenerator*> generators;
    for (const std::filesystem::path& file : i_Data.goalFiles) {
        auto& generator = assets.Create<ProceduralLevelGoalsGenerator>("Goals " + file.stem().string());
        generator.LoadFromJson(engine::JsonNode::Load(file), assets);
        generators.push_back(&generator);
    }
    io_Shared.goals.m_WinEvent = &io_Shared.levelWon;
    // Written to the field itself and ahead of the save key, so the starting amount is a default
    // and does not go through SetValue as a change of the coins would.
    io_Shared.coins.RemainingAmount.m_Value = i_Data.coins.start;
    io_Shared.coins.RemainingAmount.SaveKey = i_Data.coins.saveKey;
    io_Shared.coins.RemainingAmount.AutoSave = true;
    auto& analytics = assets.Create<VantorSDKMiddleman>("Vantor SDK Middleman");
    analytics.m_SelectedLevelIndex = &io_Shared.selectedLevel;
    analytics.m_Coins = &io_Shared.coins;
    auto& levels = assets.Create<LevelDataScriptableCollection>("Levels");
    // One picture serves all levels. It is made a little larger than a ball: a diameter of 2 gives
    // 2.3.
    auto& trackEnd = sprite(assets, "Track End", Art::TrackEnd(i_Data.ballDiameter * 1.15f, i_Data.trackLook.endColor));

    io_Engine.GetScene().Build("Levels", [&](engine::SceneObject& io_Root) {
        auto& builder = io_Root.AddComponent<LevelBuilder>();
        builder.m_SelectedLevelDataIndex = &io_Shared.selectedLevelData;
        builder.m_Levels = &levels;
        builder.m_LevelGoals = &io_Shared.goals;
        // Only the initial generator; the one for each level is added to the flow further down.
        // There must be at least one goal file, as front() on an empty vector is undefined.
        builder.m_LevelGoalsGenerator = generators.front();
        builder.m_SelectedLevelIndex = &io_Shared.selectedLevel;

        auto& flow = io_Root.AddComponent<LevelFlow>();
        flow.m_Builder = &builder;
        flow.m_Levels = &levels;
        flow.m_ShuffleAfterLast = i_Data.shuffleAfterLast;
        flow.m_ShuffleSeed = i_Data.shuffleSeed;
        flow.m_SelectedLevelIndex = &io_Shared.selectedLevel;
        flow.m_SelectedLevelDataIndex = &io_Shared.selectedLevelData;
        flow.m_ReachedLevel.SaveKey = i_Data.levelSaveKey;
        flow.m_ReachedLevel.AutoSave = true;
        // The pending reward and the coins earned are saved under keys that come from the screens'
        // data, while the reached level's key comes from the game's data.
        flow.m_PendingReward.SaveKey = i_Screens.pendingRewardSaveKey;
        flow.m_PendingReward.AutoSave = true;
        flow.m_CoinsEarned.SaveKey = i_Screens.coinsEarnedSaveKey;
        flow.m_CoinsEarned.AutoSave = true;
        flow.m_Rewards = i_Screens.rewards;
        flow.m_ReplayReward = i_Screens.replayReward;
        flow.m_Coins = &io_Shared.coins;
        flow.m_OnLevelStart.Bind(analytics, &VantorSDKMiddleman::SendLevelStart);
        flow.m_OnLevelFail.Bind(analytics, &VantorSDKMiddleman::SendLevelFail);
        flow.m_OnLevelComplete.Bind(analytics, &VantorSDKMiddleman::SendLevelComplete);

        auto& onWin = io_Root.AddComponent<EventListener>();
        // The goals were given this same event as their win event, so a win reaches the flow
        // without the goals referring to it.
        onWin.m_Events.emplace_back(&io_Shared.levelWon);
        onWin.m_OnEventRaised.Bind(flow, &LevelFlow::Complete);

        // Goals count a ball when its copy lands; the outcome holds a loss
        // back while landing copies would still win the level.
        auto& outcome = io_Root.AddComponent<LevelOutcome>();
        outcome.m_Flow = &flow;
        outcome.m_Goals = &io_Shared.goals;
        // Makes two listeners from one body: ballLanded goes to CountLanding and ballCollected to
        // CountCollected. The outcome needs both, since a ball that is collected but has not
        // landed is a copy still on its way to the goals.
        for (auto [event, count] : {std::pair{&io_Shared.ballLanded, &LevelOutcome::CountLanding},
                                    std::pair{&io_Shared.ballCollected, &LevelOutcome::CountCollected}}) {
            auto& listener = io_Root.AddComponent<TypeVector3EventListener>();
            listener.m_Events.emplace_back(event);
            listener.m_OnEventRaised.Bind(outcome, count);
        }
        // The counts belong to a single level, so each start resets them; balls of the last level
        // must not weigh on the outcome of the next.
        flow.m_OnLevelStart.Bind(outcome, &LevelOutcome::Reset);
        // A link held when the level ends goes with it, lines and all.
        for (auto* end : {&flow.m_OnLevelComplete, &flow.m_OnLevelFail}) {
            // linkSystem and linkVisuals are dereferenced while binding, so addPlay must have run
            // before this function.
            end->Bind(*io_Game.linkSystem, &LinkSystem::Clear);
            end->Bind(*io_Game.linkVisuals, &TransformLinkSpawner::Clear);
        }

        for (std::size_t i = 0; i < i_Data.levels.size(); ++i) {
            const GameData::Level& level = i_Data.levels[i];
            // Names count from 1 and indices from 0, so the level at index 0 is "Level 1". The
            // name also prefixes the level's other assets, which keeps them apart in the library.
            const std::string name = "Level " + std::to_string(i + 1);
            LevelTemplate::Parts parts;
            parts.name = name;
            // level.track is an index into the authored tracks, so several levels can run on the
            // same one.
            parts.track = i_Data.tracks[level.track];
            parts.gap = level.gap;
            parts.spawnInterval = level.spawnInterval;
            // Each level gets speed variables of its own, so a change to one level's speed leaves
            // the others as authored.
            parts.forwardSpeed = &assets.Create<FloatScriptableVariable>(name + " Forward Speed");
            parts.forwardSpeed->m_Value = level.forwardSpeed;
            parts.reverseSpeed = &assets.Create<FloatScriptableVariable>(name + " Reverse Speed");
            parts.reverseSpeed->m_Value = level.reverseSpeed;
            parts.look = i_Data.trackLook;
            parts.balls = &levelBalls(assets, name, i_Data, level, i_Balls);
            parts.trackEnd = &trackEnd;
            parts.outcome = &outcome;
            // Taken from the goal bar, which therefore has to be built before the levels.
            parts.collectedBalls = io_Game.goalBar.collectedBalls;
            auto& data = assets.Create<BrindleLevelData>(name + " Data");
            data.LevelTemplate = &LevelTemplate::Create(assets, io_Shared, parts);
            // This list and m_GoalGenerators grow together, one entry each for every level, so the
            // same index finds a level's data and its generator. A level added to one and not the
            // other would shift all that follow.
            levels.Items.emplace_back(&data);
            flow.m_GoalGenerators.emplace_back(generators[level.goals]);
        }

        io_Game.builder = &builder;
        io_Game.levels = &flow;
        io_Game.outcome = &outcome;
    });
}

// What the boost buttons and the purchase page show of each boost.
void nameBoosts(engine::AssetLibrary& io_Assets, const ScreenData& i_Screens, BoostsAndCombos& io_Powers)
{
    // The boosts are held through their common base, which has the fields the loop fills in, so
    // one body serves all three. The texts are only pointed to, while the icons live in the table
    // itself.
    const std::tuple<BoostBase*, const ScreenData::BoostText*, engine::Image> boosts[] = {
        {&io_Powers.bomb, &i_Screens.bomb, ScreenArt::BombIcon(192)},
        {&io_Powers.hammer, &i_Screens.hammer, ScreenArt::HammerIcon(192)},
        {&io_Powers.shuffle, &i_Screens.shuffle, ScreenArt::ShuffleIcon(192)},
    };
    for (const auto& [boost, text, icon] : boosts) {
        boost->DisplayName = text->name;
        boost->m_BoostPurchaseDescription = text->description;
        // The sprite is named after the asset's own name and not the display name set above, so a
        // change to the shown text leaves the asset names alone.
        boost->Icon = io_Assets.Create<engine::Sprite>(boost->GetName() + " Icon", icon);
    }
}

} // namespace

GameScene BuildGame(engine::Engine& io_Engine, const std::filesystem::path& i_DataFolder,
                    const std::filesystem::path& i_SoundFolder)
{
    // The toolkit's shuffles follow the run's seed, not the games before it.
    QuillfenSDK::ListExtensions::Seed(io_Engine.GetRandom().GetSeed());
    // The sound files are read on another thread while the rest is built
    // (most of it is decoding); a page has one thread.
    auto feedbackFiles = engine::StartAside([&i_DataFolder, &i_SoundFolder] { return FeedbackFiles::Read(i_DataFolder, i_SoundFolder); });
    // From here on the sound files are being read alongside. The reading task refers to the two
    // folder parameters of this function and to nothing built below.
    GameScene game;
    game.data = GameData::Load(i_DataFolder);
    const GameData& data = game.data;
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    engine::Scene& scene = io_Engine.GetScene();
    SharedAssets& shared = assets.Create<SharedAssets>("Shared Assets", assets);
    game.shared = shared;
    // Given its authored value before addPlay hands the variable to the link system.
    shared.linkRadius.m_Value = data.linkRadius;
    TuneFlight(data.shuffleFlight, shared.shuffleBurst, shared.shuffleMove);

    addFrameSettings(scene);
    addCamera(scene, data, game);
    addBackdrop(io_Engine, data);
    addTypes(assets, data, shared, game);
    // One ring picture is shared by the ball templates and the look of the link.
    auto& ring = sprite(assets, "Link Ring", Art::LinkRing(data.ballDiameter));
    const auto balls = addBallTemplates(assets, data, shared, game, ring);
    // Built before the powers and the goal bar, which both take the effects.
    game.effects = std::make_unique<EffectTemplates>(assets, shared);
    game.powers = std::make_unique<BoostsAndCombos>(assets, data, shared, *game.effects);
    // The powers must exist by now, because the release of a link is bound to each of their
    // combos.
    addPlay(scene, addLinkLineTemplate(assets, data), data, shared, *game.powers, game);
    // Needs linkVisuals, which addPlay has just set, and attaches the look to the same scene
    // object.
    game.linkLook = addLinkLook(*game.linkVisuals, ring, data, shared);
    addBoostSpawnPoint(scene, data, shared);
    // Comes before addLevels, which passes the bar's collectedBalls to each level's template.
    game.goalBar = GoalBar::Build(io_Engine, data, shared, *game.effects, game.types);
    game.screenData = ScreenData::Load(i_DataFolder, data);
    nameBoosts(assets, game.screenData, *game.powers);
    addLevels(io_Engine, data, game.screenData, shared, balls, game);
    // get() waits for the reading to finish and throws here whatever it threw, such as a fault in
    // the feedback data. The result can be taken only once. The feedback binds to the link look,
    // the powers and the level flow, so all three must be in place.
    game.feedback = Feedback::Build(io_Engine, feedbackFiles.get(), game);
    game.screenKit = assets.Create<ScreenKit>("Screen Kit", io_Engine, *game.feedback);
    // Comes last because the screens are given the game itself, with its levels, goal bar and
    // feedback already built.
    game.screens = GameScreens::Build(io_Engine, game.screenData, game);
    return game;
}

} // namespace BrindleLink::Content
