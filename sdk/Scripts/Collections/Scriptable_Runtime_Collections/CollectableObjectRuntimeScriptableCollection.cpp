/*
 * Answers position, radius and type queries by scanning the shared Items list from front to back,
 * and collects by running a query first and then walking its result. Distances use x and y only
 * and are compared squared, which saves the root. Types are compared as references, not by their
 * contents. The most frequent type is found by tallying the list afresh on each call, so no count
 * has to be kept in step with it.
 */
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/CollectableObjectRuntimeScriptableCollection.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

namespace QuillfenSDK {

namespace {

constexpr float kAtPositionDistance = 0.5f;

float planarSqrDistance(const CollectableObject& i_Object, engine::Vector2 i_Position)
{
    const engine::Vector3 position = i_Object.GetTransform().GetPosition();
    const engine::Vector2 d = engine::Vector2(position.x, position.y) - i_Position;
    return glm::dot(d, d);
}

bool isOfType(const CollectableObject& i_Object, const engine::Ref<TypeBase>& i_Type)
{
    // The ball's type is converted to a base reference so that both sides compare as the same
    // kind.
    return engine::Ref<TypeBase>(i_Object.Type) == i_Type;
}

void collectEach(const std::vector<engine::Ref<CollectableObject>>& i_Objects)
{
    for (const auto& object : i_Objects) {
        // Tested at each step, because collecting one ball may destroy another that comes later in
        // the list.
        if (object) {
            object->Collect();
        }
    }
}

} // namespace

bool CollectableObjectRuntimeScriptableCollection::GetCollectableAtPosition(engine::Vector2 i_Position, Item& o_CollectableObject) const
{
    for (const Item& item : Items) {
        // The limit is inclusive: a ball 0.5 to the side gives 0.25, which equals the squared
        // limit and counts.
        if (item && planarSqrDistance(*item, i_Position) <= kAtPositionDistance * kAtPositionDistance) {
            o_CollectableObject = item;
            return true;
        }
    }
    // Overwritten on failure too, so a caller that reuses its variable does not keep an earlier
    // ball.
    o_CollectableObject = Item();
    return false;
}

bool CollectableObjectRuntimeScriptableCollection::GetCollectablesInRadius(engine::Vector2 i_Position, float i_Radius,
                                                                          std::vector<Item>& o_CollectableObjects) const
{
    // Cleared first, so a reused vector holds this query's balls alone.
    o_CollectableObjects.clear();
    for (const Item& item : Items) {
        // Squaring drops the sign, so a radius of -2 selects the same balls as 2.
        if (item && planarSqrDistance(*item, i_Position) <= i_Radius * i_Radius) {
            o_CollectableObjects.push_back(item);
        }
    }
    return !o_CollectableObjects.empty();
}

void CollectableObjectRuntimeScriptableCollection::CollectAllItemsInRadius(engine::Vector2 i_Position, float i_Radius)
{
    std::vector<Item> inRadius;
    // The result flag is not needed: an empty vector leaves collectEach nothing to do.
    GetCollectablesInRadius(i_Position, i_Radius, inRadius);
    collectEach(inRadius);
}

std::vector<CollectableObjectRuntimeScriptableCollection::Item>
CollectableObjectRuntimeScriptableCollection::GetAllCollectablesOfType(const engine::Ref<TypeBase>& i_Type) const
{
    std::vector<Item> ofType;
    for (const Item& item : Items) {
        if (item && isOfType(*item, i_Type)) {
            ofType.push_back(item);
        }
    }
    return ofType;
}

int CollectableObjectRuntimeScriptableCollection::GetCountOfTypes(const engine::Ref<TypeBase>& i_Type) const
{
    return static_cast<int>(std::ranges::count_if(Items, [&](const Item& item) { return item && isOfType(*item, i_Type); }));
}

void CollectableObjectRuntimeScriptableCollection::CollectAllOfType(const engine::Ref<TypeBase>& i_Type)
{
    collectEach(GetAllCollectablesOfType(i_Type));
}

engine::Ref<TypeBase> CollectableObjectRuntimeScriptableCollection::GetTypeOfLargestAmount() const
{
    // Counts in order of first appearance; there are only a handful of types.
    std::vector<std::pair<engine::Ref<TypeBase>, int>> counts;
    for (const Item& item : Items) {
        if (!item || !item->Type) {
            continue;
        }
        const engine::Ref<TypeBase> type(item->Type);
        // Searches the tally by its type half. Balls of types A, B, B leave (A, 1), (B, 2), so B
        // is returned.
        const auto found = std::ranges::find(counts, type, &std::pair<engine::Ref<TypeBase>, int>::first);
        if (found == counts.end()) {
            counts.emplace_back(type, 1);
        } else {
            ++found->second;
        }
    }
    // max_element keeps the first of equal counts: the earliest type wins a tie.
    const auto largest = std::ranges::max_element(counts, {}, &std::pair<engine::Ref<TypeBase>, int>::second);
    // Without a typed ball the tally is empty and the iterator is its end, which must not be
    // dereferenced.
    return largest == counts.end() ? engine::Ref<TypeBase>() : largest->first;
}

} // namespace QuillfenSDK
