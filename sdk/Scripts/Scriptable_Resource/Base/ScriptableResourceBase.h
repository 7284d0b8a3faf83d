#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "sdk/Scripts/Variables/Variables/Base/VariableBase.h"

namespace QuillfenSDK {

// An amount the player earns and spends. The amount is a value record, so it
// has that record's persistence, limits, milestones and change callbacks.
template <class T>
class ScriptableResourceBase : public engine::Asset {
public:
    engine::Ref<engine::Sprite> Icon;

    // The record holding the amount itself (not a copy).
    virtual VariableBase<T>& GetRemainingResources() = 0;
    virtual void Add(T i_Amount) = 0;
};

} // namespace QuillfenSDK
