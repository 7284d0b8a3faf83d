#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SafeAreaInsets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenSDK {

// Fits its rectangle to the screen's safe area once, when created, so a
// screen's content keeps clear of a notch or a cut-out. It belongs directly
// under a canvas that covers the screen; a later change of the safe area (a
// turned device) is not followed, unless m_FollowScreen is set: then it fits
// again whenever the safe area or the canvas's scale has changed (a window
// resized or made fullscreen): when enabled and late in each frame.
class SafeAreaFitter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_ThisRectTransform;
    engine::Ref<engine::Canvas> m_ParentCanvas;
    engine::PixelRect m_SafeArea;
    bool m_FollowScreen = false;

protected:
    void OnCreate() override { fit(); }
    void OnEnable() override;
    void OnLateStep() override;

private:
    void fit();
    void fitIfChanged();

    float m_FittedScale = 0.0f;
};

} // namespace QuillfenSDK
