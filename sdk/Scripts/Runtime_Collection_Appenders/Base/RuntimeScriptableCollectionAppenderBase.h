#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

#include <cstdint>
#include <type_traits>

namespace QuillfenSDK {

// Puts its own scene object's T (a component, the transform or the object
// itself) into a runtime collection and takes it out again at the chosen
// moments. Leaving does not depend on AutoAppend, so an item added by wiring
// still leaves on time.
template <class T>
class RuntimeScriptableCollectionAppenderBase : public engine::Component {
public:
    enum class eAddMethod : std::int32_t { WhenEnabled = 0, WhenStarted = 1, WhenCreated = 2 };
    enum class eRemoveMethod : std::int32_t { WhenDisabled = 0, WhenDestroyed = 1 };

    engine::Ref<RuntimeScriptableCollectionBase<T>> Collection;
    bool AutoAppend = true;
    bool m_Insert = false;
    int m_InsertAt = 0;
    eRemoveMethod m_RemoveMethod = eRemoveMethod::WhenDisabled;
    eAddMethod m_AddMethod = eAddMethod::WhenEnabled;

    virtual void Append()
    {
        if (m_Insert) {
            Collection->Add(m_InsertAt, getItem());
        } else {
            Collection->Add(getItem());
        }
    }
    virtual void Remove() { Collection->Remove(getItem()); }

protected:
    void OnCreate() override { appendWhen(eAddMethod::WhenCreated); }
    void OnEnable() override { appendWhen(eAddMethod::WhenEnabled); }
    void OnStart() override { appendWhen(eAddMethod::WhenStarted); }
    void OnDisable() override { removeWhen(eRemoveMethod::WhenDisabled); }
    void OnDestroy() override { removeWhen(eRemoveMethod::WhenDestroyed); }

    T getItem() const
    {
        using Object = typename ValueTraits::IsRef<T>::Object;
        if constexpr (std::is_same_v<Object, engine::SceneObject>) {
            return T(GetSceneObject());
        } else if constexpr (std::is_same_v<Object, engine::Transform>) {
            return T(GetTransform());
        } else {
            // Also while the object is being destroyed, when GetComponent no
            // longer finds it: the removal on disable or destroy needs the item.
            for (const auto& component : GetSceneObject().GetAllComponents()) {
                if (auto* item = dynamic_cast<Object*>(component.get())) {
                    return T(item);
                }
            }
            return T();
        }
    }

private:
    void appendWhen(eAddMethod i_Moment)
    {
        if (m_AddMethod == i_Moment && AutoAppend) {
            Append();
        }
    }
    void removeWhen(eRemoveMethod i_Moment)
    {
        if (m_RemoveMethod == i_Moment) {
            Remove();
        }
    }
};

} // namespace QuillfenSDK
