/*
 * Follows the boost list through its added, removed and cleared events and mirrors it in
 * m_Buttons, which also serves as the lookup from boost to button. Nothing is recorded in the
 * spawner itself, so clearing destroys whatever buttons m_Buttons holds, whoever added them.
 */
#include "Project_Specific/Scripts/Spawners/BoostButtonsSpawner.h"

#include "engine/scene/Scene.h"
#include "sdk/Scripts/Other/RequiredReference.h"

namespace QuillfenSDK::BrindleLink {

void BoostButtonsSpawner::OnEnable()
{
    auto& boosts = RequiredReference(m_Boosts, *this, "m_Boosts");
    m_Listening += boosts.OnItemAdded.Subscribe(this, &BoostButtonsSpawner::spawn);
    m_Listening += boosts.OnItemRemoved.Subscribe(this, &BoostButtonsSpawner::despawn);
    m_Listening += boosts.OnCleared.Subscribe(this, &BoostButtonsSpawner::clear);
    // The events only report later changes, so boosts already in the list are spawned here.
    for (const engine::Ref<BoostBase>& boost : boosts.CopyItems(false)) {
        spawn(boost);
    }
}

void BoostButtonsSpawner::OnDisable()
{
    // Listening stops before the buttons go, so no list change can spawn one afterwards.
    m_Listening.Reset();
    clear();
}

void BoostButtonsSpawner::spawn(engine::Ref<BoostBase> i_Boost)
{
    auto& buttons = RequiredReference(m_Buttons, *this, "m_Buttons");
    engine::Ref<BoostButton> existing;
    // Keeps a boost to one button when it is listed twice or its button already exists.
    if (buttons.GetBoostButton(i_Boost, existing)) {
        return;
    }
    BoostButton& button = GetScene().Instantiate(m_Template, &GetSceneObject());
    buttons.Add(button);
    button.Init(i_Boost);
}

void BoostButtonsSpawner::despawn(engine::Ref<BoostBase> i_Boost)
{
    auto& buttons = RequiredReference(m_Buttons, *this, "m_Buttons");
    engine::Ref<BoostButton> button;
    if (!buttons.GetBoostButton(i_Boost, button)) {
        return;
    }
    buttons.Remove(button);
    GetScene().Destroy(button->GetSceneObject());
}

void BoostButtonsSpawner::clear()
{
    auto& buttons = RequiredReference(m_Buttons, *this, "m_Buttons");
    for (const engine::Ref<BoostButton>& button : buttons.CopyItems(false)) {
        // Entries whose button is already gone are skipped here, and the Clear below drops them
        // too.
        if (button.IsSet()) {
            GetScene().Destroy(button->GetSceneObject());
        }
    }
    buttons.Clear();
}

} // namespace QuillfenSDK::BrindleLink
