/*
 * Asks the track held by a variable where this component's object lies on its path, then
 * instantiates the template at this object's position and rotation as a child of the track, and
 * inserts the copy at that same path position.
 */
#include "Project_Specific/Scripts/Other/InsertTemplateInSpline.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

namespace QuillfenSDK::BrindleLink {

void InsertTemplateInSpline::SpawnAndInsert()
{
    auto& variable = RequiredReference(m_SplineMoverModuleVariable, *this, "m_SplineMoverModuleVariable");
    SplineMoverModule& track = RequiredReference(variable.GetValue(), *this, "m_SplineMoverModuleVariable.Value");

    double pathPosition = 0.0;
    // An object the track has no position for ends the call here, before the template is needed or
    // any copy made.
    if (!track.GetObjectPathPosition(engine::Ref<engine::SceneObject>(GetSceneObject()), pathPosition)) {
        return;
    }
    const engine::Template& inserted = RequiredReference(m_Template, *this, "m_Template");
    const engine::Transform& own = GetTransform();
    engine::SceneObject& object = GetScene().Instantiate(inserted, own.GetPosition(), own.GetRotation(), &track.GetSceneObject());
    track.InsertObject(engine::Ref<engine::SceneObject>(object), pathPosition);
}

} // namespace QuillfenSDK::BrindleLink
