#pragma once

#include "Project_Specific/Scripts/Boosts/Base/BoostBase.h"
#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/BoostButtonRuntimeScriptableCollection.h"
#include "Project_Specific/Scripts/Collections/Scriptable_Collections/BoostScriptableCollection.h"
#include "Project_Specific/Scripts/UI/Buttons/BoostButton.h"
#include "engine/core/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace QuillfenSDK::BrindleLink {

// One boost button per boost of the boost list, as children in list order,
// while enabled: enabling builds them (never twice for a boost), disabling
// destroys them (each button's disabling cancels its boost's selection).
class BoostButtonsSpawner : public engine::Component {
public:
    engine::Ref<BoostScriptableCollection> m_Boosts;
    engine::ComponentTemplate<BoostButton> m_Template;
    engine::Ref<BoostButtonRuntimeScriptableCollection> m_Buttons;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void spawn(engine::Ref<BoostBase> i_Boost);
    void despawn(engine::Ref<BoostBase> i_Boost);
    void clear();

    engine::Subscriptions m_Listening; // to m_Boosts while enabled
};

} // namespace QuillfenSDK::BrindleLink
