#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/LinkableObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/SplineMoverModuleRuntimeScriptableVariable.h"

namespace QuillfenSDK::BrindleLink {

// Once enough combo points are charged, puts a combo ball into the chain
// where the current link began. The charge itself lives in m_ComboPoints
// and is charged and reset by wiring.
class Combo : public engine::Asset {
public:
    int m_RequiredComboPoints = 0;
    engine::Ref<IntRuntimeScriptableVariable> m_ComboPoints;
    engine::Ref<engine::Template> m_Template;
    // Invoked after every activation that passed the threshold, inserted or not.
    engine::CallbackList<> OnActivate;
    engine::Ref<LinkableObjectRuntimeScriptableCollection> m_LinkedObjects;
    engine::Ref<SplineMoverModuleRuntimeScriptableVariable> m_SplineMoverModuleVariable;

    void TryActivate();

protected:
    // Inserts the combo ball at the path position of the link's first typed ball.
    virtual void Activate();
};

} // namespace QuillfenSDK::BrindleLink
