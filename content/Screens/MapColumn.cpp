#include "content/Screens/MapColumn.h"

#include "content/GameScene.h"
#include "content/Screens/ScreenKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout/LayoutElement.h"
#include "engine/ui/Layout/VerticalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "sdk/Scripts/Events/Events/Event.h"
#include "sdk/Scripts/Events/Events/IntEvent.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Runtime_Collection_Appenders/LevelDataViewRuntimeScriptbleCollectionAppender.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"

#include <algorithm>
#include <string>

namespace BrindleLink::Content {

namespace {

using QuillfenSDK::LevelDataView;

constexpr float kButton = 190.0f;    // a level button's side
constexpr float kSpacing = 44.0f;    // between neighbouring buttons
constexpr float kCurrentAt = 0.30f;  // of the viewport's height, where the current level rests
constexpr float kWinPlays = 0.9f;    // seconds the win's animations take before the renumbering

// One level button: its three looks (locked with a lock, current in gold,
// played in green) and its number. In the chain it joins the button list
// by itself; a played level's button below the chain stays out of it.
engine::Template& levelButton(const ScreenKit& i_Kit, GameScene& io_Game, QuillfenSDK::IntEvent& i_Select, QuillfenSDK::Event& i_Open,
                              QuillfenSDK::LevelDataViewRuntimeScriptbleCollection* io_List, const std::string& i_Name)
{
    const engine::Ref<QuillfenSDK::Event> open = &i_Open;
    const engine::Ref<ScreenKit> kit = const_cast<ScreenKit*>(&i_Kit);
    const engine::Ref<SharedAssets> shared = io_Game.shared;
    const engine::Ref<QuillfenSDK::IntEvent> select = &i_Select;
    const engine::Ref<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection> list = io_List;
    return io_Game.screenKit->GetEngine().GetAssets().Create<engine::Template>(i_Name, [kit, shared, select, open, list](engine::SceneObject& io_Root) {
        ScreenKit::Place(io_Root, {0.5f, 0.5f}, {0.0f, 0.0f}, {kButton, kButton});
        io_Root.AddComponent<engine::LayoutElement>().preferredHeight = kButton;
        auto& hit = io_Root.AddComponent<engine::UIImage>();
        hit.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        auto& view = io_Root.AddComponent<LevelDataView>();
        kit->Dress(view);
        const auto look = [&](const char* i_Name, ScreenKit::eButton i_Colour) -> engine::SceneObject& {
            auto& face = kit->Face(io_Root, i_Name, i_Colour, {kButton, kButton});
            return face;
        };
        view.m_LockedBackground = look("Locked", ScreenKit::eButton::Blue);
        kit->Picture(*view.m_LockedBackground, "Lock", kit->lock, {0.5f, 0.5f}, {0.0f, 6.0f}, {110.0f, 110.0f});
        view.m_SelectedBackground = look("Current", ScreenKit::eButton::Gold);
        auto& normal = look("Played", ScreenKit::eButton::Green);
        auto& pop = normal.AddComponent<QuillfenSDK::Scaler>();
        pop.m_Duration = 0.35f;
        pop.m_Ease = engine::Ease::OutBack;
        view.m_NormalBackground = normal;
        auto& number = kit->Label(io_Root, "Number", "", 72, {0.5f, 0.5f}, {0.0f, 8.0f}, {kButton, kButton - 40.0f});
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
        // The lock breaks: it swells and fades away.
        view.m_OnBreakLock.BindCall(view, [&view] {
            engine::SceneObject& lock = view.m_LockedBackground->GetTransform().GetChild(0).GetSceneObject();
            engine::tween::ScaleLocal(lock.GetTransform(), engine::Vector3(2.2f), 0.45f).SetEase(engine::Ease::OutQuad);
            auto& picture = *lock.GetComponent<engine::UIImage>();
            engine::tween::FloatTo([&picture] { return picture.GetColor().a; },
                                   [&picture](float i_Alpha) { picture.SetColor({1.0f, 1.0f, 1.0f, i_Alpha}); }, 0.0f, 0.45f)
                .SetTarget(picture);
        });
        if (list) {
            io_Root.AddComponent<QuillfenSDK::LevelDataViewRuntimeScriptbleCollectionAppender>().Collection = list;
        }
    });
}

} // namespace

MapColumn& MapColumn::Build(const ScreenKit& i_Kit, engine::SceneObject& io_Screen, GameScene& io_Game, int i_LevelsAhead)
{
    engine::AssetLibrary& assets = i_Kit.GetEngine().GetAssets();
    auto& views = assets.Create<QuillfenSDK::LevelDataViewRuntimeScriptbleCollection>("Map Level Buttons");
    auto& select = assets.Create<QuillfenSDK::IntEvent>("Map Select Level");
    auto& open = assets.Create<QuillfenSDK::Event>("Map Open Level");

    auto& viewport = i_Kit.Object("Levels", io_Screen);
    auto& viewRect = viewport.AddComponent<engine::RectTransform>();
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.sizeDelta = {0.0f, -420.0f}; // under the title, down to the screen's bottom
    viewRect.anchoredPosition = {0.0f, -210.0f};
    auto& hit = viewport.AddComponent<engine::UIImage>(); // takes the drags that scroll
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    viewport.AddComponent<engine::RectMask>();

    auto& content = i_Kit.Object("Map", viewport);
    auto& contentRect = ScreenKit::Place(content, {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 100.0f});

    // The progress line: through the played levels, then up the chain to the current one.
    const auto lineOn = [&i_Kit](engine::SceneObject& io_Parent, const char* i_Name) -> engine::RectTransform& {
        auto& line = i_Kit.Object(i_Name, io_Parent);
        auto& rect = ScreenKit::Place(line, {0.5f, 0.0f}, {0.0f, 0.0f}, {22.0f, 0.0f});
        auto& image = line.AddComponent<engine::UIImage>();
        image.SetColor({1.0f, 0.85f, 0.35f, 0.85f});
        image.SetRaycastTarget(false);
        return rect;
    };
    auto& playedLine = lineOn(content, "Played Line"); // under the buttons
    auto& played = i_Kit.Object("Played", content);
    auto& playedRect = ScreenKit::Place(played, {0.5f, 0.0f}, {0.0f, 0.0f}, {kButton, 0.0f});

    auto& chainObject = i_Kit.Object("Chain", content);
    const float chainHeight = static_cast<float>(i_LevelsAhead + 1) * (kButton + kSpacing) + kSpacing;
    ScreenKit::Place(chainObject, {0.5f, 0.0f}, {0.0f, 0.0f}, {kButton, chainHeight});
    auto& layout = chainObject.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = kSpacing;
    layout.controlChildHeight = true;
    layout.childAlignment = engine::LayoutGroup::eAlignment::LowerCenter;
    auto& lineRect = lineOn(chainObject, "Progress Line");
    lineRect.GetSceneObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    auto& header = i_Kit.Object("Top", chainObject);
    ScreenKit::Place(header, {0.5f, 0.5f}, {0.0f, 0.0f}, {kButton, 0.0f});
    header.AddComponent<engine::LayoutElement>().preferredHeight = 0.0f;
    auto& chain = chainObject.AddComponent<QuillfenSDK::LevelDataViewChain>();
    chain.m_LevelDataContainer = io_Game.levels->m_Levels;
    chain.m_VerticalLayoutGroup = layout;
    chain.m_LevelDataViewTemplate =
        engine::ComponentTemplate<LevelDataView>(levelButton(i_Kit, io_Game, select, open, &views, "Map Level Button"));
    chain.m_LevelDataViews = views;
    chain.m_SelectedLevelIndex = &io_Game.shared->selectedLevel;
    chain.m_SelectedLevelDataIndex = &io_Game.shared->selectedLevelData;
    chain.m_LoopLevels = true;
    chain.m_MaxVisibleViews = i_LevelsAhead + 1;
    chain.m_ShuffleAfterExceedingLevels = io_Game.data.shuffleAfterLast;
    chain.m_ShuffleSeed = io_Game.data.shuffleSeed;

    auto& progress = chainObject.AddComponent<QuillfenSDK::BrindleLink::LevelProgressLine>();
    progress.m_Views = views;
    progress.m_Rect = lineRect;
    progress.m_TweenDuration = 0.5f;
    progress.m_TweenEase = engine::Ease::OutQuad;

    auto& scroll = viewport.AddComponent<QuillfenSDK::ScrollRect>();
    scroll.m_Target = contentRect;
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
    column.m_PlayedTemplate = levelButton(i_Kit, io_Game, select, open, nullptr, "Map Played Level Button");
    column.m_Played = playedRect;
    column.m_PlayedLine = playedLine;
    column.m_Content = contentRect;
    column.m_Viewport = viewRect;
    column.m_Scroll = scroll;
    auto& afterWin = viewport.AddComponent<QuillfenSDK::DelayedAction>();
    afterWin.m_Delay = kWinPlays;
    afterWin.m_Action.BindCall(column, [&column] {
        column.m_Celebrating = false;
        column.Refresh();
    });
    column.m_AfterWin = afterWin;
    select.m_OnEventRaised.BindCall(column, [&column](int i_Level) { column.m_OnReplay.Invoke(i_Level); });
    open.m_OnEventRaised.BindCall(column, [&column] { column.m_OnOpen.Invoke(); });
    return column;
}

engine::Ref<LevelDataView> MapColumn::GetButton(int i_Level) const
{
    for (const auto& view : m_Views->Items) {
        if (view && view->GetLevelIndex() == i_Level) {
            return view;
        }
    }
    if (i_Level >= 0 && static_cast<std::size_t>(i_Level) < m_PlayedButtons.size()) {
        return m_PlayedButtons[static_cast<std::size_t>(i_Level)];
    }
    return {};
}

void MapColumn::MarkWin()
{
    // Read while the selection is still the won level: it turns into a played one, the next lock breaks.
    m_Views->ForceNormalOnSelectedView();
    m_Views->BreakLockOnFirstLockedView();
    m_Celebrating = true;
    m_AfterWin->Act(m_AfterWin->m_Delay);
}

void MapColumn::Refresh()
{
    if (m_Celebrating) {
        return; // the renumbering comes once the win's animations have played
    }
    const int current = std::max(0, QuillfenSDK::RequiredReference(m_Levels, *this, "m_Levels").m_SelectedLevelIndex->GetValue());
    m_Chain->RefreshChain();
    // The played levels under the chain, level 1 at the bottom.
    engine::Scene& scene = GetScene();
    for (const auto& button : m_PlayedButtons) {
        if (button) {
            scene.Destroy(button->GetSceneObject());
        }
    }
    m_PlayedButtons.clear();
    for (int level = 0; level < current; ++level) {
        auto& view = scene.Instantiate(engine::ComponentTemplate<LevelDataView>(*m_PlayedTemplate), &m_Played->GetSceneObject());
        view.GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, kButton * 0.5f + static_cast<float>(level) * (kButton + kSpacing)};
        view.Init(level);
        m_PlayedButtons.emplace_back(view);
    }
    placeContent();
}

void MapColumn::placeContent()
{
    const int current = static_cast<int>(m_PlayedButtons.size());
    const float playedHeight = static_cast<float>(current) * (kButton + kSpacing);
    auto* chainRect = m_Chain->GetComponent<engine::RectTransform>();
    chainRect->anchoredPosition = {0.0f, playedHeight};
    m_PlayedLine->sizeDelta = {22.0f, playedHeight};
    if (m_Views->GetItemCount() > 0) {
        m_Line->UpdateLine();
    }
    const float height = playedHeight + chainRect->sizeDelta.y;
    m_Content->sizeDelta = {1080.0f, height};
    // Scrolled so the current level rests low in the view; the map can be
    // dragged from its foot to its top.
    const float view = m_Viewport->GetSize().y;
    m_Scroll->m_LowLimit = std::min(0.0f, view - height);
    m_Scroll->m_HighLimit = 0.0f;
    const float currentY = playedHeight + kSpacing + kButton * 0.5f;
    m_Content->anchoredPosition.y = std::clamp(view * kCurrentAt - currentY, m_Scroll->m_LowLimit, 0.0f);
    m_Scroll->m_Velocity = 0.0f;
}

} // namespace BrindleLink::Content
