#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace BrindleLink::Content {

// One screen or panel of the game: shown with a fade (and its card sliding
// in from m_SlideFrom), hidden with a fade out, then deactivated, so no
// screen ever appears or vanishes in one frame. Both run on real time, so a
// paused game still fades its pause panel. While hidden or fading out the
// screen takes no touches.
class ScreenPanel final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> m_Group;
    engine::Vector2 m_SlideFrom{0.0f, -160.0f}; // the card's offset when the fade starts
    float m_FadeSeconds = 0.25f;
    engine::CallbackList<> m_OnShown;  // once faded in
    engine::CallbackList<> m_OnShow;   // as it starts to show
    engine::CallbackList<> m_OnHide;   // as it starts to hide
    engine::CallbackList<> m_OnHidden; // once faded out (the screen is then inactive)

    // The card that slides in (optional), at its resting place.
    void SetCard(engine::RectTransform& io_Card)
    {
        m_Card = io_Card;
        m_CardRest = io_Card.anchoredPosition;
    }
    void Show();
    void Hide();
    // Shown or on its way in.
    bool IsShown() const { return m_Showing; }
    // Shown, faded in and taking touches.
    bool IsReady() const { return m_Showing && !m_Fade.IsActive(); }

private:
    engine::Ref<engine::RectTransform> m_Card;
    engine::Tween m_Fade;
    engine::Tween m_Slide;
    engine::Vector2 m_CardRest{0.0f};
    bool m_Showing = false;
};

} // namespace BrindleLink::Content
