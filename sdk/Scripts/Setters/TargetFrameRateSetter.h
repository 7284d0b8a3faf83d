#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"

namespace QuillfenSDK {

// Sets the frame rate the window's frame loop holds itself to, when created
// (0 or less: no target).
class TargetFrameRateSetter : public engine::Component {
public:
    int m_TargetFrameRate = 60;

protected:
    void OnCreate() override { engine::Engine::Current().SetTargetFrameRate(m_TargetFrameRate); }
};

} // namespace QuillfenSDK
