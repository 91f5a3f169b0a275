/*
 * Exercises how values are written to text, read back, cloned, and copied between engine
 * components, along with a small reader for records of typed entries. The structs describe their
 * fields to the type registry, and the serializer and cloner work from those descriptions. What
 * runs through the storage tests is one rule: plain data is copied deeply, while game objects and
 * components are passed along by reference.
 */
#include "vorlund-core/foundation/collections/Pair.h"
#include "vorlund-core/foundation/storage/LazyCloner.h"
#include "vorlund-core/foundation/storage/StringRead.h"
#include "vorlund-core/foundation/storage/VSerialization.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using StorageTest = CoreTest;

struct Link {
    static void Describe(TypeBuilder<Link> type) {
        type.Field("place", &Link::place).Field("object", &Link::object).Field("next", &Link::next);
    }

    Vector3 place;
    Ref<GameObject> object;
    // Starts as an empty list and not as null, because the cloner fails on a null list.
    SharedList<Shared<Link>> next = MakeShared<std::vector<Shared<Link>>>();
};

struct Chain : Component {
    static void Describe(TypeBuilder<Chain> type) {
        type.Base<Component>().Field("length", &Chain::length).Field("first", &Chain::first);
    }

    int length = 0;
    Shared<Link> first;
};

// Gives a link that holds one further link, which points to a new game object named Post. The
// value 0.1 has no exact binary form, so the exact comparison of places also shows that a trip
// through text loses no precision.
Shared<Link> TwoLinks() {
    const auto first = MakeShared<Link>();
    first->next->push_back(MakeShared<Link>(Vector3(0.1f), CreateGameObject("Post")));
    return first;
}

void ExpectDeepCopy(const Shared<Link>& copy, const Shared<Link>& original) {
    const Shared<Link> link = copy->next->at(0), source = original->next->at(0);
    EXPECT_NE(link, source);
    EXPECT_EQ(link->place, source->place);
    EXPECT_EQ(link->object, source->object);
}

// Engine objects do not go into the text; they are put in the object list, which the reader needs
// again. Serializing replaces what the list held before, so Stale is gone.
TEST_F(StorageTest, AStoredValueComesBackWithItsEngineObjects) {
    const Shared<Link> original = TwoLinks();
    ObjectList objects{CreateGameObject("Stale")};
    std::string json;
    VSerialization::PlexoSerialize(Any(original), objects, json);
    EXPECT_THAT(objects, ElementsAre(Find("Post")));

    Shared<Link> copy;
    VSerialization::PlexoDeserialize(copy, objects, json);
    // A failed read leaves the earlier result in place, which the comparison below relies on.
    EXPECT_ANY_THROW(VSerialization::PlexoDeserialize(copy, objects, "{"));
    ExpectDeepCopy(copy, original);
}

TEST_F(StorageTest, AStoredTextNamesTheValuesTypeAndReadsBackAsIt) {
    // As saves hold them: a list type has no name that the registry knows.
    const std::string stored[] = {
        R"({"$type":"int","$value":3})",
        R"({"$type":"List<float>","$value":{"$id":0,"$rlength":2,"$rcontent":[0.5,2.0]}})"};
    ObjectList objects;
    std::string json;
    const Any number = VSerialization::PlexoDeserialize(TypeOf<int>(), objects, stored[0]);
    EXPECT_EQ(number.As<int>(), 3);
    // Writing the value again must give the very same text, so that saves stay unchanged over a
    // round trip. The string is overwritten each time, not appended to.
    VSerialization::PlexoSerialize(number, objects, json);
    EXPECT_EQ(json, stored[0]);

    SharedList<float> list;
    VSerialization::PlexoDeserialize(list, objects, stored[1]);
    EXPECT_THAT(*list, ElementsAre(0.5f, 2.0f));
    VSerialization::PlexoSerialize(Any(list), objects, json);
    EXPECT_EQ(json, stored[1]);
    // A number where the list's content belongs is refused instead of being read as an empty list.
    EXPECT_THROW(VSerialization::PlexoDeserialize(TypeOf<SharedList<float>>(), objects,
                                                  R"({"$type":"List<float>","$value":3})"),
                 SerializationError);
}

TEST_F(StorageTest, ACloneIsDeepButSharesEngineObjects) {
    const auto source = CreateGameObject("A")->AddComponent<Chain>();
    const auto target = CreateGameObject("B")->AddComponent<Chain>();
    source->length = 2;
    source->first = TwoLinks();
    ExpectDeepCopy(LazyCloner::CloneRecursively(Any(source->first)).As<Shared<Link>>(),
                   source->first);
    // An engine object at the top is handed back as itself; copying its fields takes the separate
    // call below.
    EXPECT_EQ(LazyCloner::CloneRecursively(Any(source)).Target(), source.Target());

    LazyCloner::CopyEngineObject(source, target, TypeOf<Chain>());
    EXPECT_EQ(target->length, 2);
    ExpectDeepCopy(target->first, source->first);
}

