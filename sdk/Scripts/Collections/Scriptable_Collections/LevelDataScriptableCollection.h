#pragma once

#include "engine/core/Ref.h"
#include "sdk/Scripts/Collections/Scriptable_Collections/Base/ScriptableCollectionBase.h"
#include "sdk/Scripts/Level_Data/Base/LevelDataBase.h"

#include <vector>

namespace QuillfenSDK {

// The levels in play order. Level numbers grow without end, so the lookups
// map them onto this finite list: the first ItemCount levels use it in
// order; later ones wrap around or, shuffled, draw from a generator seeded
// once for the whole game, so a level's data never depends on how many
// levels a caller asks for.
class LevelDataScriptableCollection : public ScriptableCollectionBase<engine::Ref<LevelDataBase>> {
public:
    // The data of level indices i_StartIndex..i_EndIndex, both included;
    // empty when the end comes before the start or the list is empty.
    // Throws std::out_of_range for a negative start.
    std::vector<engine::Ref<LevelDataBase>> GetLevelDatasRange(int i_StartIndex, int i_EndIndex,
                                                              bool i_ShuffleAfterExceedingLevels,
                                                              int i_ShuffleSeed) const;

    // The index of the first occurrence of the asset, or -1.
    int GetIndexOf(const engine::Ref<LevelDataBase>& i_LevelData) const;

    // The item at i_Index wrapped around the list; unset for an empty list.
    // Throws std::out_of_range for a negative index.
    engine::Ref<LevelDataBase> GetLevelDataByIndex(int i_Index) const;
};

} // namespace QuillfenSDK
