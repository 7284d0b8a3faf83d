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
// turned device) is not followed.
class SafeAreaFitter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_ThisRectTransform;
    engine::Ref<engine::Canvas> m_ParentCanvas;
    engine::PixelRect m_SafeArea;

protected:
    void OnCreate() override { fit(); }

private:
    void fit();
};

} // namespace QuillfenSDK