// Copying covers the fields that the class describes, but not the enabled state: the target stays
// disabled although its source is enabled.
TEST_F(StorageTest, AnEngineObjectsCopyTakesItsClassesFieldsAndLeavesItsLifeToTheEngine) {
    const auto source = CreateGameObject("A")->AddComponent<Chain>();
    const auto target = CreateGameObject("B")->AddComponent<Chain>();
    source->length = 2;
    source->first = TwoLinks();
    target->SetEnabled(false);
    LazyCloner::CopyEngineObject(source, target, TypeOf<Chain>());
    EXPECT_EQ(target->length, 2);
    EXPECT_FALSE(target->Enabled());
    EXPECT_FALSE(target->IsActiveAndEnabled());
    // The target here is a game object and not a Chain, so setting the first field fails, and the
    // message names that field with its type.
    EXPECT_THAT([&] { LazyCloner::CopyEngineObject(source, Find("B"), TypeOf<Chain>()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::EndsWith("fieldType = int length could not be set!")));
}

struct Twins : Component {
    static void Describe(TypeBuilder<Twins> type) {
        type.Base<Component>().Field("left", &Twins::left).Field("right", &Twins::right);
    }

    Shared<Link> left, right;
};

// Instantiating keeps the structure: left and right still share one link, and the reference to the
// child Post now leads to the copied child. Cloning treats each field alone, so the shared link
// turns into two, and both still refer to the original Post.
TEST_F(StorageTest, AnInstantiatedCopyKeepsWhatIsSharedSharedButACloneCopiesEachField) {
    const auto original = CreateGameObject("Pair")->AddComponent<Twins>();
    const auto post = CreateGameObject("Post", original->GetTransform());
    original->left = original->right = MakeShared<Link>(Vector3(1), post);

    const auto copy = Instantiate(original->GetGameObject())->GetComponent<Twins>();
    EXPECT_NE(copy->left, original->left);
    EXPECT_EQ(copy->left, copy->right);
    EXPECT_NE(copy->left->object, post);
    EXPECT_EQ(copy->left->object->GetTransform()->Parent(), copy->GetTransform());

    const auto target = CreateGameObject("Other")->AddComponent<Twins>();
    LazyCloner::CopyEngineObject(original, target, TypeOf<Twins>());
    EXPECT_NE(target->left, original->left);
    EXPECT_NE(target->left, target->right);
    EXPECT_EQ(target->left->object, post);
    EXPECT_EQ(target->right->place, Vector3(1));
}

// The cloner does not track what it has visited, so a ring ends in an error that names the field
// where it closes.
TEST_F(StorageTest, CloningACycleIsAnError) {
    const Shared<Link> ring = TwoLinks();
    ring->next->at(0)->next->push_back(ring);
    EXPECT_THAT(
        [&] { LazyCloner::CloneRecursively(Any(ring)); },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("next could not be cloned!")));
    // Breaks the ring, since its links would otherwise keep each other alive.
    ring->next->clear();
}

// The first element settles the matter for the whole list. With an int in front, the list is taken
// over as it is and the link stays shared; with a link in front, each element is cloned.
TEST_F(StorageTest, AListsFirstElementDecidesWhetherItsElementsAreCopied) {
    const Shared<Link> link = TwoLinks();
    const auto clone = [](std::vector<Any> items) {
        return LazyCloner::CloneRecursively(Any(items)).As<std::vector<Any>>();
    };
    const std::vector<Any> takenOver = clone({Any(1), Any(link)});
    EXPECT_EQ(takenOver[1].As<Shared<Link>>(), link);
    // The wide decimal number is no number that is taken over.
    const std::vector<Any> afterDecimal = clone({Any(1.5L), Any(link)});
    EXPECT_EQ(afterDecimal[0].As<long double>(), 1.5L);
    EXPECT_NE(afterDecimal[1].As<Shared<Link>>(), link);
    const std::vector<Any> copied = clone({Any(link), Any(1)});
    EXPECT_NE(copied[0].As<Shared<Link>>(), link);
    ExpectDeepCopy(copied[0].As<Shared<Link>>(), link);
    EXPECT_EQ(copied[1].As<int>(), 1);
    EXPECT_THAT(clone({Any("a"), Any("b")}), ElementsAre(Any("a"), Any("b")));
    // An empty first element gives nothing to decide by, so the clone throws.
    EXPECT_THROW(clone({Any(), Any(1)}), NullReferenceError);
}

