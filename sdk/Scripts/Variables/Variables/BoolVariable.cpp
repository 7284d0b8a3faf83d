#include "sdk/Scripts/Variables/Variables/BoolVariable.h"

#include "engine/runtime/Engine.h"

namespace QuillfenSDK {

bool BoolVariable::Load() const
{
    // Only exactly 1 reads as true; any other stored integer is false.
    return engine::Engine::Current().GetStore().GetInt(SaveKey, m_Value ? 1 : 0) == 1;
}

void BoolVariable::Save(bool i_Value)
{
    engine::Engine::Current().GetStore().SetInt(SaveKey, i_Value ? 1 : 0);
}

} // namespace QuillfenSDK
