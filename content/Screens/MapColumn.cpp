#include "content/Screens/MapColumn.h"

#include "content/GameScene.h"
#include "content/Screens/ScreenKit.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <cmath>
#include <string>

namespace BrindleLink::Content {

namespace {
constexpr float kSpacing = 230.0f;  // between neighbouring levels
constexpr float kFirstY = 150.0f;   // the first level above the column's bottom
constexpr float kSway = 200.0f;     // the column winds left and right by this much
constexpr float kCurrentAt = 0.28f; // of the viewport's height, where the current level rests

engine::Vector2 placeOf(int i_Level)
{
    return {kSway * std::sin(static_cast<float>(i_Level) * 0.9f), kFirstY + kSpacing * static_cast<float>(i_Level)};
}
} // namespace

MapColumn& MapColumn::Build(const ScreenKit& i_Kit, engine::SceneObject& io_Screen, GameScene& io_Game, int i_LevelsAhead)
{
    auto& viewport = i_Kit.Object("Levels", io_Screen);
    auto& viewRect = viewport.AddComponent<engine::RectTransform>();
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.sizeDelta = {0.0f, -420.0f}; // under the title, down to the screen's bottom
    viewRect.anchoredPosition = {0.0f, -210.0f};
    viewRect.pivot = {0.5f, 0.5f};
    auto& hit = viewport.AddComponent<engine::UIImage>(); // takes the drags that scroll
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    viewport.AddComponent<engine::RectMask>();

    auto& content = i_Kit.Object("Column", viewport);
    auto& contentRect = ScreenKit::Place(content, {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 100.0f});
    auto& line = i_Kit.Object("Progress Line", content);
    auto& lineRect = ScreenKit::Place(line, {0.5f, 0.0f}, {0.0f, 0.0f}, {22.0f, 0.0f});
    auto& lineImage = line.AddComponent<engine::UIImage>();
    lineImage.SetColor({1.0f, 0.85f, 0.35f, 0.85f});
    lineImage.SetRaycastTarget(false);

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
    column.m_Content = contentRect;
    column.m_Line = lineRect;
    column.m_Scroll = scroll;
    column.m_Viewport = viewRect;
    column.m_LevelsAhead = i_LevelsAhead;
    return column;
}

engine::Ref<QuillfenSDK::Button> MapColumn::GetButton(int i_Level) const
{
    if (i_Level < 0 || static_cast<std::size_t>(i_Level) >= m_Buttons.size()) {
        return {};
    }
    return m_Buttons[static_cast<std::size_t>(i_Level)];
}

void MapColumn::addButton(int i_Level, int i_Current)
{
    const ScreenKit& kit = QuillfenSDK::RequiredReference(m_Kit, *this, "m_Kit");
    const bool current = i_Level == i_Current;
    const bool locked = i_Level > i_Current;
    const float size = current ? 200.0f : 160.0f;
    auto& button = kit.MakeButton(m_Content->GetSceneObject(), "Level " + std::to_string(i_Level + 1),
                                  locked ? "" : std::to_string(i_Level + 1),
                                  current ? ScreenKit::eButton::Gold : (locked ? ScreenKit::eButton::Blue : ScreenKit::eButton::Green),
                                  {0.5f, 0.0f}, placeOf(i_Level), {size, size});
    if (locked) {
        kit.Picture(button.GetSceneObject(), "Lock", kit.lock, {0.5f, 0.5f}, {0.0f, 6.0f}, {100.0f, 100.0f});
        button.SetInteractable(false);
    } else if (current) {
        button.OnClick.BindCall(*this, [this] { m_OnOpen.Invoke(); });
    } else {
        button.OnClick.BindCall(*this, [this, i_Level] { m_OnReplay.Invoke(i_Level); });
    }
    m_Buttons.emplace_back(button);
}

void MapColumn::Refresh()
{
    LevelFlow& levels = QuillfenSDK::RequiredReference(m_Levels, *this, "m_Levels");
    const int current = std::max(0, levels.m_SelectedLevelIndex->GetValue());
    engine::Scene& scene = GetScene();
    for (const auto& button : m_Buttons) {
        if (button) {
            scene.Destroy(button->GetSceneObject());
        }
    }
    m_Buttons.clear();
    const int last = current + m_LevelsAhead;
    for (int level = 0; level <= last; ++level) {
        addButton(level, current);
    }
    // The line runs from the column's foot up to the current level.
    m_Line->sizeDelta = {22.0f, placeOf(current).y};
    const float height = placeOf(last).y + kSpacing;
    m_Content->sizeDelta = {1080.0f, height};
    // Scrolled so the current level rests low in the view; the column can
    // be dragged from its foot to its top.
    const float view = m_Viewport->GetSize().y;
    m_Scroll->m_LowLimit = std::min(0.0f, view - height);
    m_Scroll->m_HighLimit = 0.0f;
    m_Content->anchoredPosition.y = std::clamp(view * kCurrentAt - placeOf(current).y, m_Scroll->m_LowLimit, 0.0f);
    m_Scroll->m_Velocity = 0.0f;

    if (m_Celebrate && current > 0) {
        // The won level becomes a played one with a pop, the next one's lock breaks open.
        for (int level : {current - 1, current}) {
            engine::Transform& pop = m_Buttons[static_cast<std::size_t>(level)]->GetTransform();
            pop.SetLocalScale(engine::Vector3(level == current ? 0.4f : 0.7f));
            engine::tween::ScaleLocal(pop, engine::Vector3(1.0f), 0.45f).SetEase(engine::Ease::OutBack).SetDelay(
                level == current ? 0.35f : 0.1f);
        }
        auto& shards = m_Kit->Picture(m_Buttons[static_cast<std::size_t>(current)]->GetSceneObject(), "Broken Lock", m_Kit->lock,
                                      {0.5f, 0.5f}, {0.0f, 6.0f}, {100.0f, 100.0f});
        engine::tween::ScaleLocal(shards.GetTransform(), engine::Vector3(2.2f), 0.4f).SetEase(engine::Ease::OutQuad);
        engine::tween::FloatTo([&shards] { return shards.GetColor().a; },
                               [&shards](float i_Alpha) { shards.SetColor({1.0f, 1.0f, 1.0f, i_Alpha}); }, 0.0f, 0.4f)
            .SetTarget(shards)
            .OnComplete([&shards] { shards.GetScene().Destroy(shards.GetSceneObject()); });
    }
    m_Celebrate = false;
}

} // namespace BrindleLink::Content
