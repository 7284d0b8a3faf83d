#pragma once

#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace QuillfenSDK {

// A collection that components fill while the game runs. An item is held at
// most once: adding a held item or removing an absent one does nothing.
// Every change is announced synchronously before the operation returns.
template <class T>
class RuntimeScriptableCollectionBase : public ScriptableCollectionBase<T> {
public:
    void Add(T i_Item)
    {
        if (contains(i_Item)) {
            return;
        }
        if (this->Items.empty()) {
            this->OnFirstItemAdded.Invoke(i_Item);
        }
        this->Items.push_back(i_Item);
        announceAdded(i_Item);
    }

    // Inserts at i_Index (0 first, the count last); never announces a first item.
    void Add(int i_Index, T i_Item)
    {
        if (contains(i_Item)) {
            return;
        }
        if (i_Index < 0 || i_Index > this->GetItemCount()) {
            throw std::out_of_range(this->GetName() + ": insert position " + std::to_string(i_Index) +
                                    " outside 0.." + std::to_string(this->GetItemCount()));
        }
        this->Items.insert(this->Items.begin() + i_Index, i_Item);
        announceAdded(i_Item);
    }

    void Remove(T i_Item)
    {
        const auto found = std::ranges::find(this->Items, i_Item);
        if (found == this->Items.end()) {
            return;
        }
        this->Items.erase(found);
        this->OnItemRemoved.Invoke(i_Item);
        this->OnItemCountChanged.Invoke(this->GetItemCount());
        if (this->Items.empty()) {
            this->OnCleared.Invoke();
        }
    }

    // Empties the list without announcing each item; OnCleared comes before the count.
    void Clear()
    {
        this->Items.clear();
        this->OnCleared.Invoke();
        this->OnItemCountChanged.Invoke(0);
    }

    // The text forms of the items, joined without a separator.
    virtual std::string ToString() const
    {
        std::string text;
        for (const T& item : this->Items) {
            text += ValueTraits::ToText(item);
        }
        return text;
    }

private:
    bool contains(const T& i_Item) const { return std::ranges::find(this->Items, i_Item) != this->Items.end(); }

    void announceAdded(const T& i_Item)
    {
        this->OnItemAdded.Invoke(i_Item);
        this->OnItemCountChanged.Invoke(this->GetItemCount());
    }
};

} // namespace QuillfenSDK
