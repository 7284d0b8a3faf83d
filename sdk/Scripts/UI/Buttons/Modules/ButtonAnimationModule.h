#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/UI/Buttons/Modules/Base/ButtonModuleBase.h"
#include "sdk/Scripts/UI/Buttons/Modules/Settings/ButtonAnimationSettings.h"

namespace QuillfenSDK {

// Squeezes the button while it is held: a press tweens the local scale to
// the resting scale times the settings' factor, a release tweens it back,
// each from wherever the scale is. Disabled, it snaps back to rest.
class ButtonAnimationModule : public ButtonModuleBase {
public:
    engine::Vector3 m_InitialScale{1.0f};
    engine::Ref<ButtonAnimationSettings> m_Settings;

    // The base step, the resting scale from the transform, and the first
    // loaded settings by name when none are set.
    void ResolveDependencies() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void subscribeButtonEvents() override;

private:
    void onButtonPressed() { playPressAnimation(); }
    void onButtonReleased() { playReleaseAnimation(); }
    void playPressAnimation();
    void playReleaseAnimation();
    void stopAnimation();
    void tweenTo(const engine::Vector3& i_Scale);
};

} // namespace QuillfenSDK
