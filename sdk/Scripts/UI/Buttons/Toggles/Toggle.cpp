#include "sdk/Scripts/UI/Buttons/Toggles/Toggle.h"

namespace QuillfenSDK {

void Toggle::OnCreate()
{
    Button::OnCreate();
    // Every listener of the record sees its value from the start.
    IsOn.TriggerOnValueChanged();
}

void Toggle::OnEnable()
{
    m_Listening = IsOn.OnValueChanged.Subscribe(this, &Toggle::onValueChanged);
    onValueChanged(IsOn.GetValue());
}

void Toggle::onValueChanged(bool i_Value)
{
    if (i_Value) {
        OnToggleOn.Invoke();
    } else {
        OnToggleOff.Invoke();
    }
}

void Toggle::Click()
{
    Button::Click();
    IsOn.SetValue(!IsOn.GetValue());
}

} // namespace QuillfenSDK
