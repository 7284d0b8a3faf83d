#pragma once

#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatScriptableCollectionScriptableCollection.h"
#include "sdk/Scripts/Other/AliasRandomizationMethod.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

#include <cstdint>
#include <optional>

namespace QuillfenSDK {

// Spawns templates drawn by weight from the weighted list of the selected
// level (the last list for levels beyond the lists), as children of its own
// object: in a loop at a real-time interval, or only when told to.
class SceneObjectCollectionSpawner : public engine::Component {
public:
    enum class UpdateType : std::int32_t {
        Interval = 0,
        Manual = 1,
    };

    engine::Ref<SceneObjectFloatScriptableCollectionScriptableCollection> m_Templates;
    UpdateType m_UpdateType = UpdateType::Interval;
    // Seconds of unscaled time between spawns.
    float m_SpawnInterval = 0.0f;
    engine::CallbackList<engine::Ref<engine::SceneObject>> m_OnSpawn;
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevel;

    // Spawns one drawn template; nothing when there is nothing to draw.
    void Spawn();

    // The weighted chooser, once the first spawn has built it.
    const AliasRandomizationMethod<engine::Ref<engine::Template>>* GetRandomizationMethod() const
    {
        return m_RandomizationMethod ? &*m_RandomizationMethod : nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine spawnLoop();
    engine::Ref<engine::Template> getRandomTemplate();

    std::optional<AliasRandomizationMethod<engine::Ref<engine::Template>>> m_RandomizationMethod;
};

} // namespace QuillfenSDK
