/*
 * Destroys the first child and then notifies listeners, doing neither when there is no live first
 * child.
 */
#include "Project_Specific/Scripts/Other/ChildKiller.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace QuillfenSDK::BrindleLink {

void ChildKiller::KillFirstChild()
{
    const engine::Transform& transform = GetTransform();
    if (transform.GetChildCount() == 0 || !transform.GetChild(0).IsAlive()) {
        return;
    }
    GetScene().Destroy(transform.GetChild(0).GetSceneObject());
    // With the destroy deferred, listeners can still find the child in place.
    m_OnKill.Invoke();
}

} // namespace QuillfenSDK::BrindleLink
