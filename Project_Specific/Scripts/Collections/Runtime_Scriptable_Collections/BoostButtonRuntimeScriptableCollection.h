#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/Base/RuntimeScriptableCollectionBase.h"

namespace QuillfenSDK::BrindleLink {

// The live boost buttons, found by their boost.
class BoostButtonRuntimeScriptableCollection : public RuntimeScriptableCollectionBase<engine::Ref<BoostButton>> {
public:
    // The first button showing that boost; false when none does.
    bool GetBoostButton(const engine::Ref<BoostBase>& i_Boost, engine::Ref<BoostButton>& o_Button) const;
    // Where that button is in the game world (its centre, as the main camera
    // shows it); false and the origin when there is none.
    bool GetBoostButtonPosition(const engine::Ref<BoostBase>& i_Boost, engine::Vector3& o_Position) const;
};

} // namespace QuillfenSDK::BrindleLink
