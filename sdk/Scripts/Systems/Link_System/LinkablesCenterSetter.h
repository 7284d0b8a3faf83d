#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/Vector2RuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Writes the centre of a list of linkable balls into a 2D variable; an empty
// list writes nothing.
class LinkablesCenterSetter : public engine::Component {
public:
    engine::Ref<LinkableObjectRuntimeScriptableCollection> m_Collection;
    engine::Ref<Vector2RuntimeScriptableVariable> m_CenterVariable;

    void Set()
    {
        engine::Vector3 center{0.0f};
        if (RequiredReference(m_Collection, *this, "m_Collection").GetItemsCenter(center)) {
            RequiredReference(m_CenterVariable, *this, "m_CenterVariable").SetValue({center.x, center.y});
        }
    }
};

} // namespace QuillfenSDK
