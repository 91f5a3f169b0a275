/*
 * Sends values through the serializer to JSON text and back, and checks what survives. RoundTrip
 * leaves the text and the list of engine objects in the fixture, so a test can look at both after
 * the call. The error cases skip serializing and feed hand-written JSON straight to Deserialize.
 */
#include "engine/serialize/ObjectSerializer.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

namespace {

struct Animal : Tracked {
    static void Describe(TypeBuilder<Animal> type) { type.Field("home", &Animal::home); }
    Ref<GameObject> home;
};

struct Cat : Animal {
    static void Describe(TypeBuilder<Cat> type) {
        type.Base<Animal>().FieldPair("_toys", &Cat::toys);
    }
    OrderedMap<std::string, Ref<GameObject>> toys;
};

using Zoo = std::vector<Shared<Animal>>;

class SerializerTest : public WorldTest {
protected:
    SerializerTest() { types.Add<Animal, Cat>(); }

    template <class T>
    T RoundTrip(const T& value) {
        text = ObjectSerializer::Serialize(Any(value), objects).Dump();
        // Reads from the dumped text rather than the Json in memory, so writing and parsing are
        // tested too. The engine objects come back through the list that Serialize filled.
        return ObjectSerializer::Deserialize(Json::Parse(text), TypeOf<T>(), objects)
            .template As<T>();
    }

    std::string text;
    ObjectList objects;
};

TEST_F(SerializerTest, KeepsClassesIdentityAndEngineObjects) {
    const auto cat = MakeShared<Cat>();
    cat->home = CreateGameObject("Basket");
    cat->toys["ball"] = CreateGameObject("Ball");

    const Zoo zoo = RoundTrip(Zoo{cat, nullptr, cat});
    ASSERT_EQ(zoo.size(), 3u);
    // One cat listed twice must come back as one new object, not two, and not as the original.
    EXPECT_TRUE(zoo[0] == zoo[2] && zoo[0] != cat && !zoo[1]);
    EXPECT_EQ(zoo[0]->home, cat->home);
    EXPECT_EQ(zoo[0].As<Cat>()->toys.At("ball"), Find("Ball"));
    // Home is declared in the base, ahead of the toys, so the basket gets index 0 and the ball is
    // "$eref:1".
    EXPECT_THAT(objects, ElementsAre(Find("Basket"), Find("Ball")));
    for (const char* entry : {"$id", "$iref:0", "$eref:1", "$rlength", "$rcontent",
                              "_serializedJson_toys", "_serializedObject_toys"}) {
        EXPECT_THAT(text, HasSubstr(entry));
    }
}

TEST_F(SerializerTest, FloatsComeBackBitForBit) {
    for (const float number : {0.1f, -0.0f, 7.038531e-26f, 1e-45f, 3.4028235e38f, INFINITY, NAN}) {
        // Bits are compared because NaN differs from itself and -0.0f equals 0.0f, so a plain
        // comparison would fail on one and miss the lost sign of the other.
        EXPECT_EQ(std::bit_cast<unsigned>(RoundTrip(number)), std::bit_cast<unsigned>(number));
    }
}

TEST_F(SerializerTest, BadTextIsAnErrorThatNamesItsPlace) {
    // Each element goes into a list that claims a length of 1 and is read with no engine objects.
    // So "$eref:0" has nothing to point at, and "null, null" contradicts "$rlength".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$id": 0, "$type": "Dog"})", "at /List<Animal>/0: there is no type \"Dog\""},
        {R"({"$id": 0, "$type": "Transform"})", "Transform cannot be made"},
        {R"({"$id": 0, "home": "$eref:0"})",
         "at /List<Animal>/0/home: \"$eref:0\" refers to nothing"},
        {R"("$iref:4")", "refers to nothing"},
        {R"(null, null)", "$rlength"}};
    for (const auto& [element, expected] : cases) {
        const Json json = Json::Parse(fmt::format(
            R"({{"$type": "List<Animal>", "$value": {{"$rlength": 1, "$rcontent": [{}]}}}})",
            element));
        EXPECT_THAT([&] { ObjectSerializer::Deserialize(json, TypeOf<Zoo>(), {}); },
                    testing::ThrowsMessage<SerializationError>(HasSubstr(expected)));
    }
}

}  // namespace

}  // namespace QZ::Vorlund::Engine
