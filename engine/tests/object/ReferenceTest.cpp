/*
 * Checks weak Ref and owning Shared pointers, seen through an interface as well as the concrete
 * type, and the containers that keep insertion order. A Ref turns empty when its target's last
 * owner lets go, and using it then throws instead of reading freed memory.
 */
#include "engine/tests/support/TestPrelude.h"

namespace QZ::Vorlund::Engine {

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

struct Thing : Tracked, INamed {
    std::string Name() const override { return "thing"; }
};

TEST(Ref, GoesEmptyWithItsTargetAndCanStillBeErasedFromASet) {
    auto first = MakeShared<Thing>(), second = MakeShared<Thing>();
    const Ref<INamed> a = first, b = second;
    OrderedSet<Ref<INamed>> set{a, b};
    EXPECT_EQ(a->Name(), "thing");
    EXPECT_EQ(a.As<Thing>().Get(), first.Get());

    first = second = nullptr;
    // A new object may land in the freed memory, and the old references must still stay empty.
    const auto successor = MakeShared<Thing>();
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == nullptr);
    // Both are empty but remain distinct, so the set can remove b and keep a.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(Ref<Tracked>(a));
    EXPECT_THROW(a->Name(), NullReferenceError);
    EXPECT_TRUE(set.Remove(b));
    EXPECT_TRUE(set.Contains(a));
}

TEST(Shared, LivesAsLongAsAnyOwnerWhateverItsView) {
    Shared<INamed> named = MakeShared<Thing>();
    const Ref<INamed> watcher = named;
    // A Shared made from the plain pointer joins the existing ownership, so the object outlives
    // named.
    Shared<Thing> again = SharedFrom(named.As<Thing>().Get());
    named = nullptr;
    EXPECT_TRUE(watcher);
    again = nullptr;
    EXPECT_FALSE(watcher);
    EXPECT_THROW(again->Name(), NullReferenceError);
}

TEST(OrderedMap, KeepsInsertionOrderThroughGrowthAndRemoval) {
    OrderedMap<int, int> map;
    for (int key = 100; key > 0; --key) map.Add(key, key * 2);
    for (int key = 99; key > 2; --key) EXPECT_TRUE(map.Remove(key));
    // A key added anew goes to the end, not to its former place.
    map[50] = 7;

    using Entry = std::pair<int, int>;
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(Entry{100, 200}, Entry{2, 4}, Entry{1, 2}, Entry{50, 7}));
    EXPECT_EQ(map.At(2), 4);
    EXPECT_THROW(map.At(3), KeyNotFoundError);
    EXPECT_THROW(map.Add(1, 0), std::invalid_argument);
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
