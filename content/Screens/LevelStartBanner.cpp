/*
 * Animates the card and the goals shown as a level starts. Dress adds the component to a panel,
 * builds the empty goal row and binds Play and Leave to the panel's show and hide. Play throws out
 * the row's old goals, makes new ones from the shared goal list and runs the card and the goals on
 * one timeline; Leave replaces that timeline with a shrink. Play, Leave and OnDisable first end
 * whatever the timeline was doing, so two animations don't pull at the same scale.
 */
#include "content/Screens/LevelStartBanner.h"

#include "content/Screens/ScreenKit.h"
#include "content/Screens/ScreenPanel.h"
#include "content/SharedAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout/ContentSizeFitter.h"
#include "engine/ui/Layout/HorizontalLayoutGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>
#include <string>

namespace BrindleLink::Content {

using QuillfenSDK::RequiredReference;

namespace {
constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kBottom{0.5f, 0.0f};
// The goal bar's outline round its numbers.
constexpr engine::Color kOutline{0.08f, 0.04f, 0.18f, 0.9f};
} // namespace

// Needs m_Goals, m_Kit and m_Shared set, as Dress does. Play calls it on every show, so the
// amounts are those in the shared list at that moment.
void LevelStartBanner::makeGoals()
{
    engine::SceneObject& row = RequiredReference(m_Goals, *this, "m_Goals").GetSceneObject();
    const ScreenKit& kit = RequiredReference(m_Kit, *this, "m_Kit");
    engine::Scene& scene = GetScene();
    // The last level's goals go at once (out of the layout and off the screen), destroyed at the frame's end.
    for (std::size_t i = row.GetTransform().GetChildCount(); i > 0; --i) {
        // Counting down from the last child keeps the remaining indexes right even if a child
        // leaves the row.
        engine::SceneObject& old = row.GetTransform().GetChild(i - 1).GetSceneObject();
        // The old goals can still be children of the row when Play asks for the slots; being
        // inactive is what makes GetGoalSlots pass over them.
        old.SetActive(false);
        scene.Destroy(old);
    }
    // The bar's height inside its top and bottom padding: 200 with a padding of 20 leaves 160.
    const float height = m_Look.height - 2.0f * m_Look.padding;
    for (const auto& goal : RequiredReference(m_Shared, *this, "m_Shared").goals.Items) {
        if (!goal) {
            continue;
        }
        auto& slot = kit.Object("Goal", row);
        ScreenKit::Place(slot, {0.5f, 0.5f}, {0.0f, 0.0f}, {m_Look.slotWidth, height});
        kit.Picture(slot, "Icon", goal->GetType()->GetIcon(), kTop, {0.0f, 0.0f}, {m_Look.iconSize, m_Look.iconSize});
        const float numberHeight = static_cast<float>(m_Look.fontSize) * 1.2f;
        auto& amount = kit.Label(slot, "Amount", std::to_string(goal->GetRequiredAmount().GetValue()), m_Look.fontSize, kBottom,
                                 {0.0f, -6.0f}, {m_Look.slotWidth, numberHeight});
        amount.SetColor(m_Look.textColor);
        amount.SetEffect(engine::TextLabel::eEffect::Outline, kOutline, {4.0f, 4.0f});
    }
}

std::vector<engine::Ref<engine::Transform>> LevelStartBanner::GetGoalSlots() const
{
    std::vector<engine::Ref<engine::Transform>> slots;
    if (m_Goals) {
        const engine::Transform& row = m_Goals->GetTransform();
        for (std::size_t i = 0; i < row.GetChildCount(); ++i) {
            if (row.GetChild(i).GetSceneObject().IsActiveSelf()) {
                slots.emplace_back(&row.GetChild(i));
            }
        }
    }
    return slots;
}

void LevelStartBanner::Play()
{
    // Ends an earlier pop or leave before makeGoals puts away the goals it was scaling.
    m_Timeline.Kill(true);
    makeGoals();
    engine::Transform& card = RequiredReference(m_Card, *this, "m_Card").GetTransform();
    // A field set to zero or below still gives a short pop of 0.05 seconds.
    const float pop = std::max(0.05f, m_PopSeconds);
    card.SetLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
    m_Timeline = engine::tween::NewSequence();
    m_Timeline.Insert(0.0, engine::tween::ScaleLocal(card, engine::Vector3(1.0f), pop).SetEase(engine::Ease::OutBack));
    const auto slots = GetGoalSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Transform& slot = *slots[i];
        slot.SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
        // The first goal starts when the card is halfway, the others m_GoalDelay apart: with 0.35
        // and 0.12 that is 0.175, 0.295 and 0.415 seconds.
        const double at = pop * 0.5 + static_cast<double>(i) * m_GoalDelay;
        m_Timeline.Insert(at, engine::tween::ScaleLocal(slot, engine::Vector3(1.0f), pop).SetEase(engine::Ease::OutBack));
        // The callback holds this, so the timeline must not run on without the component;
        // OnDisable kills it.
        m_Timeline.InsertCallback(at, [this] { OnGoal.Invoke(); });
    }
    m_Timeline.SetUpdate(true);
}

