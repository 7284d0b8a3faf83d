/*
 * Fades a screen in and out, with m_Showing and the two tweens as the state Show and Hide share.
 * Each stops the running tweens before it starts its own. m_OnShow and m_OnHide fire at once,
 * while m_OnShown and m_OnHidden wait for the fade to complete.
 */
#include "content/Screens/ScreenPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UITweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace BrindleLink::Content {

void ScreenPanel::Show()
{
    engine::CanvasGroup& group = QuillfenSDK::RequiredReference(m_Group, *this, "m_Group");
    m_Fade.Kill();
    m_Slide.Kill();
    // A repeated Show keeps the current alpha and card position, but still invokes m_OnShow and
    // starts the tweens again.
    if (!m_Showing) {
        group.alpha = 0.0f;
        if (m_Card) {
            m_Card->anchoredPosition = m_CardRest + m_SlideFrom;
        }
    }
    m_Showing = true;
    group.interactable = group.blocksRaycasts = true;
    GetSceneObject().SetActive(true);
    m_OnShow.Invoke();
    m_Fade = engine::tween::FadeAlpha(group, 1.0f, m_FadeSeconds).SetUpdate(true).SetEase(engine::Ease::OutQuad).OnComplete([this] {
        m_OnShown.Invoke();
    });
    if (m_Card) {
        m_Slide = engine::tween::MoveAnchoredPosition(*m_Card, m_CardRest, m_FadeSeconds).SetUpdate(true).SetEase(engine::Ease::OutBack);
    }
}

void ScreenPanel::Hide()
{
    if (!m_Showing) {
        return;
    }
    engine::CanvasGroup& group = QuillfenSDK::RequiredReference(m_Group, *this, "m_Group");
    // Cleared before m_OnHide runs, so its listeners see IsShown() as false.
    m_Showing = false;
    m_Fade.Kill();
    m_Slide.Kill(true);
    // A screen on its way out takes no more touches.
    group.interactable = group.blocksRaycasts = false;
    m_OnHide.Invoke();
    m_Fade = engine::tween::FadeAlpha(group, 0.0f, m_FadeSeconds).SetUpdate(true).SetEase(engine::Ease::InQuad).OnComplete([this] {
        GetSceneObject().SetActive(false);
        m_OnHidden.Invoke();
    });
}

} // namespace BrindleLink::Content
