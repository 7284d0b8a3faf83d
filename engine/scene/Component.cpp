/*
 * Passes a component's requests on to its object and that object's scene, which does the work on
 * lifecycle, step lists and routines. The scene is reached through the object pointer, so a
 * component must be attached before these calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_SceneObject->GetTransform();
}

Scene& Component::GetScene() const
{
    return m_SceneObject->GetScene();
}

bool Component::IsDestroying() const
{
    return m_DestroyQueued || m_SceneObject->IsDestroying();
}

void Component::SetEnabled(bool i_Enabled)
{
    if (m_Enabled == i_Enabled) {
        return;
    }
    m_Enabled = i_Enabled;
    // Before creation just the flag is stored; there is no live state to update yet.
    if (m_Created) {
        GetScene().updateLive(*this);
    }
}

void Component::OnStep()
{
    m_NoStep = true;
    GetScene().unlist(GetScene().m_Stepping, *this);
}

void Component::OnLateStep()
{
    m_NoLateStep = true;
    GetScene().unlist(GetScene().m_LateStepping, *this);
}

void Component::StartRoutine(Routine i_Routine)
{
    GetScene().startRoutine(*this, std::move(i_Routine));
}

void Component::StopAllRoutines()
{
    GetScene().stopRoutines(*this);
}

} // namespace engine
