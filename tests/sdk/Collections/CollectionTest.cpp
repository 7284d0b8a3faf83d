/*
 * Pins down how the collections change, which events they raise and in what order, and what
 * lookups give when there is nothing to return. Most tests use the string collection names and a
 * call log that turns each event into a short text such as "added:A". Filling Items directly sets
 * up a start state without events, while Add, Remove and Clear are the calls being tested.
 */
#include "sdk/Scripts/Collections/Scriptable_Collections/SceneObjectFloatPairScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/ColorRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/SceneObjectRuntimeScriptableCollection.h"
#include "sdk/Scripts/Collections/Scriptable_Runtime_Collections/StringRuntimeScriptableCollection.h"

#include "support/CallLog.h"
#include "support/EngineFixture.h"

#include <functional>
#include <set>

namespace QuillfenSDK {
namespace {

using Calls = std::vector<std::string>;

class Collections : public testsupport::EngineTest {
protected:
    StringRuntimeScriptableCollection& names = Engine().GetAssets().Create<StringRuntimeScriptableCollection>("names");
    testsupport::CallLog log;

    // Call it after the start state is in place; from then on each event adds one entry, in the
    // order it is raised.
    void RecordAll()
    {
        // The first-item callback also reports the count it sees.
        names.OnFirstItemAdded.BindCall(log, [this](std::string i_Item) {
            // The count shows when the event comes: "first:A count 0" means that it is raised
            // before the item is stored.
            log.Add("first:" + i_Item + " count " + std::to_string(names.GetItemCount()));
        });
        log.Record(names.OnItemAdded, "added");
        log.Record(names.OnItemRemoved, "removed");
        log.Record(names.OnItemCountChanged, "count");
        log.Record(names.OnCleared, "cleared");
    }
};

struct ChangeCase {
    const char* name;
    // Makes GoogleTest print the case name instead of the raw bytes of the struct.
    friend void PrintTo(const ChangeCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<std::string> initial;
    // The single change under test, applied after recording has begun.
    std::function<void(StringRuntimeScriptableCollection&)> change;
    std::vector<std::string> items;
    Calls calls;
};

class CollectionChanges : public Collections, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CollectionChanges, AnnounceInOrder)
{
    // Written straight into the list, which also allows a start such as A, B, A that Add would
    // refuse because A is already held.
    names.Items = GetParam().initial;
    RecordAll();
    GetParam().change(names);
    EXPECT_EQ(names.Items, GetParam().items);
    // Compares the whole log, so an extra, missing or swapped event fails the case. An empty list
    // means that the change was silent.
    EXPECT_EQ(log.Entries(), GetParam().calls);
}

// Some orders are easy to break. Removing the last item announces the count and then cleared,
// while Clear announces cleared and then the count, even on an empty list. Adding at index 0 of an
// empty list raises no first-item event, unlike a plain Add. The names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CollectionChanges, ::testing::Values(
    ChangeCase{"AddToEmpty", {}, [](auto& c) { c.Add("A"); }, {"A"}, {"first:A count 0", "added:A", "count:1"}},
    ChangeCase{"AddAppends", {"A"}, [](auto& c) { c.Add("B"); }, {"A", "B"}, {"added:B", "count:2"}},
    ChangeCase{"AddTwiceChangesNothing", {"A"}, [](auto& c) { c.Add("A"); }, {"A"}, {}},
    ChangeCase{"InsertIntoEmptyIsNoFirstItem", {}, [](auto& c) { c.Add(0, "A"); }, {"A"}, {"added:A", "count:1"}},
    ChangeCase{"InsertFirst", {"A", "B"}, [](auto& c) { c.Add(0, "C"); }, {"C", "A", "B"}, {"added:C", "count:3"}},
    ChangeCase{"InsertAtCountAppends", {"A"}, [](auto& c) { c.Add(1, "C"); }, {"A", "C"}, {"added:C", "count:2"}},
    ChangeCase{"InsertHeldItemChangesNothing", {"A", "B"}, [](auto& c) { c.Add(0, "B"); }, {"A", "B"}, {}},
    ChangeCase{"RemoveMiddle", {"A", "B", "C"}, [](auto& c) { c.Remove("B"); }, {"A", "C"}, {"removed:B", "count:2"}},
    ChangeCase{"RemoveLastAnnouncesCountThenCleared", {"A"}, [](auto& c) { c.Remove("A"); }, {}, {"removed:A", "count:0", "cleared"}},
    ChangeCase{"RemoveAbsentChangesNothing", {"A"}, [](auto& c) { c.Remove("Z"); }, {"A"}, {}},
    ChangeCase{"RemoveTakesTheFirstDuplicate", {"A", "B", "A"}, [](auto& c) { c.Remove("A"); }, {"B", "A"}, {"removed:A", "count:2"}},
    ChangeCase{"ClearAnnouncesClearedThenCount", {"A", "B"}, [](auto& c) { c.Clear(); }, {}, {"cleared", "count:0"}},
    ChangeCase{"ClearEmptyStillAnnounces", {}, [](auto& c) { c.Clear(); }, {}, {"cleared", "count:0"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(Collections, InsertOutsideTheListFailsWithoutChange)
{
    names.Items = {"A"};
    RecordAll();
    // With one item, 0 and 1 are the valid places to insert, so -1 and 2 lie just outside. "B"
    // isn't in the list, so the refusal of held items plays no part.
    EXPECT_THROW(names.Add(-1, "B"), std::out_of_range);
    EXPECT_THROW(names.Add(2, "B"), std::out_of_range);
    EXPECT_EQ(names.Items, std::vector<std::string>{"A"});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Collections, CallbackChangingTheSameCollectionRunsNested)
{
    // Adding A stores it and calls back, and the inner Add of B runs to its end, announcing 2.
    // Only then does the outer Add announce its count, which is read late and is also 2; a count
    // of 1 is never seen.
    names.OnItemAdded.BindCall(names, [this](std::string i_Item) {
        if (i_Item == "A") {
            names.Add("B");
        }
    });
    log.Record(names.OnItemCountChanged, "count");
    names.Add("A");
    EXPECT_EQ(names.Items, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.Entries(), (Calls{"count:2", "count:2"}));
}

TEST_F(Collections, LookupsReturnAFlagAndTheEmptyValue)
{
    auto& objects = Engine().GetAssets().Create<SceneObjectRuntimeScriptableCollection>("objects");
    engine::SceneObject& kept = Scene().CreateObject("kept");
    engine::SceneObject& gone = Scene().CreateObject("gone");
    objects.Add(kept);
    objects.Add(gone);
    Scene().Destroy(gone);
    // Destroy takes effect at the flush. Afterwards the collection still has two entries, but the
    // second no longer refers to an object.
    Scene().FlushDestroys();

    struct Lookup {
        int index;
        bool found;
        engine::SceneObject* item;
    };
    for (const Lookup& c : {Lookup{0, true, &kept}, Lookup{1, false, nullptr}, Lookup{2, false, nullptr}, Lookup{-1, false, nullptr}}) {
        // Starts out set, so a null result proves that a failed lookup clears the output and
        // doesn't just leave it alone. Index 1 is in range but its object is gone; 2 and -1 are
        // out of range.
        engine::Ref<engine::SceneObject> item = kept;
        EXPECT_EQ(objects.GetItemByIndex(c.index, item), c.found) << "index " << c.index;
        EXPECT_EQ(item.Get(), c.item) << "index " << c.index;
    }
    engine::Ref<engine::SceneObject> last = kept;
    // The lookup doesn't fall back to the earlier entry that is still alive.
    EXPECT_FALSE(objects.GetLastItem(last)) << "the last entry is no longer set";

    auto& colors = Engine().GetAssets().Create<ColorRuntimeScriptableCollection>("colors");
    engine::Color color = engine::Color::White();
    // On an empty collection the white colour passed in is replaced by the default one, and a
    // random pick returns the default value instead of failing.
    EXPECT_FALSE(colors.GetLastItem(color));
    EXPECT_EQ(color, engine::Color());
    EXPECT_EQ(colors.GetRandomItem(), engine::Color());
    EXPECT_FALSE(names.GetRandomItem().size());
}

TEST_F(Collections, RandomItemsComeFromTheList)
{
    names.Items = {"A", "B", "C"};
    std::set<std::string> drawn;
    // With even odds, a given item would be missed in all 200 draws with a chance of (2/3)^200,
    // far too small to matter. Comparing the sets also shows that nothing else is drawn.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(names.GetRandomItem());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(Collections, DeepCopiesClonePairsAndShallowCopiesShareNothingWithTheList)
{
    auto& weighted = Engine().GetAssets().Create<SceneObjectFloatPairScriptableCollection>("weighted");
    auto& ball = Engine().GetAssets().Create<engine::Template>("ball");
    // Both pairs use the same template and differ only in weight, so the checks on index 1 also
    // confirm the order.
    weighted.Items = {{ball, 1.0f}, {ball, 3.0f}};
    for (bool deep : {true, false}) {
        auto copy = weighted.CopyItems(deep);
        ASSERT_EQ(copy.size(), 2u);
        // Even the deep copy refers to the same template; only the pair around it is new.
        EXPECT_EQ(copy[1].Item1.Get(), &ball);
        EXPECT_EQ(copy[1].Item2, 3.0f);
        // Changing the copy must leave the 3 in the list alone. Both rounds use the same list, so
        // a leak in the first would also show in the second.
        copy[1].Item2 = 9.0f;
        EXPECT_EQ(weighted.Items[1].Item2, 3.0f) << "deep " << deep;
    }
}

TEST_F(Collections, TextJoinsTheItems)
{
    EXPECT_EQ(names.ToString(), "");
    names.Add("ab");
    names.Add("cd");
    // Items are joined in list order with nothing between them.
    EXPECT_EQ(names.ToString(), "abcd");
}

} // namespace
} // namespace QuillfenSDK
