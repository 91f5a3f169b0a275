/*
 * Runs the list, set and dictionary helpers on small collections and checks both what is left in
 * them and what their callbacks heard. The free functions come first, then key groups that share
 * or copy their values, then a list that raises events. The last cases deal with a set that has
 * two forms: the items used at run time and a stored form that the serializer reads and writes.
 * Serialize carries the items into the stored form and Deserialize brings them back, so an owner
 * has to call them around storing and loading.
 */
#include "vorlund-core/foundation/collections/CallbackedList.h"
#include "vorlund-core/foundation/collections/KDictionaryExtension.h"
#include "vorlund-core/foundation/collections/KListPositions.h"
#include "vorlund-core/foundation/collections/KeySetPair.h"
#include "vorlund-core/foundation/collections/SerializableHashSet.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using namespace KListExtension;
using namespace KDictionaryExtension;
using CollectionsTest = CoreTest;
using Numbers = std::vector<int>;

constexpr auto IsEven = [](int number) { return number % 2 == 0; };

TEST_F(CollectionsTest, RemovingWhileWalkingMissesNoNeighbour) {
    // Wraps four ways of removing during a walk in one signature, so that the same list and the
    // same expectations hold for them all.
    const Delegate<void(Numbers*, Listener<int>)> walks[] = {
        [](Numbers* list, Listener<int> tell) { RemoveIfAndDo(*list, IsEven, tell); },
        [](Numbers* list, Listener<int> tell) {
            // The empty action fills the slot for visited items; tell sits in the slot for removed
            // ones and so hears just the even numbers.
            DoAndRemoveIf(
                *list, [](int) {}, tell, IsEven);
        },
        [](Numbers* list, Listener<int> tell) {
            // Here the callback itself takes the item out of the list. std::erase drops all equal
            // values, which is harmless because the test list has no duplicates.
            IterateRemovalDo(*list, IsEven, [&](int item) { tell(item), std::erase(*list, item); });
        },
        [](Numbers* list, Listener<int> tell) {
            DoFor(*list, [&](int item, int& index) {
                // Erasing moves the next item into the current index, so the index steps back
                // before the walk advances. With 1, 2, 4, 3, 6 left, erasing 2 at index 1 puts 4
                // there; without the decrement the walk would go on to 3 and 4 would stay.
                if (IsEven(item)) tell(item), list->erase(list->begin() + index--);
            });
        }};
    for (const auto& walk : walks) {
        // Even numbers stand at the front, side by side and at the end, the places where a walk
        // that removes items is most likely to skip one or run too far.
        Numbers list{0, 1, 2, 4, 3, 6}, told;
        walk(&list, [&](int item) { told.push_back(item); });
        EXPECT_THAT(list, ElementsAre(1, 3));
        EXPECT_THAT(told, ElementsAre(0, 2, 4, 6));
    }

    Numbers list{1, 2, 2, 3};
    // A callback that removes nothing must neither change the list nor keep the walk going for
    // ever.
    EXPECT_THAT(IterateRemovalDo(list, IsEven, [] {}), ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(RemoveIf(list, IsEven), ElementsAre(1, 3));
    // The callback appends to the list being walked. Just the two items present at the start are
    // visited, otherwise the walk would never end.
    DoForeach(list, [&](int item) { list.push_back(item); });
    EXPECT_THAT(list, ElementsAre(1, 3, 1, 3));
    DoAndRemove(list, [] {});
    EXPECT_THAT(list, IsEmpty());
}

TEST_F(CollectionsTest, SearchesSayWhenNothingIsFound) {
    const Numbers odd{1, 3}, mixed{1, 2, 4};
    // The result converts to false when nothing matches, so it has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(FindAllWith(odd, IsEven));
    EXPECT_THAT(*FindAllWith(mixed, IsEven), ElementsAre(2, 4));
    int found = 0;
    EXPECT_TRUE(TryFindFirstWith(mixed, IsEven, found) && found == 2);
    // The variable still holds 2 from the search before, so reading 0 shows that a failed search
    // resets it.
    EXPECT_TRUE(!TryFindFirstWith(odd, IsEven, found) && found == 0);
    EXPECT_TRUE(ConditionNotExists(odd, IsEven));

    // The second 5 is dropped and the order of first insertion stays, hence 5, 3 and not 3, 5.
    OrderedSet<int> set = CreateSet(Numbers{5, 3, 5});
    EXPECT_TRUE(ContainsAny(set, odd));
    // All three answers are false: 3 is already in the set, 4 is not there to remove, and 5 is
    // present.
    EXPECT_FALSE(TryAdd(set, 3) || TryRemove(set, 4) || NotContains(set, 5));
    EXPECT_THAT(CreateList(set), ElementsAre(5, 3));
    EXPECT_THAT(CreateArray(set), ElementsAre(5, 3));
}

TEST_F(CollectionsTest, PositionsAndCopies) {
    Numbers list{1, 2, 1}, none;
    // The last equal item is the one that goes: 1, 2, 1 becomes 1, 2, while dropping the first
    // would give 2, 1. The Array helpers return a changed copy, so the following lines still start
    // from 1, 2, 1.
    EXPECT_THAT(ArrayRemoveSingle(list, 1), ElementsAre(1, 2));
    EXPECT_THAT(ArrayRemoveSingle(list, 9), ElementsAre(1, 2, 1));
    EXPECT_THAT(ArrayRemoveMultiple(list, 1), ElementsAre(2));
    // Removing the even number gives 1, 1, and removing index 1 of that gives 1.
    EXPECT_THAT(ArrayRemoveAt(ArrayRemoveIf(list, IsEven), 1), ElementsAre(1));
    EXPECT_THAT(ArrayAdd(ArrayAdd(none, 7), list), ElementsAre(7, 1, 2, 1));
    // Two zeros come in at the front and push the items back. RemoveLatest then shortens the list
    // to four, and SetLatest overwrites the last of these with 5.
    Move(list, 2);
    RemoveLatest(list);
    SetLatest(list, 5);
    EXPECT_THAT(list, ElementsAre(0, 0, 1, 5));

    std::string pairs;
    Numbers loop{8, 9};
    // The shorter list starts over when it runs out: 8 and 9 meet 0 and 0, then 8 and 9 meet 1 and
    // 5. The lambda swallows further arguments that it does not need.
    DoDependentLoopAction(loop, list,
                          [&](int a, int b, auto&&...) { pairs += fmt::format("{}{} ", a, b); });
    EXPECT_EQ(pairs, "80 90 81 95 ");
    RandomizeListOrder(list, 20);
    // The order after shuffling is not fixed, so the check is that no item got lost or doubled.
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 0, 1, 5));

    EXPECT_EQ(LastIndex(none), -1);
    EXPECT_THROW(GetLatest(none), std::out_of_range);
    EXPECT_THROW(RemoveLatest(none), std::out_of_range);
    EXPECT_THROW(GetRandom(none), std::out_of_range);
    // Index 2 equals the size of the list and is the first one out of range.
    EXPECT_THROW(ArrayRemoveAt(loop, 2), std::out_of_range);
}

