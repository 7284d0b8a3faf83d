#pragma once

#include "engine/scene/Component.h"
#include "sdk/Scripts/Variables/Variables/Base/VariableBase.h"

namespace QuillfenSDK {

// A component wrapping a value record, so that wiring can read and change a
// variable that lives in the scene. Observers get the value once on creation.
template <class T>
class MonoVariableBase : public engine::Component {
public:
    virtual VariableBase<T>& GetVariable() = 0;
    virtual void Add(T i_Value) = 0;
    virtual void Remove(T i_Value) = 0;

    virtual T GetValue() { return GetVariable().GetValue(); }
    virtual void Set(T i_Value) { GetVariable().SetValue(i_Value); }

protected:
    void OnCreate() override { GetVariable().TriggerOnValueChanged(); }
};

} // namespace QuillfenSDK
