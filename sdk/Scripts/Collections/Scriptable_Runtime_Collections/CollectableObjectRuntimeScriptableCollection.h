#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Systems/Collectable_System/CollectableObject.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

#include <vector>

namespace QuillfenSDK {

// The collectable balls, with the position, radius and type queries of the
// boosts and combos. Every query skips destroyed balls; the collect-all
// operations walk a new list because collecting changes this one.
class CollectableObjectRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<CollectableObject>> {
public:
    using Item = engine::Ref<CollectableObject>;

    // The first ball within 0.5 units of i_Position in the plane (depth ignored).
    bool GetCollectableAtPosition(engine::Vector2 i_Position, Item& o_CollectableObject) const;
    // Every ball within i_Radius of i_Position in the plane, in list order.
    bool GetCollectablesInRadius(engine::Vector2 i_Position, float i_Radius, std::vector<Item>& o_CollectableObjects) const;
    void CollectAllItemsInRadius(engine::Vector2 i_Position, float i_Radius);

    // An unset i_Type selects the balls that have no type.
    std::vector<Item> GetAllCollectablesOfType(const engine::Ref<TypeBase>& i_Type) const;
    int GetCountOfTypes(const engine::Ref<TypeBase>& i_Type) const;
    void CollectAllOfType(const engine::Ref<TypeBase>& i_Type);

    // The type most balls have; ties go to the type whose first ball comes
    // first. Balls without a type are not counted, and a list with no typed
    // ball yields no type.
    engine::Ref<TypeBase> GetTypeOfLargestAmount() const;
};

} // namespace QuillfenSDK
