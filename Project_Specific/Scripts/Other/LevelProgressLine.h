#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LevelDataViewRuntimeScriptbleCollection.h"

namespace QuillfenSDK::BrindleLink {

// The level map's progress line: a rectangle whose height reaches from its
// parent's origin past the current level's button (the first of m_Views)
// up to the button i steps up the column; its width stays. An animated
// update that is interrupted by a disable jumps to its end and completes.
class LevelProgressLine : public engine::Component {
public:
    engine::Ref<LevelDataViewRuntimeScriptbleCollection> m_Views;
    engine::Ref<engine::RectTransform> m_Rect;
    float m_TweenDuration = 0.0f;
    engine::Ease m_TweenEase = engine::Ease::Unset;
    engine::CallbackList<> m_OnTweenComlete;

    // Indices past the column wrap around it; a negative one is refused
    // (std::out_of_range), since no button stands below the current level.
    void UpdateLine(int i_ViewIndex);
    void UpdateLine() { UpdateLine(0); }
    void UpdateLineByTween(int i_ViewIndex);

    // The height that reaches button i_ViewIndex (0 with at most one button).
    float GetHeight(int i_ViewIndex) const;

protected:
    void OnDisable() override;

private:
    engine::Sequence m_Tween;
};

} // namespace QuillfenSDK::BrindleLink
