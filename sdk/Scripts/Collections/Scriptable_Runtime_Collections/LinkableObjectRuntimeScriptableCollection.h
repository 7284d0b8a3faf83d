#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"
#include "sdk/Scripts/Extensions/PositionQueries.h"
#include "sdk/Scripts/Systems/Link_System/LinkableObject.h"

#include <algorithm>

namespace QuillfenSDK {

// Linkable balls (all of them, or those of the current link) with the
// nearest-ball, first-item and centre queries. Destroyed balls are skipped.
class LinkableObjectRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<LinkableObject>> {
public:
    using Item = engine::Ref<LinkableObject>;

    // The nearest ball by squared 3D distance, earlier entries winning ties; none for an empty list.
    Item GetClosestObject(engine::Vector3 i_Origin) const { return PositionQueries::FindClosest(Items, i_Origin); }

    bool GetFirstItem(Item& o_Item) const
    {
        return firstWhere([](const Item&) { return true; }, o_Item);
    }

    bool GetFirstItemWithNotNullType(Item& o_Item) const
    {
        return firstWhere([](const Item& i) { return i->GetType().IsSet(); }, o_Item);
    }

    bool GetItemsCenter(engine::Vector3& o_Center) const { return PositionQueries::GetMeanPosition(Items, o_Center); }

private:
    template <class Predicate>
    bool firstWhere(Predicate i_Predicate, Item& o_Item) const
    {
        const auto found = std::ranges::find_if(Items, [&](const Item& i) { return i && i_Predicate(i); });
        o_Item = found == Items.end() ? Item() : *found;
        return o_Item.IsSet();
    }
};

} // namespace QuillfenSDK
