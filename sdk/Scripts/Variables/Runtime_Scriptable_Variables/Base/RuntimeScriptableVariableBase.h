#pragma once

#include "engine/core/Errors.h"
#include "sdk/Scripts/Variables/Scriptable_Variables/Base/ScriptableVariableBase.h"

namespace QuillfenSDK {

// An asset variable that code sets, adds to and releases while the game runs.
// Adding and removing make sense only for some value types; the others fail
// with engine::NotImplementedError and leave the value untouched.
template <class T>
class RuntimeScriptableVariableBase : public ScriptableVariableBase<T> {
public:
    // The value becomes the type's empty value (false, 0, zero vector or
    // colour, empty text, no reference), announced like any assignment.
    void ReleaseValue() { this->SetValue(T{}); }

    virtual void AddValue(T i_Value)
    {
        (void)i_Value;
        throw engine::NotImplementedError(this->GetName() + ": AddValue is not supported by this variable type");
    }
    virtual void RemoveValue(T i_Value)
    {
        (void)i_Value;
        throw engine::NotImplementedError(this->GetName() + ": RemoveValue is not supported by this variable type");
    }
};

} // namespace QuillfenSDK
