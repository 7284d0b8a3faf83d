#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <cstdint>

namespace engine {

// No window: a fixed frame step and touches from a script. The script is
// called before each frame with the frame's number (from 1) and a touch
// tracker to press, move and lift fingers on.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(float i_FrameSeconds = 1.0f / 60.0f) : m_FrameSeconds(i_FrameSeconds) {}

    void SetTouchScript(TouchScript i_Script) { m_Script = std::move(i_Script); }
    TouchTracker& GetTouches() { return m_Touches; }
    std::uint64_t GetFrame() const { return m_Frame; }

    bool BeginFrame(Engine& i_Engine) override;
    float GetFrameSeconds() override { return m_FrameSeconds; }
    void EndFrame(Engine&) override {}

private:
    float m_FrameSeconds;
    TouchScript m_Script;
    TouchTracker m_Touches;
    std::uint64_t m_Frame = 0;
};

} // namespace engine
