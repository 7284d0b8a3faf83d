/*
 * Counts the frame, runs the script on the tracker, then commits the touches, so scripted presses
 * show in the same frame.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/runtime/Engine.h"

namespace engine {

bool HeadlessPlatform::BeginFrame(Engine& i_Engine)
{
    ++m_Frame;
    if (m_Script) {
        m_Script(m_Frame, m_Touches);
    }
    i_Engine.GetInput().SetTouches(m_Touches.Commit());
    return true;
}

} // namespace engine
