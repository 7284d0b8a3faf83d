/*
 * Builds the goal bar in the scene and prepares the templates for its slots, the flying copies and
 * each level's collected-ball spawners. The slots and the spawners meet through SharedAssets: a
 * slot is handed goalViews as its collection, and both spawners are handed the same goalViews
 * together with the ballCollected event. A flying copy reports its arrival through ballLanded. The
 * flight template has to exist before the collected-balls template, which keeps a reference to it.
 */
#include "content/GoalBar.h"

#include "Project_Specific/Scripts/Spawners/BallFractureSpawner.h"
#include "Project_Specific/Scripts/Spawners/CollectableTypeCollectFeedbackSpawner.h"
#include "content/Art.h"
#include "content/FlightTuning.h"
#include "content/GoalSlotLook.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;
using namespace QuillfenSDK::BrindleLink;

// Flying copies draw over the balls, the link lines and the effects.
constexpr int kFlightOrder = 40;

// Adds the RectTransform and returns it, so that a caller can go on to set anchors and pivot,
// which are left at their defaults here.
engine::RectTransform& rect(engine::SceneObject& io_Object, engine::Vector2 i_Position, engine::Vector2 i_Size)
{
    auto& transform = io_Object.AddComponent<engine::RectTransform>();
    transform.anchoredPosition = i_Position;
    transform.sizeDelta = i_Size;
    return transform;
}

// A slot: the type's icon in its upper part with the glow that lights it up
// behind, the number still needed below it, and the tick over the icon's
// lower right once the goal is achieved.
engine::Template& slotTemplate(engine::AssetLibrary& io_Assets, const GameData::GoalBar& i_Bar, SharedAssets& io_Shared)
{
    // Both sprites are made once, outside the lambda, so all slots share them.
    auto& tick = io_Assets.Create<engine::Sprite>("Goal Tick", Art::Tick(), Art::kPixelsPerUnit);
    auto& glow = io_Assets.Create<engine::Sprite>("Goal Glow", Art::Glow(128), Art::kPixelsPerUnit);
    const engine::Ref<SharedAssets> shared(io_Shared);
    // The bar's values are copied into the lambda, so the template does not depend on i_Bar
    // staying alive; the sprites are held by reference, as the asset library owns them.
    return io_Assets.Create<engine::Template>("Goal Slot", [bar = i_Bar, shared, &tick, &glow](engine::SceneObject& io_Root) {
        auto& scene = io_Root.GetScene();
        // The slot fills the panel inside its padding: a height of 200 with a padding of 20 gives
        // 160.
        const float height = bar.height - 2.0f * bar.padding;
        rect(io_Root, {0.0f, 0.0f}, {bar.slotWidth, height});
        auto& view = io_Root.AddComponent<LevelGoalView>();
        // Places a child by its centre, measured from the middle of the slot's top edge, so a
        // negative y moves it down into the slot.
        const auto topPlaced = [](engine::SceneObject& io_Object, engine::Vector2 i_Position, engine::Vector2 i_Size) {
            auto& placed = rect(io_Object, i_Position, i_Size);
            placed.anchorMin = placed.anchorMax = {0.5f, 1.0f};
            placed.pivot = {0.5f, 0.5f};
            return &placed;
        };
        auto& halo = scene.CreateObject("glow", &io_Root);
        // Shares the icon's centre but is 1.9 times its size, so it shows all round it: behind a
        // 100-unit icon it is 190 wide and reaches 45 past each edge.
        topPlaced(halo, {0.0f, -bar.iconSize * 0.5f}, {bar.iconSize * 1.9f, bar.iconSize * 1.9f});
        auto& lit = halo.AddComponent<engine::UIImage>();
        lit.SetSprite(&glow);
        lit.SetRaycastTarget(false);
        // Hidden until GoalSlotLook::Light switches it on.
        halo.SetActive(false);
        auto& icon = scene.CreateObject("icon", &io_Root);
        topPlaced(icon, {0.0f, -bar.iconSize * 0.5f}, {bar.iconSize, bar.iconSize});
        view.m_IconImage = icon.AddComponent<engine::UIImage>();
        auto& achieved = scene.CreateObject("tick", &io_Root);
        // For a 100-unit icon the tick is 62 wide with its centre at (36, -86), so it hangs 17
        // past the icon's right and lower edges.
        topPlaced(achieved, {bar.iconSize * 0.36f, -bar.iconSize * 0.86f}, {bar.iconSize * 0.62f, bar.iconSize * 0.62f});
        achieved.AddComponent<engine::UIImage>().SetSprite(&tick);
        view.m_Tick = achieved;
        auto& number = scene.CreateObject("number", &io_Root);
        const float numberHeight = static_cast<float>(bar.fontSize) * 1.2f;
        auto& numberRect = rect(number, {0.0f, 0.0f}, {bar.slotWidth, numberHeight});
        numberRect.anchorMin = numberRect.anchorMax = {0.5f, 0.0f};
        numberRect.pivot = {0.5f, 0.5f};
        // Counted from the slot's bottom edge and replacing the zero position given above. A font
        // size of 50 makes a box 60 high with its centre at 24, so the box dips 6 below the slot.
        numberRect.anchoredPosition = {0.0f, numberHeight * 0.5f - 6.0f};
        auto& text = number.AddComponent<engine::TextLabel>();
        text.SetFontSize(bar.fontSize);
        text.SetColor(bar.textColor);
        text.SetEffect(engine::TextLabel::eEffect::Outline, {0.08f, 0.04f, 0.18f, 0.9f}, {4.0f, 4.0f});
        text.SetRaycastTarget(false);
        view.m_RequiredAmountText = text;
        // The selected type and the collection are shared by all slots; each view gets pointers to
        // the same two objects.
        view.m_SelectedType = &shared->selectedType;
        view.m_Collection = &shared->goalViews;

        auto& look = io_Root.AddComponent<GoalSlotLook>();
        look.m_View = view;
        look.m_Glow = lit;
        look.m_Icon = &icon.GetTransform();
        look.m_Number = &number.GetTransform();
        look.m_LitScale = bar.litScale;
        look.m_GlowAlpha = bar.litGlow;
        look.m_LightSeconds = bar.lightSeconds;
        look.m_PopScale = bar.popScale;
        look.m_PopSeconds = bar.popSeconds;
        // The view reports and the look animates: a change of selection drives the glow and the
        // size, a change of text the pop, and an achieved goal the tick.
        view.OnTypeSelected.Bind(look, &GoalSlotLook::Light);
        view.OnTypeDeselected.Bind(look, &GoalSlotLook::Unlight);
        view.OnTextChanged.Bind(look, &GoalSlotLook::Pop);
        view.OnGoalAchieved.Bind(look, &GoalSlotLook::PopTick);
    });
}

