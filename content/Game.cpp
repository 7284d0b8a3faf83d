#include "content/Game.h"

#include "content/Art.h"
#include "content/BallTemplate.h"
#include "content/LevelTemplate.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatPairScriptableCollection.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Input/UserPointerInput.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableSystem.h"
#include "sdk/Scripts/Systems/Link_System/TransformLink.h"

#include <algorithm>

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;

constexpr int kBackdropOrder = -100;
constexpr int kLinkLineOrder = 20;

engine::Sprite& sprite(engine::AssetLibrary& io_Assets, const std::string& i_Name, engine::Image i_Image)
{
    return io_Assets.Create<engine::Sprite>(i_Name, std::move(i_Image), Art::kPixelsPerUnit);
}

void addCamera(engine::Scene& io_Scene, const GameData& i_Data, GameScene& o_Game)
{
    auto& object = io_Scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(i_Data.orthographicSize);
    camera.SetBackgroundColor(i_Data.backgroundBottom);
    o_Game.camera = &camera;
}

// A backdrop stretched a little past the view on every side.
void addBackdrop(engine::Engine& io_Engine, const GameData& i_Data)
{
    auto& picture = sprite(io_Engine.GetAssets(), "Backdrop",
                           Art::Backdrop(i_Data.backgroundTop, i_Data.backgroundBottom, i_Data.backgroundGlow));
    const float height = 2.0f * i_Data.orthographicSize * 1.05f;
    const float width = height * io_Engine.GetScreen().GetAspect();
    const engine::Vector2 size = picture.GetWorldSize();
    auto& object = io_Engine.GetScene().CreateObject("Backdrop");
    object.GetTransform().SetLocalScale({width / size.x, height / size.y, 1.0f});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(&picture);
    renderer.SetSortingOrder(kBackdropOrder);
}

void addTypes(engine::AssetLibrary& io_Assets, const GameData& i_Data, SharedAssets& io_Shared, GameScene& o_Game)
{
    for (const GameData::BallType& authored : i_Data.types) {
        auto& icon = sprite(io_Assets, authored.name + " Icon", Art::TypeIcon(authored.bright, authored.dark));
        auto& type = io_Assets.Create<CollectableType>(authored.name, engine::Ref<engine::Sprite>(&icon), authored.bright,
                                                       authored.dark);
        type.m_BrightColorVariable = &io_Shared.collectedBrightColor;
        type.m_DarkColorVariable = &io_Shared.collectedDarkColor;
        o_Game.types.emplace_back(&type);
    }
}

// The weighted ball templates of each level (one level so far).
SceneObjectFloatScriptableCollectionScriptableCollection& addBallTemplates(engine::AssetLibrary& io_Assets,
                                                                          const GameData& i_Data,
                                                                          const SharedAssets& i_Shared,
                                                                          const GameScene& i_Game)
{
    auto& shadow = sprite(io_Assets, "Ball Shadow", Art::BallShadow(i_Data.ballDiameter));
    auto& firstLevel = io_Assets.Create<SceneObjectFloatPairScriptableCollection>("First Level Balls");
    for (const auto& [name, weight] : i_Data.firstLevel.weights) {
        const auto at = std::find_if(i_Data.types.begin(), i_Data.types.end(),
                                     [&](const GameData::BallType& t) { return t.name == name; });
        const auto index = static_cast<std::size_t>(at - i_Data.types.begin());
        auto& ball = sprite(io_Assets, name + " Ball", Art::Ball(i_Data.ballDiameter, at->bright, at->dark));
        auto& ballTemplate = BallTemplate::Create(io_Assets, i_Shared, *i_Game.types[index], ball, shadow);
        firstLevel.Items.emplace_back(engine::Ref<engine::Template>(&ballTemplate), weight);
    }
    auto& levels = io_Assets.Create<SceneObjectFloatScriptableCollectionScriptableCollection>("Level Balls");
    levels.Items.emplace_back(&firstLevel);
    return levels;
}

