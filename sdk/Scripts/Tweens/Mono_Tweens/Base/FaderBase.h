#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

// Fades the alpha of a graphic T (anything with a colour). One fade runs at a time: a new fade (or a
// disable) stops the running one where it stands, without its completion.
// With Auto, every enabling fades in (after a jump to StartAlpha when
// ForceStartAlpha is set) and every animated fade waits Delay seconds;
// OnFadeStart is invoked at the call, before any delay.
template <class T>
class FaderBase : public engine::Component {
public:
    float FadeInValue = 0.0f;
    float FadeOutValue = 0.0f;
    float Duration = 0.0f;
    engine::Ease InEase = engine::Ease::Linear;
    engine::Ease OutEase = engine::Ease::Linear;
    engine::Ref<T> Renderer;
    bool Auto = false;
    float Delay = 0.0f;
    bool ForceStartAlpha = false;
    float StartAlpha = 0.0f;
    engine::CallbackList<> OnFadeStart;
    engine::CallbackList<> OnFadeIn;
    engine::CallbackList<> OnFadeOut;
    engine::Tween Tween;

    virtual void FadeIn(bool i_Animate) { fade(FadeInValue, InEase, OnFadeIn, i_Animate); }
    virtual void FadeOut(bool i_Animate) { fade(FadeOutValue, OutEase, OnFadeOut, i_Animate); }
    // Sets the graphic colour's alpha at once, keeping red, green and blue;
    // invokes nothing.
    virtual void SetFade(float i_FadeValue)
    {
        T& graphic = RequiredReference(Renderer, *this, "Renderer");
        engine::Color color = graphic.GetColor();
        color.a = i_FadeValue;
        graphic.SetColor(color);
    }

protected:
    float getFade() const { return RequiredReference(Renderer, *this, "Renderer").GetColor().a; }

    void OnEnable() override
    {
        if (Auto) {
            if (ForceStartAlpha) {
                SetFade(StartAlpha);
            }
            FadeIn(true);
        }
    }
    void OnDisable() override { Tween.Kill(); }

private:
    void fade(float i_Target, engine::Ease i_Ease, engine::CallbackList<>& io_Done, bool i_Animate)
    {
        Tween.Kill();
        OnFadeStart.Invoke();
        if (!i_Animate) {
            SetFade(i_Target);
            io_Done.Invoke();
            return;
        }
        engine::CallbackList<>* done = &io_Done;
        Tween = engine::tween::FloatTo([this] { return getFade(); }, [this](float i_Alpha) { SetFade(i_Alpha); }, i_Target,
                                       Duration, this)
                    .SetEase(i_Ease)
                    .OnComplete([done] { done->Invoke(); });
        if (Auto) {
            Tween.SetDelay(Delay);
        }
    }
};

} // namespace QuillfenSDK
