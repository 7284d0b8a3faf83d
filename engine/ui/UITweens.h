#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;

// Tweens of the user interface's properties, made like those of
// engine/tween/Tweens.h (they belong to the rectangle or group they move).
namespace tween {

Tween MoveAnchoredPosition(RectTransform& i_Rect, const Vector2& i_Target, float i_Duration);
Tween ResizeDelta(RectTransform& i_Rect, const Vector2& i_Target, float i_Duration);
Tween FadeAlpha(CanvasGroup& i_Group, float i_Target, float i_Duration);

} // namespace tween
} // namespace engine
