/*
 * Maps level indices that may run past the list onto its items, by modulo or by seeded draws. The
 * lookups only read Items, and the range lookup creates its generator anew on each call, so equal
 * arguments on an unchanged list give equal results. Both lookups that take an index reject a
 * negative one before looking at the list.
 */
#include "sdk/Scripts/Collections/Scriptable_Collections/LevelDataScriptableCollection.h"

#include "sdk/Scripts/Other/SeededRandom.h"

#include <stdexcept>
#include <string>

namespace QuillfenSDK {

namespace {

void requireNotNegative(const engine::Object& i_List, int i_Index)
{
    if (i_Index < 0) {
        throw std::out_of_range(i_List.GetName() + ": level index " + std::to_string(i_Index) + " is negative");
    }
}

} // namespace

std::vector<engine::Ref<LevelDataBase>> LevelDataScriptableCollection::GetLevelDatasRange(
    int i_StartIndex, int i_EndIndex, bool i_ShuffleAfterExceedingLevels, int i_ShuffleSeed) const
{
    requireNotNegative(*this, i_StartIndex);
    const int count = GetItemCount();
    std::vector<engine::Ref<LevelDataBase>> range;
    if (count == 0 || i_EndIndex < i_StartIndex) {
        return range;
    }
    // The draws before the start happen with or without shuffling, so that
    // level i always gets the (i + 1)-th draw once it starts a range.
    SeededRandom random(i_ShuffleSeed);
    for (int i = 0; i < i_StartIndex; ++i) {
        random.Next(0, count);
    }
    // The 1 is added after the cast, so a range from 0 to INT_MAX does not overflow int.
    range.reserve(static_cast<std::size_t>(i_EndIndex - i_StartIndex) + 1);
    for (int i = i_StartIndex;; ++i) {
        int item = i % count;
        if (i >= count && i_ShuffleAfterExceedingLevels) {
            item = random.Next(0, count);
        }
        range.push_back(Items[static_cast<std::size_t>(item)]);
        // Leaving here, before the increment, keeps i from overflowing when i_EndIndex is INT_MAX.
        if (i == i_EndIndex) {
            break;
        }
    }
    return range;
}

int LevelDataScriptableCollection::GetIndexOf(const engine::Ref<LevelDataBase>& i_LevelData) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (Items[static_cast<std::size_t>(i)] == i_LevelData) {
            return i;
        }
    }
    return -1;
}

engine::Ref<LevelDataBase> LevelDataScriptableCollection::GetLevelDataByIndex(int i_Index) const
{
    requireNotNegative(*this, i_Index);
    if (Items.empty()) {
        return {};
    }
    // With 5 items, index 7 gives item 2. The empty list has returned already, so the divisor is
    // not zero.
    return Items[static_cast<std::size_t>(i_Index % GetItemCount())];
}

} // namespace QuillfenSDK
