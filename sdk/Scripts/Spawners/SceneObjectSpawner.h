#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TransformRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Instantiates one template at its spawn point or at a given place, under a
// fixed parent or the one a shared variable names.
class SceneObjectSpawner : public engine::Component {
public:
    engine::Ref<engine::Template> m_Template;
    engine::Ref<engine::Transform> m_SpawnPoint;
    bool m_UseVariable = false;
    // May be unset: no parent.
    engine::Ref<engine::Transform> m_Parent;
    engine::Ref<TransformRuntimeScriptableVariable> m_ParentVariable;

    void Spawn();
    void Spawn(engine::Vector3 i_Position);
    void Spawn(engine::Vector3 i_Position, engine::Quaternion i_Rotation, engine::Ref<engine::Transform> i_Parent);

private:
    engine::Ref<engine::Transform> parent() const;
};

} // namespace QuillfenSDK
