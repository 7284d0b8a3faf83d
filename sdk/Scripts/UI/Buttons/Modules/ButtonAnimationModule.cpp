/*
 * Tweens the transform's local scale when the button reports a press or a release. Both events end
 * in tweenTo, which stops the running tween before starting the next, so two never pull on the
 * scale together. Targets derive from m_InitialScale, so ResolveDependencies has to run while the
 * transform is at rest.
 */
#include "sdk/Scripts/UI/Buttons/Modules/ButtonAnimationModule.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void ButtonAnimationModule::ResolveDependencies()
{
    ButtonModuleBase::ResolveDependencies();
    m_InitialScale = GetTransform().GetLocalScale();
    if (!m_Settings) {
        m_Settings = firstLoaded<ButtonAnimationSettings>(engine::Engine::Current().GetAssets());
    }
}

void ButtonAnimationModule::subscribeButtonEvents()
{
    auto& button = RequiredReference(Button, *this, "Button");
    m_ButtonEvents += button.OnPressed.Subscribe(this, &ButtonAnimationModule::onButtonPressed);
    m_ButtonEvents += button.OnReleased.Subscribe(this, &ButtonAnimationModule::onButtonReleased);
}

void ButtonAnimationModule::OnDisable()
{
    // Events and tween are stopped before the scale is written, so neither moves it afterwards.
    unsubscribeButtonEvents();
    stopAnimation();
    GetTransform().SetLocalScale(m_InitialScale);
}

void ButtonAnimationModule::OnDestroy()
{
    unsubscribeButtonEvents();
    stopAnimation();
}

void ButtonAnimationModule::stopAnimation()
{
    engine::tween::KillTweensOf(GetTransform(), false);
}

void ButtonAnimationModule::tweenTo(const engine::Vector3& i_Scale)
{
    const auto& settings = RequiredReference(m_Settings, *this, "m_Settings");
    stopAnimation();
    engine::tween::ScaleLocal(GetTransform(), i_Scale, settings.GetAnimationDuration()).SetEase(settings.GetAnimationEasing());
}

void ButtonAnimationModule::playPressAnimation()
{
    // A resting scale of 2 and a factor of 0.9 give 1.8; using the resting scale keeps repeated
    // presses from shrinking it further.
    tweenTo(m_InitialScale * RequiredReference(m_Settings, *this, "m_Settings").GetScaleDownAmount());
}

void ButtonAnimationModule::playReleaseAnimation()
{
    tweenTo(m_InitialScale);
}

} // namespace QuillfenSDK