// Keys are kept by identity, so the original key still finds its entry in the copy; cloned keys
// would make that lookup fail.
TEST_F(StorageTest, AClonedMapKeepsItsKeysAndCopiesItsValues) {
    using Links = OrderedMap<Shared<Link>, Shared<Link>>;
    const Shared<Link> key = TwoLinks(), value = TwoLinks();
    Links links;
    links.Add(key, value);
    const Links copy = LazyCloner::CloneRecursively(Any(links)).As<Links>();
    ASSERT_TRUE(copy.Contains(key));
    EXPECT_NE(copy.At(key), value);
    ExpectDeepCopy(copy.At(key), value);
}

struct Tally {
    static void Describe(TypeBuilder<Tally> type) {
        type.Field("name", &Tally::name).Field("counts", &Tally::counts);
    }

    std::string name = "tally";
    SharedList<int> counts;
};

// A null list cannot be cloned and stops the copy with the field's name, whereas an empty one is
// cloned into a separate empty list.
TEST_F(StorageTest, AFieldWithoutAListStopsTheCopyWithTheFieldsName) {
    const auto tally = MakeShared<Tally>();
    EXPECT_THAT(
        [&] { LazyCloner::CloneRecursively(Any(tally)); },
        testing::ThrowsMessage<std::runtime_error>(testing::StrEq("counts could not be cloned!")));
    tally->counts = MakeShared<std::vector<int>>();
    const auto copy = LazyCloner::CloneRecursively(Any(tally)).As<Shared<Tally>>();
    ASSERT_TRUE(copy->counts);
    EXPECT_NE(copy->counts, tally->counts);
    EXPECT_TRUE(copy->counts->empty());
}

// Entries are split at the bar and carry a type prefix before the star. The key "of*ten" is chosen
// because it contains the prefix for floats inside its own name.
TEST(StringReadTest, ReadsBackWhatWasBuilt) {
    using namespace StringRead;
    const std::string record = ConstructFloat("speed", 2.5f) + "|flag*boss|" +
                               ConstructBool("on", true) + "|" + ConstructInt("of*ten", -3) + "|" +
                               ConstructString("name", "Zed");
    EXPECT_EQ(record, "f*speed=2.5|flag*boss|b*on=True|i*of*ten=-3|s*name=Zed");

    float speed = 0;
    // Reading a single value takes the key with its prefix: "speed" finds nothing. Of the two
    // entries for "f*speed", the later one supplies the 2.5.
    EXPECT_FALSE(GetFloat(record, "speed", speed));
    EXPECT_TRUE(GetFloat("f*speed=1|" + record, "f*speed", speed));
    EXPECT_EQ(speed, 2.5f);
    EXPECT_EQ(GetAllFloats(record).At("speed"), 2.5f);
    // The float reader picks up entries with "f*" anywhere and cuts that out of the key, so
    // "i*of*ten" is listed as "i*oten".
    EXPECT_EQ(GetAllFloats(record).At("i*oten"), -3);
    EXPECT_TRUE(GetAllBools(record).At("on"));
    EXPECT_THAT(GetFlags(record), ElementsAre("boss"));
    EXPECT_FALSE(ContainsFlag(record, "bos"));
    EXPECT_EQ(GetAllTyped(record).size(), 4);
    EXPECT_EQ(GetAllTyped(record).At("s*name"), "Zed");
}

// An entry marked as a flag is passed over even if a type prefix follows, as in "flag*f*odd".
// Typed entries keep their prefix in the key and their value as text.
TEST(StringReadTest, ReadingEveryTypedValuePassesOverFlagsAndEmptyEntries) {
    using namespace StringRead;
    const auto typed = GetAllTyped("flag*boss||i*hp=3|flag*f*odd");
    EXPECT_EQ(typed.size(), 1);
    EXPECT_EQ(typed.At("i*hp"), "3");
    EXPECT_TRUE(GetAllTyped("").empty());
    EXPECT_TRUE(GetAllFloats("flag*f*odd").empty());
}

// A missing equals sign, a value that is not entirely an integer, and a repeated key each throw,
// so no entry is dropped or overwritten silently.
TEST(StringReadTest, RefusesMalformedRecords) {
    EXPECT_THROW(StringRead::GetAllInts("i*a"), std::out_of_range);
    EXPECT_THROW(StringRead::GetAllInts("i*a=1.5"), std::invalid_argument);
    EXPECT_THROW(StringRead::GetAllInts("i*a=1|i*a=2"), std::invalid_argument);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
