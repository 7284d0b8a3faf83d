/*
 * Relays four collection events through private handlers, each of which invokes the public list of
 * the same purpose. Enabling subscribes the handlers and disabling drops them, so changes made
 * while disabled are not replayed; only the count is brought up to date on the next enabling.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"

namespace QuillfenSDK {

// Forwards a collection's changes to its own callback lists while enabled,
// and the current count once on each enabling. First-item announcements are
// not forwarded.
template <class T>
class ScriptableCollectionListenerBase : public engine::Component {
public:
    // Must be set before the component is enabled, since OnEnable dereferences it at once.
    engine::Ref<ScriptableCollectionBase<T>> m_Collection;
    engine::CallbackList<T> OnItemAdded;
    engine::CallbackList<T> OnItemRemoved;
    engine::CallbackList<int> OnItemCountChanged;
    engine::CallbackList<> OnCleared;

protected:
    void OnEnable() override
    {
        m_Listening += m_Collection->OnItemAdded.Subscribe(this, &ScriptableCollectionListenerBase::onItemAdded);
        m_Listening += m_Collection->OnItemRemoved.Subscribe(this, &ScriptableCollectionListenerBase::onItemRemoved);
        m_Listening += m_Collection->OnItemCountChanged.Subscribe(this, &ScriptableCollectionListenerBase::onItemsCountChanged);
        m_Listening += m_Collection->OnCleared.Subscribe(this, &ScriptableCollectionListenerBase::onCleared);
        // Called directly, not by an event, so receivers learn the count of a collection filled
        // earlier; its existing items are not announced through OnItemAdded.
        onItemsCountChanged(m_Collection->GetItemCount());
    }
    void OnDisable() override { m_Listening.Reset(); }

private:
    void onItemAdded(T i_Item) { OnItemAdded.Invoke(i_Item); }
    void onItemRemoved(T i_Item) { OnItemRemoved.Invoke(i_Item); }
    void onItemsCountChanged(int i_Count) { OnItemCountChanged.Invoke(i_Count); }
    void onCleared() { OnCleared.Invoke(); }

    // Holds all four subscriptions, so one Reset ends them together and re-enabling does not
    // double them.
    engine::Subscriptions m_Listening;
};

} // namespace QuillfenSDK
