/*
 * Turns enough combo points into a combo ball in the chain. TryActivate checks the threshold and
 * calls the virtual Activate, which takes the first typed ball of the link, asks the spline mover
 * for its path position and inserts a new ball there.
 */
#include "Project_Specific/Scripts/Combos/Combo.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

namespace QuillfenSDK::BrindleLink {

void Combo::TryActivate()
{
    // Reaching the threshold is enough: with 5 required, 4 points return here and 5 activate.
    if (RequiredReference(m_ComboPoints, *this, "m_ComboPoints").GetValue() < m_RequiredComboPoints) {
        return;
    }
    Activate();
    OnActivate.Invoke();
}

void Combo::Activate()
{
    LinkableObjectRuntimeScriptableCollection::Item first;
    if (!RequiredReference(m_LinkedObjects, *this, "m_LinkedObjects").GetFirstItemWithNotNullType(first)) {
        return;
    }
    auto& moverVariable = RequiredReference(m_SplineMoverModuleVariable, *this, "m_SplineMoverModuleVariable");
    SplineMoverModule& mover = RequiredReference(moverVariable.GetValue(), *this, "m_SplineMoverModuleVariable.Value");
    const engine::Ref<engine::SceneObject> ball(first->GetSceneObject());
    double pathPosition = 0.0;
    if (!mover.GetObjectPathPosition(ball, pathPosition)) {
        // A ball the mover has no position for ends the activation before anything is
        // instantiated.
        return;
    }
    const engine::Transform& place = ball->GetTransform();
    engine::SceneObject& comboBall = engine::Engine::Current().GetScene().Instantiate(
        RequiredReference(m_Template, *this, "m_Template"), place.GetPosition(), place.GetRotation(), &mover.GetSceneObject());
    mover.InsertObject(engine::Ref<engine::SceneObject>(comboBall), pathPosition);
}

} // namespace QuillfenSDK::BrindleLink
