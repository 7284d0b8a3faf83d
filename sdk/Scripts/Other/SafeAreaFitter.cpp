/*
 * Converts the screen's safe area from pixels to canvas units and writes it as the rectangle's
 * size and centre. Fitting looks up the canvas and the rectangle when they are unset and records
 * the area and scale it used; later checks compare these with the current values, so an unchanged
 * screen rewrites nothing.
 */
#include "sdk/Scripts/Other/SafeAreaFitter.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace QuillfenSDK {

void SafeAreaFitter::fit()
{
    if (!m_ParentCanvas) {
        // The search starts at the parent, so a canvas on this object itself is not picked.
        const engine::Transform* parent = GetTransform().GetParent();
        m_ParentCanvas = parent ? parent->GetSceneObject().GetComponentInParent<engine::Canvas>() : nullptr;
        if (!m_ParentCanvas) {
            return;
        }
    }
    if (!m_ThisRectTransform) {
        engine::RectTransform* own = GetComponent<engine::RectTransform>();
        m_ThisRectTransform = own ? own : &GetSceneObject().AddComponent<engine::RectTransform>();
    }
    m_SafeArea = GetScene().GetScreen().GetSafeArea();
    const float scale = m_ParentCanvas->GetScaleFactor();
    // Negated so that a NaN scale is turned away too.
    if (!(scale > 0.0f)) {
        return; // a canvas shrunk to nothing has no units to fit in
    }
    m_FittedScale = scale;
    engine::RectTransform& rect = *m_ThisRectTransform;
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    // At scale 2, an area of 1000 by 2000 pixels at (0, 100) gives size (500, 1000) and centre
    // (250, 550).
    rect.sizeDelta = engine::Vector2(m_SafeArea.width, m_SafeArea.height) / scale;
    rect.anchoredPosition =
        engine::Vector2(m_SafeArea.x + m_SafeArea.width * 0.5f, m_SafeArea.y + m_SafeArea.height * 0.5f) / scale;
}

void SafeAreaFitter::fitIfChanged()
{
    if (m_ParentCanvas && (GetScene().GetScreen().GetSafeArea() != m_SafeArea || m_ParentCanvas->GetScaleFactor() != m_FittedScale)) {
        fit();
    }
}

void SafeAreaFitter::OnEnable()
{
    if (m_FollowScreen) {
        fitIfChanged();
    }
}

void SafeAreaFitter::OnLateStep()
{
    if (!m_FollowScreen) {
        engine::Component::OnLateStep(); // fitted for good: off the late-step list
        return;
    }
    fitIfChanged();
}

} // namespace QuillfenSDK