engine::Template& addLinkLineTemplate(engine::AssetLibrary& io_Assets, const GameData& i_Data)
{
    return io_Assets.Create<engine::Template>("Link Line", [width = i_Data.linkLineWidth,
                                                            color = i_Data.linkLineColor](engine::SceneObject& io_Root) {
        auto& line = io_Root.AddComponent<engine::LineRenderer>();
        line.SetWidth(width);
        line.SetColor(color);
        line.SetSortingOrder(kLinkLineOrder);
        io_Root.AddComponent<TransformLink>().m_Renderer = &line;
    });
}

// Pointer input, the link and its lines, and the collect, wired as the road
// of a link runs: press starts the link, drag grows it, release collects it,
// then clears the link and its lines.
void addPlay(engine::Scene& io_Scene, engine::Template& i_LinkLine, const GameData& i_Data, SharedAssets& io_Shared,
             GameScene& o_Game)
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
        link.m_MousePosition = &io_Shared.pointerWorldPosition;
        link.m_LinkPoint = &io_Shared.linkPoint;
        link.m_ClosestLinkObjectPosition = &io_Shared.closestLinkedPosition;

        auto& collect = io_Root.AddComponent<CollectableSystem>();
        collect.m_LinkedCollectables = &io_Shared.linkedCollectables;
        collect.m_MinCollectedAmount = i_Data.minimumLinkLength;

        auto& lines = io_Root.AddComponent<TransformLinkSpawner>();
        lines.m_Objects = &io_Shared.linkedTransforms;
        lines.m_LinkPoint = &io_Shared.linkPoint;
        lines.m_ClosestLinkObjectPosition = &io_Shared.closestLinkedPosition;
        lines.m_TransformLinkTemplate = engine::ComponentTemplate<TransformLink>(i_LinkLine);

        auto& onPress = io_Root.AddComponent<EventListener>();
        onPress.m_Events.emplace_back(&io_Shared.pointerPressed);
        onPress.m_OnEventRaised.Bind(link, &LinkSystem::StartLink);
        auto& onDrag = io_Root.AddComponent<EventListener>();
        onDrag.m_Events.emplace_back(&io_Shared.pointerDragged);
        onDrag.m_OnEventRaised.Bind(link, &LinkSystem::UpdateLink);
        auto& onRelease = io_Root.AddComponent<EventListener>();
        onRelease.m_Events.emplace_back(&io_Shared.pointerReleased);
        onRelease.m_OnEventRaised.Bind(collect, &CollectableSystem::Collect);
        onRelease.m_OnEventRaised.Bind(link, &LinkSystem::Clear);
        onRelease.m_OnEventRaised.Bind(lines, &TransformLinkSpawner::Clear);

        o_Game.linkSystem = &link;
        o_Game.linkVisuals = &lines;
    });
}

} // namespace

GameScene BuildGame(engine::Engine& io_Engine, const std::filesystem::path& i_DataFolder)
{
    GameScene game;
    game.data = GameData::Load(i_DataFolder);
    const GameData& data = game.data;
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    engine::Scene& scene = io_Engine.GetScene();
    game.shared = std::make_unique<SharedAssets>(assets);
    SharedAssets& shared = *game.shared;
    shared.linkRadius.m_Value = data.linkRadius;
    shared.forwardSpeed.m_Value = data.firstLevel.forwardSpeed;
    shared.reverseSpeed.m_Value = data.firstLevel.reverseSpeed;

    addCamera(scene, data, game);
    addBackdrop(io_Engine, data);
    addTypes(assets, data, shared, game);
    auto& levelBalls = addBallTemplates(assets, data, shared, game);
    addPlay(scene, addLinkLineTemplate(assets, data), data, shared, game);

    scene.Build("Levels", [&](engine::SceneObject& io_Root) {
        auto& runner = io_Root.AddComponent<LevelRunner>();
        LevelTemplate::Parts parts;
        parts.track = data.firstLevel;
        parts.look = data.trackLook;
        parts.balls = &levelBalls;
        parts.trackEnd = &sprite(assets, "Track End", Art::TrackEnd(data.ballDiameter * 1.15f, data.trackLook.endColor));
        parts.runner = &runner;
        runner.m_LevelTemplate = &LevelTemplate::Create(assets, shared, parts);
        game.levels = &runner;
    });
    return game;
}

} // namespace BrindleLink::Content
