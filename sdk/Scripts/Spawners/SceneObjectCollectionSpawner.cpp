/*
 * Draws a template from a weighted chooser, instantiates it and passes the new object to
 * m_OnSpawn. In Interval mode a routine started on enable repeats this until disable; Manual mode
 * leaves Spawn to the caller.
 */
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK {

void SceneObjectCollectionSpawner::Spawn()
{
    const engine::Ref<engine::Template> chosen = getRandomTemplate();
    if (!chosen) {
        return;
    }
    engine::SceneObject& spawned = GetScene().Instantiate(*chosen, &GetSceneObject());
    m_OnSpawn.Invoke(engine::Ref<engine::SceneObject>(spawned));
}

void SceneObjectCollectionSpawner::OnEnable()
{
    if (m_UpdateType == UpdateType::Interval) {
        // Clears earlier routines, so that two loops cannot spawn side by side.
        StopAllRoutines();
        StartRoutine(spawnLoop());
    }
}

void SceneObjectCollectionSpawner::OnDisable()
{
    StopAllRoutines();
}

engine::Routine SceneObjectCollectionSpawner::spawnLoop()
{
    while (true) {
        // Spawns before waiting, so the first object does not sit out an interval.
        Spawn();
        co_await engine::WaitForSecondsRealtime{m_SpawnInterval};
    }
}

engine::Ref<engine::Template> SceneObjectCollectionSpawner::getRandomTemplate()
{
    // Once built, the chooser is kept even across disabling, so a later change of the selected
    // level has no effect on the draws.
    if (!m_RandomizationMethod) {
        const auto& templates = RequiredReference(m_Templates, *this, "m_Templates");
        const int level = RequiredReference(m_SelectedLevel, *this, "m_SelectedLevel").GetValue();
        engine::Ref<SceneObjectFloatPairScriptableCollection> weighted;
        if (!templates.GetItemByIndex(level, weighted)) {
            templates.GetLastItem(weighted);
        }
        if (weighted) {
            // The chooser turns the weights it is given into probabilities,
            // so it gets clones and the authored list keeps its weights.
            m_RandomizationMethod.emplace(weighted->CopyItems(true));
        }
    }
    // Without a weighted list the chooser stays empty, and the next spawn tries the lookup again.
    return m_RandomizationMethod ? m_RandomizationMethod->GetRandom() : engine::Ref<engine::Template>();
}

} // namespace QuillfenSDK
