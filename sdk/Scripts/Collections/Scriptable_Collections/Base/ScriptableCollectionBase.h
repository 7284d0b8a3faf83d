#pragma once

#include "engine/core/Asset.h"
#include "engine/events/CallbackList.h"
#include "engine/runtime/Engine.h"
#include "sdk/Scripts/Interfaces/IClonable.h"
#include "sdk/Scripts/Other/ValueTraits.h"

#include <type_traits>
#include <vector>

namespace QuillfenSDK {

// A shared asset holding an ordered list of items, filled at design time and
// read by code. The callback lists announce the changes that runtime
// collections make.
template <class T>
class ScriptableCollectionBase : public engine::Asset {
public:
    using ItemType = T;

    std::vector<T> Items;
    engine::CallbackList<T> OnFirstItemAdded;
    engine::CallbackList<T> OnItemAdded;
    engine::CallbackList<T> OnItemRemoved;
    engine::CallbackList<int> OnItemCountChanged;
    engine::CallbackList<> OnCleared;

    int GetItemCount() const { return static_cast<int>(Items.size()); }

    // A new list with the items in order; a deep copy clones items that can be cloned.
    std::vector<T> CopyItems(bool i_DeepCopy) const
    {
        if constexpr (std::is_base_of_v<IClonable<T>, T>) {
            if (i_DeepCopy) {
                std::vector<T> copy;
                copy.reserve(Items.size());
                for (const T& item : Items) {
                    copy.push_back(item.Clone());
                }
                return copy;
            }
        }
        return Items;
    }

    bool GetItemByIndex(int i_Index, T& o_Item) const
    {
        if (i_Index >= 0 && i_Index < GetItemCount() && ValueTraits::IsPresent(Items[static_cast<std::size_t>(i_Index)])) {
            o_Item = Items[static_cast<std::size_t>(i_Index)];
            return true;
        }
        o_Item = T{};
        return false;
    }

    bool GetLastItem(T& o_Item) const
    {
        if (Items.empty()) {
            o_Item = T{};
            return false;
        }
        return GetItemByIndex(GetItemCount() - 1, o_Item);
    }

    // An item drawn uniformly with the engine's shared random numbers; the
    // empty value when there are none.
    T GetRandomItem() const
    {
        if (Items.empty()) {
            return T{};
        }
        return Items[static_cast<std::size_t>(engine::Engine::Current().GetRandom().Range(0, GetItemCount()))];
    }
};

} // namespace QuillfenSDK