TEST_F(CollectionsTest, ListCastsLeaveGapsAndDictionaryCastsFail) {
    const Ref<GameObject> object = CreateGameObject("A");
    std::vector<Ref<Component>> components;
    ASSERT_TRUE(TryGetAndAdd(components, object));
    const std::vector<Ref<Object>> objects{object, components[0]};
    // An item of another type becomes null instead of being left out, so positions still match
    // those in the source list.
    EXPECT_THAT(CastToCollection<Transform>(objects), ElementsAre(nullptr, object->GetTransform()));
    // No list is given, so one is made from the objects; the component that is no GameObject
    // leaves a null.
    EXPECT_THAT(*TempListExtension::GetOrAssignIfNullFrom<GameObject>({}, objects),
                ElementsAre(object, nullptr));

    const OrderedMap<int, Ref<Object>> map{{1, object}};
    EXPECT_EQ((GetDictionaryAs<int, Ref<GameObject>>(map).At(1)), object);
    // A dictionary cast throws on a value of the wrong type, where the list casts above leave a
    // null.
    EXPECT_THROW((GetDictionaryAs<int, Ref<Transform>>(map)), InvalidCastError);
}

TEST_F(CollectionsTest, AKeyGoesWithItsLastValue) {
    OrderedMap<int, Numbers> lists;
    OrderedMap<int, OrderedSet<int>> sets;
    // Adding 7 twice gives the list 7, 7 but the set a single 7.
    for (const int value : {7, 7}) AddOrCreate(lists, 1, value), AddOrCreate(sets, 1, value);
    // The 8 is in neither collection and changes nothing. Removing 7 leaves one 7 in the list,
    // while the set runs empty and its key goes with it.
    for (const int value : {8, 7})
        DecreaseOrRemove(lists, 1, value), DecreaseOrRemove(sets, 1, value);
    EXPECT_THAT(lists.At(1), ElementsAre(7));
    EXPECT_TRUE(NotContainsKey(sets, 1));

    OrderedMap<int, int> map{{1, 2}, {2, 4}, {3, 5}};
    // Key 3 is taken, so the pair is refused and the old value 5 stays, as the last check
    // confirms.
    EXPECT_FALSE(TryAdd(map, Pair<int, int>{3, 6}));
    // The test applies to values, not keys: key 1 goes because its value is 2, and key 3 stays
    // because its value is 5.
    RemoveWithValues(map, IsEven);
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.At(3), 5);
}

