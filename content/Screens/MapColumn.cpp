/*
 * Builds the scrolling level map and keeps it in step with the selected level. The content stacks
 * two parts: played levels at the foot, shown by reused buttons for the rows near the view, and
 * above them a chain of buttons from the current level up. Refresh reads the selection, rebuilds
 * the chain and calls placeContent, which sizes and scrolls the content and then has
 * showRowsInView fill the rows. MarkWin animates the old chain first and holds Refresh back until
 * a delayed action lets it through. Both parts use the same row height, so a level keeps its place
 * when it moves from the chain to the played ones.
 */
#include "content/Screens/MapColumn.h"

#include "content/Art.h"
#include "content/GameScene.h"
#include "content/Screens/FullBleed.h"
#include "content/Screens/Pulse.h"
#include "content/Screens/ScreenArt.h"
#include "content/Screens/ScreenBurst.h"
#include "content/Screens/ScreenKit.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout/LayoutElement.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LevelDataViewRuntimeScriptbleCollectionAppender.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace BrindleLink::Content {

namespace {

using QuillfenSDK::LevelDataView;

// Measured up from the view's foot: in a view 1920 tall the current button's centre rests at 576,
// unless a scroll limit stops it sooner.
constexpr float kCurrentAt = 0.30f; // of the viewport's height, where the current level rests
// Shared by the flight and the fade, because the fade's end destroys the part that the flight is
// still moving.
constexpr float kBreakSeconds = 0.6f; // the padlock's parts flying apart

// The pictures of the map, made once.
struct MapArt {
    engine::Ref<engine::Sprite> locked, current, played; // the round faces
    engine::Ref<engine::Sprite> halo, tick, shackle, body;
};

MapArt mapArt(engine::AssetLibrary& io_Assets)
{
    // A corner radius of 88 on a 176 square makes the face a full circle.
    const auto node = [&io_Assets](const char* i_Name, engine::Color i_Top, engine::Color i_Bottom, engine::Color i_Lip) {
        return engine::Ref<engine::Sprite>(&io_Assets.Create<engine::Sprite>(
            std::string("Map Node ") + i_Name, engine::ProceduralArt::RoundedButton(176, 176, 88, i_Top, i_Bottom, i_Lip, 14)));
    };
    MapArt art;
    art.locked = node("Locked", {0.50f, 0.55f, 0.78f, 1}, {0.33f, 0.36f, 0.60f, 1}, {0.18f, 0.20f, 0.40f, 1});
    art.current = node("Current", {1.0f, 0.84f, 0.32f, 1}, {0.97f, 0.54f, 0.14f, 1}, {0.70f, 0.30f, 0.08f, 1});
    art.played = node("Played", {0.56f, 0.92f, 0.44f, 1}, {0.20f, 0.66f, 0.30f, 1}, {0.09f, 0.38f, 0.16f, 1});
    art.halo = &io_Assets.Create<engine::Sprite>("Map Halo", Art::Glow(128));
    art.tick = &io_Assets.Create<engine::Sprite>("Map Tick", Art::Tick());
    art.shackle = &io_Assets.Create<engine::Sprite>("Map Lock Shackle", ScreenArt::LockShackle(128));
    art.body = &io_Assets.Create<engine::Sprite>("Map Lock Body", ScreenArt::LockBody(128));
    return art;
}

// The padlock bursts open: its shackle flies up, its body drops, both fade,
// sparkles fly out, and the button shows its number on gold. False when
// the button shows no lock (after a replayed level's win).
bool breakLock(LevelDataView& io_View, const MapArt& i_Art, float i_Size)
{
    // The padlock being active is the sign that there is something to break, so this test comes
    // before the looks are touched.
    engine::SceneObject& locked = *io_View.m_LockedBackground;
    if (!locked.IsActiveSelf()) {
        return false;
    }
    engine::SceneObject& root = io_View.GetSceneObject();
    locked.SetActive(false);
    // Shows the object and springs it from 0.4 to full size on real time, so a stopped game clock
    // doesn't freeze it.
    const auto pop = [](engine::SceneObject& io_Object) {
        io_Object.SetActive(true);
        io_Object.GetTransform().SetLocalScale(engine::Vector3(0.4f, 0.4f, 1.0f));
        engine::tween::ScaleLocal(io_Object.GetTransform(), engine::Vector3(1.0f), 0.45f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    };
    pop(*io_View.m_SelectedBackground);
    pop(io_View.m_LevelText->GetSceneObject());
    // The same offset and size as the Lock picture in levelButton, so the flying parts start
    // exactly where the whole padlock was. Change both together.
    const engine::Vector2 lockAt{0.0f, i_Size * 0.03f};
    const float lockSize = i_Size * 0.6f;
    // The second value scales the flight. For a button of 200 the shackle goes 24 right and 120
    // up, the body 13.2 left and 66 down.
    for (const auto& [picture, rise] : {std::pair{i_Art.shackle, 1.0f}, std::pair{i_Art.body, -0.55f}}) {
        auto& part = root.GetScene().CreateObject("Broken Lock", &root);
        auto& rect = ScreenKit::Place(part, {0.5f, 0.5f}, lockAt, {lockSize, lockSize});
        auto& image = part.AddComponent<engine::UIImage>();
        image.SetSprite(picture);
        image.SetRaycastTarget(false);
        engine::tween::MoveAnchoredPosition(rect, lockAt + engine::Vector2(rise * i_Size * 0.12f, rise * i_Size * 0.6f), kBreakSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUpdate(true);
        // The tween reads and writes the alpha through a reference to the image, so the part has
        // to live until the tween is done; it is destroyed on completion and not before.
        engine::tween::FloatTo([&image] { return image.GetColor().a; },
                               [&image](float i_Alpha) { image.SetColor({1.0f, 1.0f, 1.0f, i_Alpha}); }, 0.0f, kBreakSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(true)
            .SetTarget(image)
            .OnComplete([&part] { part.GetScene().Destroy(part); });
    }
    // The burst is optional: a button without one still opens its lock.
    if (auto* sparkles = root.GetComponent<ScreenBurst>()) {
        sparkles->Burst(lockAt);
    }
    return true;
}

// One level button: its three looks (locked: a padlock on slate; current:
// gold, breathing over a halo; played: green with a tick) and its number.
// In the chain it joins the button list by itself; a played level's button
// below the chain stays out of it.
engine::Template& levelButton(const ScreenKit& i_Kit, GameScene& io_Game, const ScreenData::MapLook& i_Look, const MapArt& i_Art,
                              QuillfenSDK::IntEvent& i_Select, QuillfenSDK::Event& i_Open,
                              QuillfenSDK::LevelDataViewRuntimeScriptbleCollection* io_List, const std::string& i_Name)
{
    // The template's function runs later, once for each button made, so it captures these
    // references and copies of the look and the art by value and not the parameters themselves.
    const engine::Ref<QuillfenSDK::Event> open = &i_Open;
    const engine::Ref<ScreenKit> kit = const_cast<ScreenKit*>(&i_Kit);
    const engine::Ref<SharedAssets> shared = io_Game.shared;
    const engine::Ref<QuillfenSDK::IntEvent> select = &i_Select;
    const engine::Ref<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection> list = io_List;
    const engine::Ref<Feedback> feedback = io_Game.feedback;
    return io_Game.screenKit->GetEngine().GetAssets().Create<engine::Template>(
        i_Name, [kit, shared, select, open, list, feedback, look = i_Look, art = i_Art](engine::SceneObject& io_Root) {
            const float size = look.nodeSize;
            ScreenKit::Place(io_Root, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
            // The chain's layout group controls its children's height and takes it from here.
            io_Root.AddComponent<engine::LayoutElement>().preferredHeight = size;
            // An invisible image over the whole button, so taps land anywhere on it whichever look
            // is showing.
            auto& hit = io_Root.AddComponent<engine::UIImage>();
            hit.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            auto& view = io_Root.AddComponent<LevelDataView>();
            kit->Dress(view);
            const auto face = [&](engine::SceneObject& io_Parent, const char* i_Name, const engine::Ref<engine::Sprite>& i_Face) -> engine::SceneObject& {
                return kit->Picture(io_Parent, i_Name, i_Face, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}).GetSceneObject();
            };
            auto& locked = face(io_Root, "Locked", art.locked);
            // A child of the locked face, so hiding that face hides the padlock too.
            kit->Picture(locked, "Lock", kit->lock, {0.5f, 0.5f}, {0.0f, size * 0.03f}, {size * 0.6f, size * 0.6f});
            view.m_LockedBackground = locked;

            auto& current = kit->Object("Current", io_Root);
            ScreenKit::Place(current, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
            // The pulse works on this inner object and breakLock's pop on the outer one; on a
            // single object the two would overwrite each other's scale.
            auto& breathing = kit->Object("Breathing", current);
            ScreenKit::Fill(breathing);
            auto& pulse = breathing.AddComponent<Pulse>();
            pulse.m_Scale = look.pulseScale;
            pulse.m_Seconds = look.pulseSeconds;
            // Made before the face and so drawn behind it; at 1.7 times the size, a button of 200
            // gets a halo of 340 that shows 70 beyond each edge.
            kit->Picture(breathing, "Halo", art.halo, {0.5f, 0.5f}, {0.0f, 0.0f}, {size * 1.7f, size * 1.7f})
                .SetColor({1.0f, 0.86f, 0.40f, 0.85f});
            face(breathing, "Face", art.current);
            view.m_SelectedBackground = current;

            auto& normal = face(io_Root, "Played", art.played);
            // Hung on the lower right corner: for a button of 200 the tick is 84 across, pushed 8
            // right and 4 down.
            kit->Picture(normal, "Tick", art.tick, {1.0f, 0.0f}, {size * 0.04f, -size * 0.02f}, {size * 0.42f, size * 0.42f});
            auto& popIn = normal.AddComponent<QuillfenSDK::Scaler>();
            popIn.m_Duration = 0.35f;
            popIn.m_Ease = engine::Ease::OutBack;
            view.m_NormalBackground = normal;

            // Made after the three looks so it is drawn over them, and beside them so it outlasts
            // a change of look. It starts empty, since one template serves many levels.
            auto& number = kit->Label(io_Root, "Number", "", static_cast<int>(size * 0.38f), {0.5f, 0.5f}, {0.0f, size * 0.05f},
                                      {size, size - 40.0f});
            number.SetEffect(engine::TextLabel::eEffect::Outline, {0.11f, 0.05f, 0.22f, 0.85f}, {4.0f, 4.0f});
            auto& numberPop = number.GetSceneObject().AddComponent<QuillfenSDK::Scaler>();
            numberPop.m_Duration = 0.35f;
            numberPop.m_Ease = engine::Ease::OutBack;
            view.m_LevelText = number;
            view.m_SelectedLevelIndex = &shared->selectedLevel;
            view.m_SelectLevelEvent = select;
            // A tap on the current level opens it.
            view.OnClick.BindCall(view, [&view, open] {
                if (view.IsSelected()) {
                    open->Raise();
                }
            });
            auto& sparkles = io_Root.AddComponent<ScreenBurst>();
            sparkles.m_Settings = look.lockBreak.settings;
            sparkles.m_Colors = look.lockBreak.colors;
            sparkles.m_Pictures = {kit->sparkle};
            // breakLock answers false when there was no padlock, which keeps the sound from
            // playing without the picture.
            view.m_OnBreakLock.BindCall(view, [&view, art, size, feedback] {
                if (breakLock(view, art, size) && feedback) {
                    feedback->Play("comboInserted");
                }
            });
            // The played levels' template passes no list. MarkWin counts the list and breaks its
            // first lock, so it has to hold the chain's buttons alone.
            if (list) {
                // Listed from creation to destruction, so the list keeps the column's order
                // (entry i is level s + i) while the map is hidden and shown again.
                auto& appender = io_Root.AddComponent<QuillfenSDK::LevelDataViewRuntimeScriptbleCollectionAppender>();
                appender.m_AddMethod = QuillfenSDK::LevelDataViewRuntimeScriptbleCollectionAppender::eAddMethod::WhenCreated;
                appender.m_RemoveMethod = QuillfenSDK::LevelDataViewRuntimeScriptbleCollectionAppender::eRemoveMethod::WhenDestroyed;
                appender.Collection = list;
            }
        });
}

} // namespace

// The order in which children are made is also their drawing order: scenery, road, played line,
// played buttons, chain. The column itself comes late because it refers to the chain, the progress
// line and the scroller.
MapColumn& MapColumn::Build(const ScreenKit& i_Kit, engine::SceneObject& io_Screen, GameScene& io_Game, const ScreenData& i_Data)
{
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    const ScreenData::MapLook& look = i_Data.map;
    const float button = look.nodeSize;
    // One list ties the parts together: the chain's buttons add themselves to it, the progress
    // line measures from it, and the column searches it.
    auto& views = assets.Create<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection>("Map Level Buttons");
    auto& select = assets.Create<QuillfenSDK::IntEvent>("Map Select Level");
    auto& open = assets.Create<QuillfenSDK::Event>("Map Open Level");
    const MapArt art = mapArt(assets);

    // The sky behind everything on the map, under a notch too.
    auto& sky = i_Kit.Picture(io_Screen, "Sky",
                              &assets.Create<engine::Sprite>("Map Sky", ScreenArt::Sky(270, 585, look.skyTop, look.skyBottom)),
                              {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The picture has to stretch to the screen's shape, which is seldom its own.
    sky.SetPreserveAspect(false);
    sky.GetSceneObject().AddComponent<FullBleed>();
    // Moves the sky behind whatever the screen already held before this call.
    sky.GetTransform().SetSiblingIndex(0);

    auto& viewport = i_Kit.Object("Levels", io_Screen);
    // Stretched over the screen, then cut and shifted: on a screen 2340 tall the view is 1920 tall
    // and its centre 210 lower, so the foot stays put and the top ends 420 down.
    auto& viewRect = viewport.AddComponent<engine::RectTransform>();
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.sizeDelta = {0.0f, -420.0f}; // under the title, down to the screen's bottom
    viewRect.anchoredPosition = {0.0f, -210.0f};
    auto& hit = viewport.AddComponent<engine::UIImage>(); // takes the drags that scroll
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The content is far taller than the view; the mask cuts off what sticks out, such as rows
    // under the title.
    viewport.AddComponent<engine::RectMask>();

    auto& content = i_Kit.Object("Map", viewport);
    // Hung from the view's foot, so a y of 0 means scrolled to the bottom and negative values move
    // up the map. The height of 100 stands until placeContent sets the real one.
    auto& contentRect = ScreenKit::Place(content, {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 100.0f});

    // The road up the whole map, and the scenery beside it.
    auto& scenery = i_Kit.Object("Scenery", content);
    auto& sceneryRect = ScreenKit::Fill(scenery);
    // The road tile is half a row tall, so its pattern repeats in step with the buttons: a button
    // of 200 and a spacing of 40 give a tile 144 wide and 120 tall.
    const int roadWidth = static_cast<int>(button * 0.72f);
    auto& road = i_Kit.Picture(content, "Road",
                               &assets.Create<engine::Sprite>("Map Road", ScreenArt::RoadTile(roadWidth, static_cast<int>((button + look.spacing) * 0.5f),
                                                                                              look.road, look.roadEdge, look.stone)),
                               {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    road.SetType(engine::UIImage::eType::Tiled);
    auto& roadRect = *road.GetComponent<engine::RectTransform>();
    // Anchored to the content's foot and top, so the road grows along when placeContent changes
    // the height.
    roadRect.anchorMin = {0.5f, 0.0f};
    roadRect.anchorMax = {0.5f, 1.0f};
    roadRect.sizeDelta = {static_cast<float>(roadWidth), 0.0f};

    // The lit road: through the played levels, then up the chain to the current one.
    const float lineWidth = button * 0.16f;
    // Makes a line of zero height standing on its parent's foot. placeContent stretches the one
    // for the played levels; the chain's is handed to the progress line.
    const auto lineOn = [&i_Kit, &look, lineWidth](engine::SceneObject& io_Parent, const char* i_Name) -> engine::RectTransform& {
        auto& line = i_Kit.Object(i_Name, io_Parent);
        auto& rect = ScreenKit::Place(line, {0.5f, 0.0f}, {0.0f, 0.0f}, {lineWidth, 0.0f});
        auto& image = line.AddComponent<engine::UIImage>();
        image.SetColor(look.progress);
        image.SetRaycastTarget(false);
        return rect;
    };
    auto& playedLine = lineOn(content, "Played Line"); // under the buttons
    auto& played = i_Kit.Object("Played", content);
    // Stays at zero height on purpose of the layout: the buttons are anchored to its middle, which
    // is then the content's foot, so their y counts from the foot of the map.
    auto& playedRect = ScreenKit::Place(played, {0.5f, 0.0f}, {0.0f, 0.0f}, {button, 0.0f});

    auto& chainObject = i_Kit.Object("Chain", content);
    // Room for the current level and those ahead, a spacing for each, and one spacing more. With 9
    // ahead, buttons of 200 and a spacing of 40 that is 10 * 240 + 40 = 2440.
    const float chainHeight = static_cast<float>(i_Data.mapLevelsAhead + 1) * (button + look.spacing) + look.spacing;
    ScreenKit::Place(chainObject, {0.5f, 0.0f}, {0.0f, 0.0f}, {button, chainHeight});
    auto& layout = chainObject.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = look.spacing;
    layout.controlChildHeight = true;
    layout.childAlignment = engine::LayoutGroup::eAlignment::LowerCenter;
    auto& lineRect = lineOn(chainObject, "Progress Line");
    // Without this the layout group would stack the line as if it were another button.
    lineRect.GetSceneObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    auto& header = i_Kit.Object("Top", chainObject);
    ScreenKit::Place(header, {0.5f, 0.5f}, {0.0f, 0.0f}, {button, 0.0f});
    header.AddComponent<engine::LayoutElement>().preferredHeight = 0.0f;
    auto& chain = chainObject.AddComponent<QuillfenSDK::LevelDataViewChain>();
    chain.m_LevelDataContainer = io_Game.levels->m_Levels;
    chain.m_VerticalLayoutGroup = layout;
    chain.m_LevelDataViewTemplate =
        engine::ComponentTemplate<LevelDataView>(levelButton(i_Kit, io_Game, look, art, select, open, &views, "Map Level Button"));
    // Must be the list given to the button template above, or the chain would look for its buttons
    // in the wrong place.
    chain.m_LevelDataViews = views;
    chain.m_SelectedLevelIndex = &io_Game.shared->selectedLevel;
    chain.m_SelectedLevelDataIndex = &io_Game.shared->selectedLevelData;
    chain.m_LoopLevels = true;
    // The same count that chainHeight is worked out from; raising one alone would push buttons out
    // of the chain's rect or leave a gap.
    chain.m_MaxVisibleViews = i_Data.mapLevelsAhead + 1;
    chain.m_ShuffleAfterExceedingLevels = io_Game.data.shuffleAfterLast;
    chain.m_ShuffleSeed = io_Game.data.shuffleSeed;

    auto& progress = chainObject.AddComponent<QuillfenSDK::BrindleLink::LevelProgressLine>();
    progress.m_Views = views;
    progress.m_Rect = lineRect;
    progress.m_TweenDuration = 0.5f;
    progress.m_TweenEase = engine::Ease::OutQuad;

    auto& scroll = viewport.AddComponent<QuillfenSDK::ScrollRect>();
    scroll.m_Target = contentRect;
    // Both limits are switched on here, but their values depend on the selected level and come
    // from placeContent.
    scroll.m_HasLowLimit = scroll.m_HasHighLimit = true;
    scroll.m_HasInertia = true;
    scroll.m_DecelerationRate = 900.0f;
    scroll.m_OnPointerDownEvent = &io_Game.shared->pointerPressedUI;
    scroll.m_OnPointerDragDeltaEvent = &io_Game.shared->pointerDraggedDelta;
    scroll.m_OnPointerUpEvent = &io_Game.shared->pointerReleased;

    auto& column = viewport.AddComponent<MapColumn>();
    column.m_Levels = io_Game.levels;
    column.m_Kit = const_cast<ScreenKit*>(&i_Kit);
    column.m_Chain = chain;
    column.m_Views = views;
    column.m_Line = progress;
    // A template of its own with no list, for the buttons that showRowsInView makes and reuses.
    column.m_PlayedTemplate = levelButton(i_Kit, io_Game, look, art, select, open, nullptr, "Map Played Level Button");
    column.m_Played = playedRect;
    column.m_PlayedLine = playedLine;
    column.m_Content = contentRect;
    column.m_Viewport = viewRect;
    column.m_Scroll = scroll;
    column.m_Look = look;
    column.m_Scenery = sceneryRect;
    column.m_Cloud = &assets.Create<engine::Sprite>("Map Cloud", ScreenArt::Cloud(128));
    column.m_Sparkle = i_Kit.sparkle;
    auto& afterWin = viewport.AddComponent<QuillfenSDK::DelayedAction>();
    afterWin.m_Delay = look.winPlays;
    // Runs once the win has played. Both flags are set before Refresh: with m_Celebrating still on
    // it would return at once, and m_GlideNext is read inside it.
    afterWin.m_Action.BindCall(column, [&column] {
        column.m_Celebrating = false;
        column.m_GlideNext = true;
        column.Refresh();
    });
    column.m_AfterWin = afterWin;
    // The column is built on its first frame, which can come after the map's first refresh.
    auto& built = assets.Create<QuillfenSDK::Event>("Map Chain Built");
    // placeContent leaves the progress line alone while the list is empty, so the line gets its
    // first length from this event.
    chain.m_OnLevelViewChainBuildEvent = &built;
    built.m_OnEventRaised.BindCall(column, [&column] { column.m_Line->UpdateLine(); });
    // The buttons of both templates raise these two shared events, so one binding here serves the
    // chain and the played levels alike.
    select.m_OnEventRaised.BindCall(column, [&column](int i_Level) { column.m_OnReplay.Invoke(i_Level); });
    open.m_OnEventRaised.BindCall(column, [&column] { column.m_OnOpen.Invoke(); });
    return column;
}

// Looks through the chain first, then through the played buttons now in use. A played level
// scrolled far out of view has no button, so callers must expect none.
engine::Ref<LevelDataView> MapColumn::GetButton(int i_Level) const
{
    for (const auto& view : m_Views->Items) {
        if (view && view->GetLevelIndex() == i_Level) {
            return view;
        }
    }
    return m_PlayedButtons.Find(i_Level);
}

void MapColumn::MarkWin()
{
    // Read while the selection is still the won level: it turns into a played
    // one, the road lights up to the next one, whose lock breaks.
    m_Views->ForceNormalOnSelectedView();
    // Follows the change of the won button, while the list still starts at the won level and the
    // first locked button is therefore the next one.
    m_Views->BreakLockOnFirstLockedView();
    // The line is drawn to entry 1, the next level, so there must be at least two entries.
    if (m_Views->GetItemCount() > 1) {
        m_Line->UpdateLineByTween(1);
    }
    // From here until the delayed action runs, Refresh does nothing; otherwise a refresh would
    // renumber the buttons in the middle of their animations.
    m_Celebrating = true;
    m_AfterWin->Act(m_AfterWin->m_Delay);
}

void MapColumn::Refresh()
{
    if (m_Celebrating) {
        return; // the renumbering comes once the win's animations have played
    }
    // Levels count from 0, so the index is also the number of levels below it: at index 7, levels
    // 0 to 6 are played. A negative index counts as 0.
    const int current = std::max(0, QuillfenSDK::RequiredReference(m_Levels, *this, "m_Levels").m_SelectedLevelIndex->GetValue());
    // Reads the flag and clears it in one step, so a win gives a single glide and later refreshes
    // jump.
    const bool glide = std::exchange(m_GlideNext, false);
    // Comes before placeContent, which uses the chain's height and its list of buttons.
    m_Chain->RefreshChain();
    m_PlayedCount = current;
    placeContent(glide);
}

// Worked through with 7 played levels, rows of 240 (button 200, spacing 40), a chain of 2440 and a
// view of 1920: the chain starts at 1680, the content is 4120 tall and the low limit is -2200. The
// current button's centre is at 1820, so the target is 576 - 1820 = -1244.
void MapColumn::placeContent(bool i_Glide)
{
    const float playedHeight = static_cast<float>(m_PlayedCount) * rowHeight();
    auto* chainRect = m_Chain->GetComponent<engine::RectTransform>();
    chainRect->anchoredPosition = {0.0f, playedHeight};
    m_PlayedLine->sizeDelta = {m_PlayedLine->sizeDelta.x, playedHeight};
    if (m_Views->GetItemCount() > 0) {
        m_Line->UpdateLine();
    }
    const float height = playedHeight + chainRect->sizeDelta.y;
    m_Content->sizeDelta = {1080.0f, height};
    // One more than the whole rows, to cover the part row at the top: 4120 / 240 gives 17, so 18.
    m_RowCount = static_cast<int>(height / rowHeight()) + 1;
    // Scrolled so the current level rests low in the view; the map can be
    // dragged from its foot to its top. After a win the map glides there from
    // where it was (the won level stays where the player saw it).
    const float view = m_Viewport->GetSize().y;
    // Not above 0 even when the content is shorter than the view, which also keeps the clamp below
    // valid, as its lower bound may not exceed its upper one.
    m_Scroll->m_LowLimit = std::min(0.0f, view - height);
    m_Scroll->m_HighLimit = 0.0f;
    const float currentY = playedHeight + m_Look.spacing + m_Look.nodeSize * 0.5f;
    // At level 0 the sum is 576 - 140 = 436, which the clamp brings down to 0: the map stays on
    // its foot and the button rests lower than usual.
    const float target = std::clamp(view * kCurrentAt - currentY, m_Scroll->m_LowLimit, 0.0f);
    // Left-over speed from a flick would carry the content away from its new place.
    m_Scroll->m_Velocity = 0.0f;
    // An unfinished glide would go on pulling the content towards the old target.
    m_Glide.Kill();
    if (i_Glide && m_Look.scrollSeconds > 0.0f) {
        m_Glide = engine::tween::MoveAnchoredPosition(*m_Content, {m_Content->anchoredPosition.x, target}, m_Look.scrollSeconds)
                      .SetEase(engine::Ease::InOutCubic)
                      .SetUpdate(true);
    } else {
        m_Content->anchoredPosition.y = target;
    }
    showRowsInView(true); // the played levels' looks follow the new selection
}

// Fills the rows in and near the view and reuses what is there. It does the work when the range
// has changed or i_Afresh asks for it.
void MapColumn::showRowsInView(bool i_Afresh)
{
    // The row height is divided by below, so a zero must not get past here.
    if (!m_Content || !m_Viewport || rowHeight() <= 0.0f) {
        return;
    }
    // Takes a spare row at both ends, since a cloud can be larger than its row. Scrolled to -1244
    // with rows of 240 and a view of 1920, first is 5 - 1 = 4 and end, not included, is 4 + 8 + 3
    // = 15.
    const float row = rowHeight();
    // The content's bottom is at the view's foot when it is scrolled to 0, and it scrolls down from there.
    const int first = std::max(0, static_cast<int>(std::floor(-m_Content->anchoredPosition.y / row)) - 1);
    // A resized window changes the view's height, and with it the rows in view.
    const int end = first + static_cast<int>(std::ceil(m_Viewport->GetSize().y / row)) + 3;
    // Small scrolls within a row end here. i_Afresh gets past it because the same rows can need
    // new looks after the selection has moved.
    if (first == m_ShownFirst && end == m_ShownEnd && !i_Afresh) {
        return;
    }
    m_ShownFirst = first;
    m_ShownEnd = end;
    engine::Scene& scene = GetScene();
    // Cut off at the played count, where the chain takes over: with 7 played and rows 4 to 14 in
    // range, buttons are made for levels 4, 5 and 6.
    m_PlayedButtons.Show(
        first, std::min(end, m_PlayedCount), i_Afresh,
        [&] { return &scene.Instantiate(engine::ComponentTemplate<LevelDataView>(*m_PlayedTemplate), &m_Played->GetSceneObject()); },
        [this](LevelDataView& io_Button, int i_Level) {
            // The same sum as currentY in placeContent, so the steps run on into the chain: level
            // 6 sits at 140 + 1440 = 1580 and the current level 7 at 1820, one row higher.
            io_Button.GetComponent<engine::RectTransform>()->anchoredPosition = {
                0.0f, m_Look.spacing + m_Look.nodeSize * 0.5f + static_cast<float>(i_Level) * rowHeight()};
            // A reused button may have shown another level, so it is set up again for this one.
            io_Button.Init(i_Level);
        });
    // Scenery runs beside the chain as well, so its range is cut at the rows of the whole content.
    m_SceneryPieces.Show(
        first, std::min(end, m_RowCount), i_Afresh,
        [&] {
            auto& piece = scene.CreateObject("Scenery Piece", &m_Scenery->GetSceneObject());
            // No size or place yet; showScenery gives both when the piece is put on a row, new or
            // reused.
            ScreenKit::Place(piece, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
            auto& image = piece.AddComponent<engine::UIImage>();
            image.SetRaycastTarget(false);
            return &image;
        },
        [this](engine::UIImage& io_Piece, int i_Row) { showScenery(io_Piece, i_Row); });
}

// A cloud or a sparkle beside the road on every row, alternating sides,
// placed the same way every time.
void MapColumn::showScenery(engine::UIImage& io_Piece, int i_Row) const
{
    // The product wraps in unsigned arithmetic and depends on the row alone, so a piece that
    // scrolls out and back looks the same. Row 0 gives a jitter of 0, row 1 a jitter of 0.889.
    const std::uint32_t hash = static_cast<std::uint32_t>(i_Row) * 2654435761u;
    const float jitter = static_cast<float>((hash >> 8) % 1000u) / 1000.0f; // 0..1
    const float side = i_Row % 2 == 0 ? -1.0f : 1.0f;
    // Changes every two rows while the side changes every row, so both sides get both kinds:
    // clouds on rows 0 and 1, sparkles on 2 and 3, clouds again on 4.
    const bool cloud = (i_Row / 2) % 2 == 0;
    const float size = cloud ? 220.0f + 120.0f * jitter : 60.0f + 50.0f * jitter;
    auto& rect = *io_Piece.GetComponent<engine::RectTransform>();
    // Between 270 and 400 from the road's middle and from 0.3 to 0.7 of the way up the row. Row 0
    // lands at 270 to the left, 0.3 of a row up.
    rect.anchoredPosition = {side * (270.0f + 130.0f * jitter), (static_cast<float>(i_Row) + 0.3f + 0.4f * jitter) * rowHeight()};
    rect.sizeDelta = {size, size};
    io_Piece.SetSprite(cloud ? m_Cloud : m_Sparkle);
    // Faint enough to stay background: clouds from 0.10 to 0.18, the smaller sparkles from 0.35 to
    // 0.65.
    io_Piece.SetColor({1.0f, 1.0f, 1.0f, cloud ? 0.10f + 0.08f * jitter : 0.35f + 0.3f * jitter});
}

} // namespace BrindleLink::Content
