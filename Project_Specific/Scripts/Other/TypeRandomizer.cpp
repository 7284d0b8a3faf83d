/*
 * Takes the list of unachieved goal types once, then for each repetition draws one entry, applies
 * its colours and announces it. A missing goal list, a count of zero or less, or an empty list
 * announces nothing.
 */
#include "Project_Specific/Scripts/Other/TypeRandomizer.h"

#include "Project_Specific/Scripts/Collections/Runtime_Scriptable_Collections/LevelGoalRuntimeScriptableCollection.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace QuillfenSDK::BrindleLink {

void TypeRandomizer::Randomize(int i_Repetitions)
{
    if (!m_LevelGoals || i_Repetitions <= 0) {
        return;
    }
    const auto types = m_LevelGoals->GetUnachievedGoalTypes();
    if (types.empty()) {
        return;
    }
    engine::Random& random = engine::Engine::Current().GetRandom();
    for (int i = 0; i < i_Repetitions; ++i) {
        const engine::Ref<CollectableType>& type = types[static_cast<std::size_t>(random.Range(0, static_cast<int>(types.size())))];
        if (type) {
            type->SetColorVariables();
        }
        // A null entry skips the colours but is still announced, so listeners have to cope with a
        // null type.
        m_OnRandomize.Invoke(engine::Ref<TypeBase>(type.Get()), GetTransform().GetPosition());
    }
}

} // namespace QuillfenSDK::BrindleLink
