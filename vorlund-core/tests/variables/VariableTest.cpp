/*
 * Tests variables and the keys that create them. The first tests settle which writes count as a
 * change, comparing a preconfigured class with the generic one. Others follow the order of events
 * through nested, failing and owner-dropping listeners, and the refusal of boxed values of the
 * wrong type. The rest cover how keys build their ids and how the current world's registry decides
 * which variables can be made.
 */
#include "vorlund-core/tests/support/CoreTest.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

namespace {

using VariableTest = CoreTest;

/// Whether the write raises an event on a variable of the preconfigured class. The generic class
/// must agree.
template <class T>
bool Changes(const T& from, const T& to) {
    // The first value is written before the listener is added, so only the second write can set
    // the flag.
    const auto raises = [&](const Var<T>& variable) {
        bool raised = false;
        variable->SetValue(from);
        variable->onVariableValueChanged().Add([&] { raised = true; });
        variable->SetValue(to);
        return raised;
    };
    const bool raised = raises(CreateVariableOfType(TypeOf<T>()).template As<IVariable<T>>());
    EXPECT_EQ(raises(MakeShared<CustomVariable<T>>()), raised) << TypeOf<T>().Name();
    return raised;
}

// Zero equals negative zero, and NaN differs even from itself. Vectors have a tolerance: an offset
// of 0.000009 is no change, 0.00001 is one. Colors have none, so 1e-9 counts.
TEST_F(VariableTest, EachValueTypeHasItsOwnIdeaOfAChange) {
    EXPECT_FALSE(Changes(0.0f, -0.0f));
    EXPECT_TRUE(Changes(NAN, NAN));
    EXPECT_FALSE(Changes(Vector3(0), Vector3(0.000009f, 0, 0)));
    EXPECT_TRUE(Changes(Vector3(0), Vector3(0.00001f, 0, 0)));
    EXPECT_FALSE(Changes(Vector4(0), Vector4(0, 0, 0, 0.000009f)));
    // A negated quaternion describes the same rotation but still counts as a change, and an
    // all-zero one differs even from its equal.
    EXPECT_TRUE(Changes(Quaternion(), -Quaternion()));
    EXPECT_TRUE(Changes(Quaternion(0, 0, 0, 0), Quaternion(0, 0, 0, 0)));
    EXPECT_FALSE(Changes(Color{1, 0, 0, 1}, Color{1, 0, 0, 1}));
    EXPECT_TRUE(Changes(Color{1, 0, 0, 1}, Color{1, 1e-9f, 0, 1}));
    // Lists compare by identity, so two separate empty lists differ.
    EXPECT_TRUE(Changes(MakeShared<std::vector<Vector3>>(), MakeShared<std::vector<Vector3>>()));

    const Ref<GameObject> object = CreateGameObject("Gone");
    EXPECT_TRUE(Changes(object, {}));
    // A destroyed object compares equal to null, so replacing it with null is no longer a change.
    DestroyImmediate(object);
    EXPECT_FALSE(Changes(object, {}));
}

TEST_F(VariableTest, ATextVariableChangesOnlyWhenItsContentDoes) {
    EXPECT_FALSE(Changes(std::string("same"), std::string("same")));
    EXPECT_TRUE(Changes(std::string("same"), std::string("Same")));
    EXPECT_TRUE(Changes(std::string(), std::string(" ")));
}

// The write of 3 is silent because no typed listener exists yet, and locking twice raises one
// event. Writing 5 makes the first typed listener write 6, whose whole raise, "6" then "untyped",
// runs inside the raise of 5. The outer raise then goes on with its own value, giving "5" and
// "untyped".
TEST_F(VariableTest, TheUntypedEventFollowsTheTypedOneAndNeedsIt) {
    const Var<int> variable = MakeShared<IntVariable>();
    std::vector<std::string> heard;
    variable->onVariableChanged().Add([&] { heard.push_back("untyped"); });
    variable->onVariableLockChanged().Add([&] { heard.push_back("lock"); });
    variable->SetValue(3);
    variable->SetIsLocked(true);
    variable->SetIsLocked(true);

    variable->onVariableValueChanged().Add(
        [&](int value) { value == 5 ? variable->SetValue(6) : void(); });
    variable->onVariableValueChanged().Add(
        [&](int value) { heard.push_back(std::to_string(value)); });
    variable->SetValue(5);
    // Neither this write nor the boxed one below raises an event, even with listeners present.
    variable->SetNonTraced(7);
    variable->SetBoxedValue(Any(8));
    EXPECT_THAT(heard, ElementsAre("lock", "6", "untyped", "5", "untyped"));
}

// The value is stored before listeners run, so it stays at 2 when the first one throws. The
// exception reaches the caller and skips both the later typed listener and the untyped event.
TEST_F(VariableTest, AFailingListenerEndsTheRaiseAfterTheValueIsStored) {
    const Var<float> variable = MakeShared<FloatVariable>();
    std::vector<std::string> heard;
    variable->onVariableValueChanged().Add([](float) { throw std::runtime_error("refused"); });
    variable->onVariableValueChanged().Add([&] { heard.push_back("typed"); });
    variable->onVariableChanged().Add([&] { heard.push_back("untyped"); });
    EXPECT_THROW(variable->SetValue(2), std::runtime_error);
    EXPECT_EQ(variable->Value(), 2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(VariableTest, AListenerMayLetGoOfTheLastOwner) {
    Var<int> variable = MakeShared<IntVariable>();
    Any heard;
    // Drops the only owner in the middle of the raise. The variable must stay alive until the
    // untyped event has run, which still reads 1 from it.
    variable->onVariableValueChanged().Add([&] { variable = nullptr; });
    variable->onVariableChanged().Add([&](const Var<>& changed) { heard = changed->BoxedValue(); });
    variable->SetValue(1);
    EXPECT_EQ(heard, Any(1));
}

// Boxed writes do not convert: an int is refused by a float variable, and a game object by a
// transform variable. Null is refused for a number, which keeps 2.5, but clears a reference.
TEST_F(VariableTest, ABoxedValueOfAnotherTypeIsRefused) {
    const auto number = CreateAsset<floatCVK>("Speed")->CreateVariable(2.5f);
    EXPECT_THROW(number->SetBoxedValue(Any(1)), InvalidCastError);
    EXPECT_THROW(number->SetBoxedValue({}), InvalidCastError);
    EXPECT_EQ(number->Value(), 2.5f);

    const Ref<GameObject> object = CreateGameObject("Aim");
    const auto aim = CreateAsset<TransformCVK>("Aim")->CreateVariable(object->GetTransform());
    EXPECT_THROW(aim->SetBoxedValue(Any(object)), InvalidCastError);
    aim->SetBoxedValue({});
    EXPECT_FALSE(aim->Value());
}

// Prefixed inherits the id and keywords of Plain and only switches the prefix on. Team takes its
// text, Red; Slot takes the name of the key Left. The pairs are joined by a comma and set before
// the id with an underscore. The global blackboard id does not change.
TEST_F(VariableTest, KeywordsPrefixAnIdOnlyWhenAskedTo) {
    AddContent("keys/test.json", R"([{"type": "GenericKey", "each": ["Team", "Slot", "Left"]},
        {"type": "floatCVK", "name": "Plain", "_id": "Health", "_keywordSetup": [{"Key": "@keys/Team", "StringValue": "Red"},
            {"Key": "@keys/Slot", "_useKeyForValue": true, "ObjectValue": "@keys/Left"}]},
        {"name": "Prefixed", "extends": "@keys/Plain", "_addPrefixKeywords": true}])");
    for (const auto& [name, id] :
         {std::pair{"@keys/Plain", "Health"}, {"@keys/Prefixed", "Team=Red,Slot=Left_Health"}}) {
        const auto key = Content<floatCVK>(name);
        key->UpdateKeywordString();
        EXPECT_EQ(key->VariableID(), id);
        EXPECT_EQ(key->GlobalBlackboardID(), "float");
    }
}

TEST_F(VariableTest, AKeyNamesTheTypeOfTheVariablesThatItMakes) {
    AddContent("keys/test.json",
               R"([{"type": "floatCVK", "name": "Speed"}, {"type": "stringCVK", "name": "Label"},
        {"type": "GameObjectCVK", "name": "Target"}, {"type": "ListGameObjectCVK", "name": "Crowd"}])");
    for (const char* name : {"@keys/Speed", "@keys/Label", "@keys/Target", "@keys/Crowd"}) {
        const auto key = Content<CustomVariableKey<>>(name);
        EXPECT_EQ(key->VariableType(), CreateVariableOfType(key->ValueType())->VariableType())
            << name;
    }
    // The key names the generic class, even where a preconfigured one such as FloatVariable
    // exists.
    EXPECT_EQ(Content<floatCVK>("@keys/Speed")->VariableType(), TypeOf<CustomVariable<float>>());
}

TEST_F(VariableTest, AWorldMakesVariablesOnlyForTheValueTypesThatItsOwnRegistryHolds) {
    TypeRegistry counts;
    counts.Add<intCVK>();
    // Becomes the current world while it lives, so the calls below use its registry, which knows
    // only the int key.
    const World other(counts);
    EXPECT_EQ(CreateVariableOfType(TypeOf<int>())->VariableType(), TypeOf<CustomVariable<int>>());
    EXPECT_TRUE(
        AdaptGraphVariable(MakeShared<GraphVariable>("Count", Any(1))).As<IVariable<int>>());

    try {
        CreateVariableOfType(TypeOf<float>());
        ADD_FAILURE() << "a float variable was made in a world that knows no float key";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("No variable can hold float"));
    }
    // Adapting a graph variable of an unknown value type does not throw. The result lacks the
    // typed interface but can still be read as a boxed value.
    const Var<> speed = AdaptGraphVariable(MakeShared<GraphVariable>("Speed", Any(1.f)));
    EXPECT_FALSE(speed.As<IVariable<float>>());
    EXPECT_EQ(speed->BoxedValue().As<float>(), 1.f);
}

}  // namespace

}  // namespace QZ::Vorlund::Core
