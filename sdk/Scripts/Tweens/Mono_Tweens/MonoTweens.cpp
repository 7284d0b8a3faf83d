// The small members of the component tweens, one operation or two each.
#include "sdk/Scripts/Tweens/Mono_Tweens/PositionShaker.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/ScalePuncher.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/SpriteColorTween.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/TweenFloatRuntimeScriptableVariable.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void PositionShaker::Shake(float i_Strength)
{
    // The old shake is stopped first so that two never move the object together. The single
    // strength then applies to all three axes.
    m_Tween.Kill();
    m_Tween = engine::tween::ShakePosition(GetTransform(), m_Duration, engine::Vector3(i_Strength), m_Vibrato, m_Randomness, true);
}

void ScalePuncher::OnCreate()
{
    m_DefaultScale = GetTransform().GetLocalScale();
}

void ScalePuncher::Punch()
{
    m_Tween.Kill();
    // The killed punch may have left the scale anywhere, say at 1.3 for a default of 1, and the
    // next would swing around 1.3 without this reset. The reset is immediate, even when m_Delay
    // holds the punch back.
    GetTransform().SetLocalScale(m_DefaultScale);
    m_Tween = engine::tween::PunchScale(GetTransform(), m_Punch, m_Duration, static_cast<float>(m_Vibrato), m_Elasticity)
                  .SetDelay(m_Delay);
}

void Scaler::Scale(float i_Scale)
{
    m_Tween.Kill();
    m_Tween = engine::tween::ScaleLocal(GetTransform(), engine::Vector3(i_Scale), m_Duration)
                  .SetDelay(m_Delay)
                  .SetEase(m_Ease)
                  .OnComplete([this] { OnComplete.Invoke(); });
}

void Scaler::ScaleFromZero(float i_Scale)
{
    // The object stays at zero size through m_Delay, since only the tween itself waits.
    GetTransform().SetLocalScale(engine::Vector3(0.0f));
    Scale(i_Scale);
}

void Scaler::OnEnable()
{
    // The two flags are independent: with only this one set, the object stays at m_StartScale.
    if (m_ForceStartScale) {
        GetTransform().SetLocalScale(m_StartScale);
    }
    if (m_AutoScale) {
        Scale(m_Scale);
    }
}

void SpriteColorTween::colourTo(const engine::Color& i_Color, bool i_Animate)
{
    engine::SpriteRenderer& renderer = RequiredReference(m_Renderer, *this, "m_Renderer");
    // No handle is kept, so tweens are found by their target, the renderer passed to ColorTo
    // below. An instant change needs this too, or a running tween would overwrite its colour.
    engine::tween::KillTweensOf(renderer);
    if (!i_Animate) {
        renderer.SetColor(i_Color);
        return;
    }
    engine::SpriteRenderer* target = &renderer;
    engine::tween::ColorTo([target] { return target->GetColor(); }, [target](const engine::Color& i_Value) { target->SetColor(i_Value); },
                           i_Color, m_Duration, target)
        .SetEase(m_InEase);
}

void SpriteColorTween::OnDisable()
{
    if (engine::SpriteRenderer* renderer = m_Renderer.Get()) {
        // The colour is read as it stands, so a tween from white to black stopped halfway leaves
        // grey as the new default. A missing renderer is simply skipped here.
        m_DefaultColor = renderer->GetColor();
        engine::tween::KillTweensOf(*renderer);
    }
}

void TweenFloatRuntimeScriptableVariable::Tween(float i_Target)
{
    // The reference is checked before Cancel, so a wiring fault does not cost the running tween.
    FloatRuntimeScriptableVariable& variable = RequiredReference(m_Variable, *this, "m_Variable");
    Cancel();
    FloatRuntimeScriptableVariable* target = &variable;
    m_Tween = engine::tween::FloatTo([target] { return target->GetValue(); }, [target](float i_Value) { target->SetValue(i_Value); },
                                     i_Target, m_Duration, this);
}

} // namespace QuillfenSDK
