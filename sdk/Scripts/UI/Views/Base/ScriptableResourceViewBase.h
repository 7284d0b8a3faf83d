#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIImage.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Scriptable_Resource/Base/ScriptableResourceBase.h"

namespace QuillfenSDK {

// Mirrors a resource's remaining amount while enabled, repainting on each
// enabling, and shows the resource's icon in m_Icon (when one is set).
template <class T>
class ScriptableResourceViewBase : public engine::Component {
public:
    engine::Ref<ScriptableResourceBase<T>> m_Resource;
    engine::Ref<engine::UIImage> m_Icon;

protected:
    virtual void OnValueChanged(T i_Value) = 0;

    void OnEnable() override
    {
        auto& resource = RequiredReference(m_Resource, *this, "m_Resource");
        VariableBase<T>& amount = resource.GetRemainingResources();
        m_Listening = amount.OnValueChanged.Subscribe(this, &ScriptableResourceViewBase::OnValueChanged);
        OnValueChanged(amount.GetValue());
        if (engine::UIImage* icon = m_Icon.Get()) {
            icon->SetSprite(resource.Icon);
        }
    }
    void OnDisable() override { m_Listening.Reset(); }

private:
    engine::Subscription m_Listening;
};

} // namespace QuillfenSDK