void LevelStartBanner::Leave()
{
    // A pop-in still under way jumps to its end, so the shrink starts from full size. The card is
    // left at 0.7; the next Play sets its scale again.
    m_Timeline.Kill(true);
    engine::Transform& card = RequiredReference(m_Card, *this, "m_Card").GetTransform();
    m_Timeline = engine::tween::NewSequence();
    m_Timeline.Insert(0.0, engine::tween::ScaleLocal(card, engine::Vector3(0.7f, 0.7f, 1.0f), std::max(0.05f, m_LeaveSeconds))
                               .SetEase(engine::Ease::InBack));
    m_Timeline.SetUpdate(true);
}

void LevelStartBanner::OnDisable()
{
    m_Timeline.Kill(true);
}

LevelStartBanner& LevelStartBanner::Dress(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card,
                                          const GameData::GoalBar& i_Look, engine::Ref<engine::Sprite> i_Panel, SharedAssets& io_Shared)
{
    auto& banner = io_Panel.GetSceneObject().AddComponent<LevelStartBanner>();
    banner.m_Card = io_Card.GetComponent<engine::RectTransform>();
    banner.m_Look = i_Look;
    banner.m_Shared = io_Shared;
    banner.m_Kit = &i_Kit;
    // Shrink and fade take the same time, so the card is still moving for as long as it can be
    // seen.
    banner.m_LeaveSeconds = io_Panel.m_FadeSeconds;
    // The row is the goal bar's panel, as wide as its goals need.
    auto& row = i_Kit.Object("Goals", io_Card);
    // Starts as a square; the fitter below then sets the width from the goals, while the height
    // stays the bar's.
    banner.m_Goals = ScreenKit::Place(row, kBottom, {0.0f, 70.0f}, {i_Look.height, i_Look.height});
    auto& panel = row.AddComponent<engine::UIImage>();
    panel.SetSprite(i_Panel);
    panel.SetType(engine::UIImage::eType::Sliced);
    panel.SetRaycastTarget(false);
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = i_Look.spacing;
    layout.padding = {i_Look.padding, i_Look.padding, i_Look.padding, i_Look.padding};
    layout.childAlignment = engine::LayoutGroup::eAlignment::MiddleCenter;
    row.AddComponent<engine::ContentSizeFitter>().horizontalFit = engine::ContentSizeFitter::eFit::PreferredSize;
    // Bound after the references are set, since Play and makeGoals require them.
    io_Panel.m_OnShow.Bind(banner, &LevelStartBanner::Play);
    io_Panel.m_OnHide.Bind(banner, &LevelStartBanner::Leave);
    return banner;
}

} // namespace BrindleLink::Content
