/*
 * Works out how tall the line must be from the button list and writes it to the rectangle's
 * sizeDelta, either at once or through a tween. Both ways get their height from GetHeight and keep
 * the current width. A single sequence is held, so a new animated update replaces the one before.
 */
#include "Project_Specific/Scripts/Other/LevelProgressLine.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace QuillfenSDK::BrindleLink {

namespace {

engine::Vector2 pivotOnScreen(const engine::RectTransform& i_Rect, const engine::RectTransform::Placement& i_Placement)
{
    // The pivot is a fraction of the rectangle: min (100, 200), size (80, 40) and pivot (0.5, 0.5)
    // give (140, 220).
    return i_Placement.rect.min + i_Placement.rect.Size() * i_Rect.pivot;
}

// Where a button's pivot is from its parent's pivot, in the parent's canvas units.
engine::Vector2 localPosition(const LevelDataView& i_View)
{
    const auto* rect = i_View.GetComponent<engine::RectTransform>();
    const engine::Transform* parent = i_View.GetTransform().GetParent();
    const auto* parentRect = parent ? parent->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) {
        throw engine::MissingReferenceError("'" + i_View.GetSceneObject().GetName() +
                                            "': a level button and its parent need a RectTransform");
    }
    const engine::RectTransform::Placement outer = parentRect->GetPlacement();
    const engine::Vector2 offset = pivotOnScreen(*rect, rect->GetPlacement()) - pivotOnScreen(*parentRect, outer);
    // Dividing by the parent's child scale removes the scaling from the offset: 300 at scale 2
    // becomes 150.
    return offset / outer.childScale;
}

} // namespace

float LevelProgressLine::GetHeight(int i_ViewIndex) const
{
    const std::vector<engine::Ref<LevelDataView>> views = RequiredReference(m_Views, *this, "m_Views").CopyItems(false);
    if (views.size() <= 1) {
        return 0.0f;
    }
    if (i_ViewIndex < 0) {
        throw std::out_of_range("'" + OwnerName(*this) + "': progress line to button " + std::to_string(i_ViewIndex) +
                                "; the column starts at button 0");
    }
    const auto& first = RequiredReference(views.front(), *this, "m_Views[0]");
    // With five buttons, index 7 wraps to button 2. The negative check must come first, because
    // the cast would turn -1 into a huge number.
    const std::size_t target = static_cast<std::size_t>(i_ViewIndex) % views.size();
    const auto& to = RequiredReference(views[target], *this, "m_Views[i]");
    const engine::Vector2 a = localPosition(first);
    const engine::Vector2 b = localPosition(to);
    // The first button's height plus the straight distance to the target: (0, 100) and (30, 140)
    // give 100 + 50 = 150. Index 0 gives just the first button's height.
    return a.y + std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

void LevelProgressLine::UpdateLine(int i_ViewIndex)
{
    auto& rect = RequiredReference(m_Rect, *this, "m_Rect");
    rect.sizeDelta = {rect.sizeDelta.x, GetHeight(i_ViewIndex)};
}

void LevelProgressLine::UpdateLineByTween(int i_ViewIndex)
{
    auto& rect = RequiredReference(m_Rect, *this, "m_Rect");
    // Computed before the old tween is killed, so an index that is refused leaves a running
    // animation alone.
    const float height = GetHeight(i_ViewIndex);
    m_Tween.Kill();
    m_Tween = engine::tween::NewSequence();
    m_Tween.Insert(0.0, engine::tween::ResizeDelta(rect, {rect.sizeDelta.x, height}, m_TweenDuration))
        .SetEase(m_TweenEase)
        .OnComplete([this] { m_OnTweenComlete.Invoke(); });
}

void LevelProgressLine::OnDisable()
{
    if (m_Tween.IsActive()) {
        // Completing has to precede the kill, which would otherwise leave the line at a height
        // between the two.
        m_Tween.Complete();
    }
    m_Tween.Kill();
}

} // namespace QuillfenSDK::BrindleLink
