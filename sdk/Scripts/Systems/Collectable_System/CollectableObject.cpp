#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void CollectableObject::Collect()
{
    if (GetSceneObject().IsDestroying()) {
        return;
    }
    if (CollectableType* type = Type.Get()) {
        // Checked before the colours are written, so an unwired ball changes nothing.
        auto& collected = RequiredReference(m_Vector3CollectedEvent, *this, "m_Vector3CollectedEvent");
        type->SetColorVariables();
        collected.Raise(engine::Ref<TypeBase>(type), GetTransform().GetPosition());
    }
    if (m_DestroyOnCollect) {
        // Requested before the announcement, so a collect reached from it finds the ball on its way out.
        GetScene().Destroy(GetSceneObject());
    }
    OnCollect.Invoke();
}

} // namespace QuillfenSDK
