#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "sdk/Scripts/Types/Base/TypeBase.h"

namespace QuillfenSDK::BrindleLink {

class LevelGoalRuntimeScriptableCollection;

// Picks a ball type that the current level still needs (a type with more
// unmet goals proportionally more often), lets colour-driven visuals take
// its colours and hands it out with this component's world position.
class TypeRandomizer : public engine::Component {
public:
    engine::Ref<LevelGoalRuntimeScriptableCollection> m_LevelGoals;
    engine::CallbackList<engine::Ref<TypeBase>, engine::Vector3> m_OnRandomize;

    void Randomize() { Randomize(1); }
    void Randomize(int i_Repetitions);
};

} // namespace QuillfenSDK::BrindleLink
