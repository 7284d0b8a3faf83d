#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"

namespace QuillfenSDK {

// Forwards a collection's changes to its own callback lists while enabled,
// and the current count once on each enabling. First-item announcements are
// not forwarded.
template <class T>
class ScriptableCollectionListenerBase : public engine::Component {
public:
    engine::Ref<ScriptableCollectionBase<T>> m_Collection;
    engine::CallbackList<T> OnItemAdded;
    engine::CallbackList<T> OnItemRemoved;
    engine::CallbackList<int> OnItemCountChanged;
    engine::CallbackList<> OnCleared;

protected:
    void OnEnable() override
    {
        m_Collection->OnItemAdded.AddListener(this, &ScriptableCollectionListenerBase::onItemAdded);
        m_Collection->OnItemRemoved.AddListener(this, &ScriptableCollectionListenerBase::onItemRemoved);
        m_Collection->OnItemCountChanged.AddListener(this, &ScriptableCollectionListenerBase::onItemsCountChanged);
        m_Collection->OnCleared.AddListener(this, &ScriptableCollectionListenerBase::onCleared);
        onItemsCountChanged(m_Collection->GetItemCount());
    }
    void OnDisable() override
    {
        if (!m_Collection) {
            return;
        }
        m_Collection->OnItemAdded.RemoveListener(this, &ScriptableCollectionListenerBase::onItemAdded);
        m_Collection->OnItemRemoved.RemoveListener(this, &ScriptableCollectionListenerBase::onItemRemoved);
        m_Collection->OnItemCountChanged.RemoveListener(this, &ScriptableCollectionListenerBase::onItemsCountChanged);
        m_Collection->OnCleared.RemoveListener(this, &ScriptableCollectionListenerBase::onCleared);
    }

private:
    void onItemAdded(T i_Item) { OnItemAdded.Invoke(i_Item); }
    void onItemRemoved(T i_Item) { OnItemRemoved.Invoke(i_Item); }
    void onItemsCountChanged(int i_Count) { OnItemCountChanged.Invoke(i_Count); }
    void onCleared() { OnCleared.Invoke(); }
};

} // namespace QuillfenSDK
