#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace QuillfenSDK {

// The object behind a reference that design-time wiring must have set; an
// unset one fails with an error naming the owner and the field, so a wiring
// fault is found at once instead of as an anonymous null access.
// Components are named after their scene object.
inline const std::string& OwnerName(const engine::Object& i_Owner)
{
    const auto* component = dynamic_cast<const engine::Component*>(&i_Owner);
    return component ? component->GetSceneObject().GetName() : i_Owner.GetName();
}

template <class T>
T& RequiredReference(const engine::Ref<T>& i_Reference, const engine::Object& i_Owner, const char* i_Field)
{
    if (T* object = i_Reference.Get()) {
        return *object;
    }
    throw engine::MissingReferenceError("'" + OwnerName(i_Owner) + "': " + i_Field + " is not set");
}

} // namespace QuillfenSDK
