/*
 * Replaces the running level in two steps: Restart asks for its destruction, and OnStep builds the
 * next one once m_Level has become null.
 */
#include "content/LevelRunner.h"

#include "engine/scene/Scene.h"

namespace BrindleLink::Content {

void LevelRunner::Restart()
{
    // A repeated call adds no second restart or destroy.
    if (m_RestartPending) {
        return;
    }
    m_RestartPending = true;
    if (m_Level) {
        GetScene().Destroy(*m_Level);
    }
}

void LevelRunner::OnStep()
{
    if (m_RestartPending && !m_Level) {
        m_RestartPending = false;
        ++m_Restarts;
        build();
    }
}

void LevelRunner::build()
{
    if (m_LevelTemplate) {
        m_Level = &GetScene().Instantiate(*m_LevelTemplate, &GetSceneObject());
    }
}

} // namespace BrindleLink::Content