// The flying copy: the type's icon, from the ball's size grown by the burst,
// landing at the slot icon's size, where it raises the landed-ball event.
engine::Template& flightTemplate(engine::AssetLibrary& io_Assets, const GameData::Flight& i_Flight, SharedAssets& io_Shared)
{
    // One pair of tweens serves every copy, tuned once here from the authored flight.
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
        // The position is read when the tween completes, so the event carries the place where the
        // copy landed. The callback holds feedback by reference and is bound to that same
        // component, so it must not be called after the component is gone.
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

    // The lambda captures locals by reference and fills in made.panel and made.slots, so it has to
    // run before Build returns.
    scene.Build("Goal Bar", [&](engine::SceneObject& io_Bar) {
        // User interface: a tap on the bar (its children share the layer) starts no link.
        io_Bar.SetLayer(engine::layers::kUI);
        // The pivot set below is the bar's top edge, so a topMargin of 40 leaves exactly 40 units
        // free above it.
        auto& place = rect(io_Bar, {0.0f, -look.topMargin}, {look.height, look.height});
        place.anchorMin = place.anchorMax = {0.5f, 1.0f};
        place.pivot = {0.5f, 1.0f};

        // The panel is the row itself: as wide as its slots need.
        auto& row = scene.CreateObject("Slots", &io_Bar);
        // The width given here is only a start: the ContentSizeFitter below sets it from the
        // slots, while the height stays the bar's. Three slots of 150 with a spacing of 10 and a
        // padding of 20 need 450 + 20 + 40 = 510.
        made.panel = rect(row, {0.0f, 0.0f}, {look.height, look.height});
        made.panel->anchorMin = made.panel->anchorMax = {0.5f, 1.0f};
        made.panel->pivot = {0.5f, 1.0f};
        auto& picture = assets.Create<engine::Sprite>(
            "Goal Panel", engine::ProceduralArt::RoundedPanel(128, 128, 48, look.panelTop, look.panelBottom, look.panelRim, 5));
        // A border of 56 on each side of the 128-wide art leaves 16 in the middle to stretch, so
        // the rounded corners keep their shape as the row widens.
        picture.SetBorder(engine::Vector4(56.0f));
        auto& panel = row.AddComponent<engine::UIImage>();
        panel.SetSprite(&picture);
        panel.SetType(engine::UIImage::eType::Sliced);
        auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
        layout.spacing = look.spacing;
        layout.padding = {look.padding, look.padding, look.padding, look.padding};
        layout.childAlignment = engine::LayoutGroup::eAlignment::MiddleCenter;
        auto& fit = row.AddComponent<engine::ContentSizeFitter>();
        fit.horizontalFit = engine::ContentSizeFitter::eFit::PreferredSize;
        // Sits on the row itself, beside the layout group, and makes its slots from the shared
        // goal list.
        auto& slots = row.AddComponent<LevelGoalViewSpawner>();
        slots.m_LevelGoals = &io_Shared.goals;
        slots.m_ViewTemplate = engine::ComponentTemplate<LevelGoalView>(slotTemplate(assets, look, io_Shared));
        made.slots = slots;
    });

    // Each level holds its own spawners, so the copies and fragments under
    // them end with the level.
    auto& flight = flightTemplate(assets, i_Data.flight, io_Shared);
    // The fracture spawner pairs templates with the base type, so the references are widened here
    // once; the lambda below keeps its own copy of the list.
    std::vector<engine::Ref<TypeBase>> types;
    for (const auto& type : i_Types) {
        types.emplace_back(type.Get());
    }
    // Both spawners get the same event and the same views, so they judge a collected ball by the
    // same goals. With different views a ball could both fly and break, or do neither.
    made.collectedBalls = assets.Create<engine::Template>(
        "Collected Balls", [shared = engine::Ref<SharedAssets>(io_Shared), &flight, types,
                            fragments = engine::Ref<engine::Template>(&i_Effects.fragments)](engine::SceneObject& io_Root) {
            auto& flights = io_Root.AddComponent<CollectableTypeCollectFeedbackSpawner>();
            flights.m_Template = engine::ComponentTemplate<CollectableTypeCollectFeedback>(flight);
            flights.m_CollectedTypeEvent = &shared->ballCollected;
            flights.m_LevelGoalViews = &shared->goalViews;
            auto& fracture = io_Root.AddComponent<BallFractureSpawner>();
            for (const auto& type : types) {
                // Every type breaks into the same fragments template.
                fracture.m_Templates.emplace_back(type, fragments);
            }
            fracture.m_CollectedTypeEvent = &shared->ballCollected;
            fracture.m_LevelGoalViews = &shared->goalViews;
        });
    return made;
}

} // namespace BrindleLink::Content
