#include "content/GoalBar.h"

#include "Project_Specific/Scripts/Spawners/BallFractureSpawner.h"
#include "Project_Specific/Scripts/Spawners/CollectableTypeCollectFeedbackSpawner.h"
#include "content/Art.h"
#include "content/FlightTuning.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"

#include <cmath>

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;

// Flying copies draw over the balls, the link lines and the effects.
constexpr int kFlightOrder = 40;

engine::RectTransform& rect(engine::SceneObject& io_Object, engine::Vector2 i_Position, engine::Vector2 i_Size)
{
    auto& transform = io_Object.AddComponent<engine::RectTransform>();
    transform.anchoredPosition = i_Position;
    transform.sizeDelta = i_Size;
    return transform;
}

engine::RectTransform& stretched(engine::SceneObject& io_Object)
{
    auto& transform = rect(io_Object, {0.0f, 0.0f}, {0.0f, 0.0f});
    transform.anchorMin = {0.0f, 0.0f};
    transform.anchorMax = {1.0f, 1.0f};
    return transform;
}

// A slot: the type's icon in the upper part, the tick at its lower right and
// the number still needed below it.
engine::Template& slotTemplate(engine::AssetLibrary& io_Assets, const GameData::GoalBar& i_Bar, SharedAssets& io_Shared)
{
    auto& tick = io_Assets.Create<engine::Sprite>("Goal Tick", Art::Tick(), Art::kPixelsPerUnit);
    const engine::Ref<SharedAssets> shared(io_Shared);
    return io_Assets.Create<engine::Template>("Goal Slot", [bar = i_Bar, shared, &tick](engine::SceneObject& io_Root) {
        auto& scene = io_Root.GetScene();
        rect(io_Root, {0.0f, 0.0f}, {bar.slotWidth, bar.height});
        auto& view = io_Root.AddComponent<LevelGoalView>();
        const float iconY = bar.height * 0.14f;
        auto& icon = scene.CreateObject("icon", &io_Root);
        rect(icon, {0.0f, iconY}, {bar.iconSize, bar.iconSize});
        view.m_IconImage = icon.AddComponent<engine::UIImage>();
        auto& achieved = scene.CreateObject("tick", &io_Root);
        rect(achieved, {bar.iconSize * 0.38f, iconY - bar.iconSize * 0.32f}, {bar.iconSize * 0.5f, bar.iconSize * 0.5f});
        achieved.AddComponent<engine::UIImage>().SetSprite(&tick);
        view.m_Tick = achieved;
        auto& number = scene.CreateObject("number", &io_Root);
        const float numberHeight = static_cast<float>(bar.fontSize) * 1.3f;
        rect(number, {0.0f, iconY - bar.iconSize * 0.5f - numberHeight * 0.5f}, {bar.slotWidth, numberHeight});
        auto& text = number.AddComponent<engine::TextLabel>();
        text.SetFontSize(bar.fontSize);
        text.SetColor(bar.textColor);
        view.m_RequiredAmountText = text;
        view.m_SelectedType = &shared->selectedType;
        view.m_Collection = &shared->goalViews;
    });
}

// The flying copy: the type's icon, from the ball's size grown by the burst,
// landing at the slot icon's size, where it raises the landed-ball event.
engine::Template& flightTemplate(engine::AssetLibrary& io_Assets, const GameData::Flight& i_Flight, SharedAssets& io_Shared)
{
    auto& burst = io_Assets.Create<BurstScriptableTween>("Collect Flight Burst");
    auto& move = io_Assets.Create<MoveScriptableTween>("Collect Flight Move");
    TuneFlight(i_Flight, burst, move);
    return io_Assets.Create<engine::Template>("Collect Flight", [&burst, &move, landed = engine::Ref<TypeVector3Event>(io_Shared.ballLanded)](
                                                                    engine::SceneObject& io_Root) {
        auto& renderer = io_Root.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(kFlightOrder);
        auto& feedback = io_Root.AddComponent<CollectableTypeCollectFeedback>();
        feedback.m_Renderer = renderer;
        feedback.m_BurstTween = &burst;
        feedback.m_MoveTween = &move;
        feedback.m_OnTweenCompleted.BindCall(feedback, [&feedback, landed](engine::Ref<CollectableType> i_Type) {
            if (landed) {
                landed->Raise(engine::Ref<TypeBase>(i_Type.Get()), feedback.GetTransform().GetPosition());
            }
        });
    });
}

} // namespace

GoalBar GoalBar::Build(engine::Engine& io_Engine, const GameData& i_Data, SharedAssets& io_Shared,
                       const EffectTemplates& i_Effects, const std::vector<engine::Ref<CollectableType>>& i_Types)
{
    engine::AssetLibrary& assets = io_Engine.GetAssets();
    engine::Scene& scene = io_Engine.GetScene();
    const GameData::GoalBar& look = i_Data.goalBar;
    GoalBar made;

    scene.Build("Goal Bar", [&](engine::SceneObject& io_Bar) {
        // User interface: a tap on the bar (its children share the layer) starts no link.
        io_Bar.SetLayer(engine::layers::kUI);
        auto& place = rect(io_Bar, {0.0f, -look.topMargin}, {look.width, look.height});
        place.anchorMin = place.anchorMax = {0.5f, 1.0f};
        place.pivot = {0.5f, 1.0f};

        // The panel is a sibling of the slots, so the row's layout leaves it alone.
        auto& panel = scene.CreateObject("Panel", &io_Bar);
        made.panel = stretched(panel);
        auto& picture = assets.Create<engine::Sprite>(
            "Goal Panel",
            Art::GoalPanel(static_cast<int>(std::lround(look.width)), static_cast<int>(std::lround(look.height)), look.panelColor),
            Art::kPixelsPerUnit);
        panel.AddComponent<engine::UIImage>().SetSprite(&picture);

        auto& row = scene.CreateObject("Slots", &io_Bar);
        stretched(row);
        row.AddComponent<engine::HorizontalLayoutGroup>().spacing = look.spacing;
        auto& slots = row.AddComponent<LevelGoalViewSpawner>();
        slots.m_LevelGoals = &io_Shared.goals;
        slots.m_ViewTemplate = engine::ComponentTemplate<LevelGoalView>(slotTemplate(assets, look, io_Shared));
        made.slots = slots;
    });

    // Each level holds its own spawners, so the copies and fragments under
    // them end with the level.
    auto& flight = flightTemplate(assets, i_Data.flight, io_Shared);
    std::vector<engine::Ref<TypeBase>> types;
    for (const auto& type : i_Types) {
        types.emplace_back(type.Get());
    }
    made.collectedBalls = assets.Create<engine::Template>(
        "Collected Balls", [shared = engine::Ref<SharedAssets>(io_Shared), &flight, types,
                            fragments = engine::Ref<engine::Template>(&i_Effects.fragments)](engine::SceneObject& io_Root) {
            auto& flights = io_Root.AddComponent<CollectableTypeCollectFeedbackSpawner>();
            flights.m_Template = engine::ComponentTemplate<CollectableTypeCollectFeedback>(flight);
            flights.m_CollectedTypeEvent = &shared->ballCollected;
            flights.m_LevelGoalViews = &shared->goalViews;
            auto& fracture = io_Root.AddComponent<BallFractureSpawner>();
            for (const auto& type : types) {
                fracture.m_Templates.emplace_back(type, fragments);
            }
            fracture.m_CollectedTypeEvent = &shared->ballCollected;
            fracture.m_LevelGoalViews = &shared->goalViews;
        });
    return made;
}

} // namespace BrindleLink::Content
