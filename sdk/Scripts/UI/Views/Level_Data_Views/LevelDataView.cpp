/*
 * Paints a level's button as locked, selected or normal by comparing its index with the shared
 * selected level, and raises m_SelectLevelEvent when a click finds it neither locked nor selected.
 * Init paints once and subscribes to nothing, so a later change of the selected level needs
 * another call to show.
 */
#include "sdk/Scripts/UI/Views/Level_Data_Views/LevelDataView.h"

#include "sdk/Scripts/Other/RequiredReference.h"
#include "sdk/Scripts/Tweens/Mono_Tweens/Scaler.h"

#include <string>

namespace QuillfenSDK {

namespace {

Scaler& scalerOf(engine::SceneObject& i_Object, const LevelDataView& i_Owner, const char* i_Field)
{
    auto* scaler = i_Object.GetComponent<Scaler>();
    if (!scaler) {
        throw engine::MissingReferenceError("'" + OwnerName(i_Owner) + "': " + i_Field + " has no Scaler to pop with");
    }
    return *scaler;
}

// Shows an object with a pop from nothing to its full size.
void popIn(Scaler& io_Scaler)
{
    io_Scaler.GetSceneObject().SetActive(true);
    io_Scaler.ScaleFromZero(1.0f);
}

} // namespace

int LevelDataView::selectedLevel() const
{
    return RequiredReference(m_SelectedLevelIndex, *this, "m_SelectedLevelIndex").GetValue();
}

void LevelDataView::Init(int i_LevelIndex)
{
    // The parts are looked up before any of them changes, so a missing one does not leave the
    // button half painted.
    auto& text = RequiredReference(m_LevelText, *this, "m_LevelText");
    auto& locked = RequiredReference(m_LockedBackground, *this, "m_LockedBackground");
    auto& selected = RequiredReference(m_SelectedBackground, *this, "m_SelectedBackground");
    auto& normal = RequiredReference(m_NormalBackground, *this, "m_NormalBackground");
    m_LevelIndex = i_LevelIndex;
    const int current = selectedLevel();
    // Indices count from 0 and labels from 1, so index 4 reads 5; widening keeps the addition from
    // overflowing at the largest int.
    text.SetText(std::to_string(static_cast<long long>(m_LevelIndex) + 1));
    text.GetSceneObject().SetActive(current >= m_LevelIndex);
    // Exactly one background ends up active: with level 3 selected, index 2 is normal, 3 selected
    // and 4 locked.
    locked.SetActive(current < m_LevelIndex);
    normal.SetActive(current > m_LevelIndex);
    selected.SetActive(current == m_LevelIndex);
}

void LevelDataView::Click()
{
    Button::Click();
    if (IsLocked() || IsSelected()) {
        return;
    }
    RequiredReference(m_SelectLevelEvent, *this, "m_SelectLevelEvent").Raise(m_LevelIndex);
}

// Changes the look only: m_LevelIndex and the selected level stay as they are, and the locked
// background is not touched.
void LevelDataView::ForceNormalBackground()
{
    // Both are checked before anything changes, so a wiring fault leaves the look whole.
    Scaler& background = scalerOf(RequiredReference(m_NormalBackground, *this, "m_NormalBackground"), *this, "m_NormalBackground");
    Scaler& number = scalerOf(RequiredReference(m_LevelText, *this, "m_LevelText").GetSceneObject(), *this, "m_LevelText");
    popIn(background);
    RequiredReference(m_SelectedBackground, *this, "m_SelectedBackground").SetActive(false);
    popIn(number);
}

} // namespace QuillfenSDK
