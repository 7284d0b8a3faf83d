#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace BrindleLink::Content {

// A backdrop on a screen whose root is fitted to the safe area: stretches
// its rectangle past the root's to the whole window (under a notch too),
// following the window, while the screen's content stays safe.
class FullBleed final : public engine::Component {
protected:
    void OnCreate() override { fit(); }
    void OnLateStep() override { fit(); }

private:
    void fit()
    {
        const engine::Canvas* canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
        engine::RectTransform* rect = GetComponent<engine::RectTransform>();
        const float scale = canvas ? canvas->GetScaleFactor() : 0.0f;
        if (!rect || !(scale > 0.0f)) {
            return;
        }
        const engine::Screen& screen = GetScene().GetScreen();
        const engine::PixelRect safe = screen.GetSafeArea();
        const engine::Vector2 window(static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight()));
        const engine::Vector2 safeSize(safe.width, safe.height);
        const engine::Vector2 safeCentre = engine::Vector2(safe.x, safe.y) + safeSize * 0.5f;
        // Stretched over a parent of the safe area's size and centre: grown by what the safe area leaves out.
        const engine::Vector2 grow = (window - safeSize) / scale;
        const engine::Vector2 shift = (window * 0.5f - safeCentre) / scale;
        if (rect->anchorMin != engine::Vector2(0.0f) || rect->anchorMax != engine::Vector2(1.0f) || rect->sizeDelta != grow ||
            rect->anchoredPosition != shift) {
            rect->anchorMin = engine::Vector2(0.0f);
            rect->anchorMax = engine::Vector2(1.0f);
            rect->sizeDelta = grow;
            rect->anchoredPosition = shift;
        }
    }
};

} // namespace BrindleLink::Content