TEST_F(CollectionsTest, KeyGroupsMatchByTheirMembers) {
    KeyListPair<int, int> given;
    given.KeyList = {1, 2};
    // With false the new pair shares the value list of the given one, so the 9 pushed later shows
    // up in it. The converted copies have lists of their own and stay empty.
    const KeySetPair<int, int> sharing(given, false);
    const auto copies = KKeySetPairUtility::ConvertToKeySetPairList(std::vector{given});
    given.ValueList->push_back(9);
    EXPECT_THAT(*(KeyListPair<int, int>(sharing).ValueList), ElementsAre(9));
    EXPECT_THAT(*copies[0].ValueList(), IsEmpty());
    // Order and repeats do not matter, so 2, 1, 1 matches 1, 2. A mere part of the group, such as
    // 1 alone, does not match.
    EXPECT_TRUE(KKeySetPairUtility::ContainsKeySet(copies, {2, 1, 1}));
    EXPECT_FALSE(KKeySetPairUtility::ContainsKeySet(copies, {1}));
}

TEST_F(CollectionsTest, ACallbackedListTellsOfChangesOnceTheyAreMade) {
    CallbackedList<int> list;
    std::string heard;
    // Noting the count beside the item shows that the list has already changed when the listener
    // runs: adding the first item reads 5/1, not 5/0.
    list.onGroupElementAdded.Add(
        [&](int item) { heard += fmt::format("+{}/{} ", item, list.Count()); });
    list.onGroupElementRemoved.Add(
        [&](int item) { heard += fmt::format("-{}/{} ", item, list.Count()); });
    list.onGroupCleared.Add([&] { heard += "cleared"; });
    list.Add(5);
    list.Insert(0, 6);
    // Assigning through the index replaces 5 by 7 without any event, which is why the next Remove
    // finds no 5.
    list[1] = 7;
    EXPECT_FALSE(list.Remove(5));
    // With two items, index 3 lies beyond the end; the refused insertion raises no event either.
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    list.Remove(7);
    // Clearing raises its own event alone; the 6 still in the list is not reported as removed.
    list.Clear();
    EXPECT_EQ(heard, "+5/1 +6/2 -7/1 cleared");
}

