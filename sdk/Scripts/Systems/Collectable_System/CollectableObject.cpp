#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void CollectableObject::Collect()
{
    if (m_Destroying) {
        return;
    }
    if (CollectableType* type = Type.Get()) {
        // Checked before the colours are written, so an unwired ball changes nothing.
        auto& collected = RequiredReference(m_Vector3CollectedEvent, *this, "m_Vector3CollectedEvent");
        type->SetColorVariables();
        collected.Raise(engine::Ref<TypeBase>(type), GetTransform().GetPosition());
    }
    m_Destroying = m_DestroyOnCollect;
    OnCollect.Invoke();
    if (m_Destroying) {
        GetScene().Destroy(GetSceneObject());
    }
}

} // namespace QuillfenSDK
