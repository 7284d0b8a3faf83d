#pragma once

#include "engine/events/CallbackList.h"
#include "engine/events/Subscription.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "sdk/Scripts/Variables/Variables/BoolVariable.h"

namespace QuillfenSDK {

// A button that flips a boolean record (persisted in the store when its
// AutoSave is on): each click invokes OnClick, then negates IsOn, whose
// change drives OnToggleOn or OnToggleOff. Each enabling reports the value.
class Toggle : public Button {
public:
    BoolVariable IsOn;
    engine::CallbackList<> OnToggleOn;
    engine::CallbackList<> OnToggleOff;

    void Click() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_Listening.Reset(); }

private:
    void onValueChanged(bool i_Value);

    engine::Subscription m_Listening;
};

} // namespace QuillfenSDK