TEST_F(CollectionsTest, ASetComesBackFromItsStoredFormAndKnowsItsAlgebra) {
    StringSet set;
    const auto of = [](std::vector<std::string> items) { return CreateSet(items); };
    set.UnionWith(of({"a", "b"}));
    // Fixes a, b as the stored form. The next call changes just the run-time items to a, c, and
    // Deserialize later replaces them with a, b again.
    set.Serialize();
    set.SymmetricExceptWith(of({"b", "c"}));
    EXPECT_THAT(set.Items(), ElementsAre("a", "c"));
    set.Deserialize();
    EXPECT_TRUE(set.SetEquals(of({"b", "a"})));
    EXPECT_TRUE(set.IsProperSupersetOf(of({"a"})) && set.IsProperSubsetOf(of({"a", "b", "c"})));
    // A set is no proper subset of an equal one.
    EXPECT_FALSE(set.IsProperSubsetOf(set.Items()) || set.Overlaps(of({"c"})));
}

struct Tagged : Component {
    static void Describe(TypeBuilder<Tagged> type) {
        type.Base<Component>().Field("tags", &Tagged::tags);
    }
    // The two hooks keep the forms of the set in step: loading fills the items from the stored
    // form, and storing first writes the current items back to it.
    void WhenLoaded() override { tags.Deserialize(); }
    void WhenStoring() override { tags.Serialize(); }

    StringSet tags;
};

TEST_F(CollectionsTest, ASetChangedAtRunTimeIsCopiedWithItsChange) {
    types.Add<Tagged>();
    const Ref<Tagged> original =
        LoadObject(R"({"components": [{"type": "Tagged", "tags": ["b", "a"]}]})")
            ->GetComponent<Tagged>();
    // These calls change the run-time items alone. The copy ends up with a, c because the hooks
    // carry the change through the stored form.
    original->tags.Remove("b");
    original->tags.Add("c");
    const Ref<Tagged> copy = Instantiate(original->GetGameObject())->GetComponent<Tagged>();
    EXPECT_THAT(copy->tags.Items(), ElementsAre("a", "c"));
}

/// What a described pair of the same items stores.
struct PairedTags {
    static void Describe(TypeBuilder<PairedTags> type) {
        type.FieldPair("_set", &PairedTags::_set);
    }

    OrderedSet<std::string> _set;
};

TEST_F(CollectionsTest, ASetIsStoredAndCopiedAsTheFieldPairThatTheEngineWrites) {
    types.Add<Tagged>();
    const Ref<Tagged> original =
        LoadObject(R"({"components": [{"type": "Tagged", "tags": ["b", "a"]}]})")
            ->GetComponent<Tagged>();
    const Ref<Tagged> copy = Instantiate(original->GetGameObject())->GetComponent<Tagged>();
    EXPECT_THAT(copy->tags.Items(), ElementsAre("b", "a"));

    ObjectList objects;
    // The set is serialized by itself here, without its component, so the hooks of Tagged play no
    // part.
    const Json stored = ObjectSerializer::Serialize(Any(copy->tags), objects);
    const Json paired = ObjectSerializer::Serialize(
        Any(PairedTags{CreateSet(std::vector<std::string>{"b", "a"})}), objects);
    // The two values are of different types, so just their contents under $value are compared, as
    // text.
    EXPECT_EQ(stored.Find("$value")->Dump(), paired.Find("$value")->Dump());

    auto loaded =
        ObjectSerializer::Deserialize(stored, TypeOf<StringSet>(), objects).As<StringSet>();
    // Loading fills the stored form alone; the items stay empty until Deserialize is called, which
    // no hook does here.
    EXPECT_EQ(loaded.Count(), 0);
    loaded.Deserialize();
    EXPECT_THAT(loaded.Items(), ElementsAre("b", "a"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
