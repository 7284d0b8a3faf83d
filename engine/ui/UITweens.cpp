/*
 * Builds tweens that read and write a rectangle's anchored position or size delta through a pair
 * of lambdas, or take a group's alpha field directly, each handed the object it changes as its
 * last argument.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween MoveAnchoredPosition(RectTransform& i_Rect, const Vector2& i_Target, float i_Duration)
{
    // Both lambdas hold this pointer, so the rectangle must stay at its address while the tween
    // can still call them.
    RectTransform* rect = &i_Rect;
    return Vector2To([rect] { return rect->anchoredPosition; },
                     [rect](const Vector2& i_Value) { rect->anchoredPosition = i_Value; }, i_Target, i_Duration, rect);
}

Tween ResizeDelta(RectTransform& i_Rect, const Vector2& i_Target, float i_Duration)
{
    RectTransform* rect = &i_Rect;
    return Vector2To([rect] { return rect->sizeDelta; }, [rect](const Vector2& i_Value) { rect->sizeDelta = i_Value; },
                     i_Target, i_Duration, rect);
}

Tween FadeAlpha(CanvasGroup& i_Group, float i_Target, float i_Duration)
{
    return FloatTo(i_Group.alpha, i_Target, i_Duration, &i_Group);
}

} // namespace engine::tween
