#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/TypeRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Keeps a type variable at the type of a list of linked balls (its first
// ball that has one) while enabled, and releases it when no ball of the
// list has a type: the shared "selected type" follows the link being drawn,
// so the goal slot of that type lights up while the player links it. The
// variable is written only when the type changes; disabling releases it.
class LinkablesTypeSetter : public engine::Component {
public:
    engine::Ref<LinkableObjectRuntimeScriptableCollection> m_Collection;
    engine::Ref<TypeRuntimeScriptableVariable> m_TypeVariable;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void refresh();
    void onChanged(engine::Ref<LinkableObject>) { refresh(); }

    engine::Subscriptions m_Listening; // to m_Collection while enabled
};

} // namespace QuillfenSDK
