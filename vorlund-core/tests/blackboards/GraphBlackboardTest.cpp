/*
 * Exercises a blackboard component that keeps graph variables, which can be reached through typed
 * keys or by name through FindVariable. Both ways lead to the same value, and the tests follow a
 * write from one side to the other: which listeners hear it, which value types are refused and
 * which writes a lock stops. Each test starts from the board that the fixture loads.
 */
#include "vorlund-core/blackboards/GraphBlackboard.h"

#include "engine/tests/support/GraphRig.h"

#include "vorlund-core/tests/support/CoreTest.h"
#include "vorlund-core/variables/Keys.h"
#include "vorlund-core/variables/VariablePseudo.h"

namespace QZ::Vorlund::Core {

namespace {

using testing::ElementsAre;

class GraphBlackboardTest : public CoreTest {
protected:
    GraphBlackboardTest() {
        // Level is a float key on purpose, while the board's value 3 is an int, so that key must
        // not match. New has no variable at first, and Whole supplies an int variable for the
        // refusal test.
        AddContent("keys/k.json", R"([{"type": "floatCVK", "each": ["Speed", "Level", "New"]},
            {"type": "intCVK", "name": "Whole"}])");
        board = LoadObject(R"({"name": "Board", "components": [{"type": "GraphBlackboard",
            "variables": {"Speed": 1.5, "Level": 3, "Path": {"type": "Ray"}}}]})")
                    ->GetComponent<GraphBlackboard>();
    }
    Ref<floatCVK> Key(const std::string& name) { return Content<floatCVK>("@keys/" + name); }

    Ref<GraphBlackboard> board;
};

TEST_F(GraphBlackboardTest, KeysFindVariablesByNameAndType) {
    EXPECT_EQ(Key("Speed")->Get(board)->Value(), 1.5f);
    EXPECT_EQ(board->Get<int>("Level")->Value(), 3);
    // A variable of the right name but another type counts as not found, and so does a missing
    // one: the result is empty, and nothing is thrown.
    EXPECT_FALSE(Key("Level")->Get(board));
    EXPECT_FALSE(Key("New")->Get(board));

    board->SetValueOrCreateNewAndSet(Key("New"), Any(4.f));
    EXPECT_EQ(board->FindVariable("New")->Value(), Any(4.f));
    board->Remove(Key("Speed"));
    EXPECT_FALSE(board->HasKey(Key("Speed")));
    // Speed, Level and Path plus the created New, less the removed Speed. Level was second and has
    // moved to the front.
    EXPECT_EQ(board->Variables().size(), 3u);
    EXPECT_EQ(board->StringKeyDictionary().At("Path")->BoxedValue(), Any(Ray()));
    EXPECT_EQ(board->VariablePseudos().front()->VariableID(), "Level");
}

TEST_F(GraphBlackboardTest, EveryTracedWriteReachesTheListenersOnce) {
    std::vector<float> heard;
    const Var<float> speed = Key("Speed")->Get(board);
    speed->onVariableChanged().Add([&] { heard.push_back(-1); });
    // Not heard, although an untyped listener is present: that event starts only once the typed
    // event has a listener.
    speed->SetValue(2);
    speed->onVariableValueChanged().Add([&](float value) { heard.push_back(value); });
    // Asking for the event a second time must not hook it up again, or later writes would be heard
    // twice.
    speed->onVariableValueChanged();

    // The int 3 is accepted on this side and reaches the typed listener as a float.
    board->FindVariable("Speed")->SetValue(Any(3));
    board->SetValueOrCreateNewAndSet(Key("Speed"), Any(4.f));
    // The value is 4 already, so nothing is raised, and SetNonTraced changes it to 5 in silence.
    // That leaves 3 and 4, each followed by the untyped -1.
    speed->SetValue(4);
    speed->SetNonTraced(5);
    EXPECT_THAT(heard, ElementsAre(3, -1, 4, -1));
    EXPECT_THROW(speed->SetBoxedValue("fast"), InvalidCastError);
    EXPECT_EQ(speed->Value(), 5);
}

TEST_F(GraphBlackboardTest, AnUntypedWriteOfAnotherValueTypeIsRefusedAndTheValueStays) {
    const Var<float> speed = Key("Speed")->Get(board);
    // The int 2 is refused although it would fit a float, and so is an int variable passed as the
    // value; only Any(2.f) gets through.
    EXPECT_THROW(speed->SetBoxedValue(Any(2)), InvalidCastError);
    EXPECT_THROW(board->SetValueOrCreateNewAndSet(Key("Speed"), Any(2)), InvalidCastError);
    EXPECT_THROW(board->SetValueOrCreateNewAndSet(
                     Key("Speed"), Content<intCVK>("@keys/Whole")->CreateVariable(2)),
                 InvalidCastError);
    EXPECT_EQ(speed->Value(), 1.5f);
    speed->SetBoxedValue(Any(2.f));
    EXPECT_EQ(speed->Value(), 2.f);
}

/// Hears a variable's typed event.
struct Hearer : Tracked {
    // A member function and not a lambda, so that the same listener can be named again for
    // removal.
    void Heard(float value) { heard.push_back(value); }
    std::vector<float> heard;
};

TEST_F(GraphBlackboardTest, OnlyATypedListenerStartsTheUntypedEventAndItStaysStarted) {
    const Var<float> speed = Key("Speed")->Get(board);
    int untyped = 0;
    speed->onVariableChanged().Add([&] { ++untyped; });
    Hearer hearer;
    EXPECT_FALSE(speed->onVariableValueChanged().HasListeners());
    // Removing a listener that was never added must not start the untyped event, which is why the
    // write of 2 leaves the count at 0.
    speed->onVariableValueChanged().Remove(&hearer, &Hearer::Heard);
    board->FindVariable("Speed")->SetValue(Any(2.f));
    EXPECT_EQ(untyped, 0);

    speed->onVariableValueChanged().Add(&hearer, &Hearer::Heard);
    board->FindVariable("Speed")->SetValue(Any(3.f));
    // With the typed listener gone, the untyped event keeps running: the writes of 3 and 4 are
    // both counted, while hearer has only the 3.
    speed->onVariableValueChanged().Remove(&hearer, &Hearer::Heard);
    board->FindVariable("Speed")->SetValue(Any(4.f));
    EXPECT_EQ(untyped, 2);
    EXPECT_THAT(hearer.heard, ElementsAre(3));
}

TEST_F(GraphBlackboardTest, ALockedGraphVariableIgnoresTheGraphsOwnWrites) {
    const GraphRig graph(
        {R"([{"id": "set", "node": "SetVariable", "Variable": "$Speed", "Value": 2.0}])",
         R"({"Speed": 1.5})", R"({"Speed": 1.5})", "", "GraphBlackboard"});
    const auto own = graph.owner->GetBlackboard().As<GraphBlackboard>();
    const Var<float> speed = Key("Speed")->Get(own);
    speed->SetIsLocked(true);
    // While the variable is locked, neither the graph's node nor a write to the graph variable
    // gets through. After unlocking, the same node sets 2.
    graph.Send("set");
    graph.Variable("Speed")->SetValue(Any(3.f));
    EXPECT_EQ(speed->Value(), 1.5f);
    speed->SetIsLocked(false);
    graph.Send("set");
    EXPECT_EQ(speed->Value(), 2.f);
}

TEST_F(GraphBlackboardTest, ALockStopsUntypedWritesOnly) {
    const Var<float> speed = Key("Speed")->Get(board);
    int lockChanges = 0;
    speed->onVariableLockChanged().Add([&] { ++lockChanges; });
    speed->SetIsLocked(true);
    // Locking twice is one change, so the event is raised once.
    speed->SetIsLocked(true);
    EXPECT_EQ(lockChanges, 1);

    // Writes that carry a boxed value are dropped without an exception while locked, even if the
    // type fits. The typed SetValue below ignores the lock.
    speed->SetBoxedValue(Any(2.f));
    board->SetValueOrCreateNewAndSet(Key("Speed"), Any(2.f));
    EXPECT_EQ(speed->Value(), 1.5f);
    speed->SetValue(2);
    EXPECT_EQ(speed->Value(), 2);
}

TEST_F(GraphBlackboardTest, RefusesToShareVariables) {
    const Var<float> speed = Key("Speed")->Get(board);
    board->ReplaceOrCreateAdd(Key("Speed"), Key("Speed")->CreateVariable(9));
    speed->SetImportFromGlobalBlackboard(true);
    board->OverrideBlackboard(board);

    // Compares the variables themselves, not their values: the one offered with 9 was not taken
    // in. None of the three calls throws, so the log is the sign that they were refused.
    EXPECT_EQ(Key("Speed")->Get(board), speed);
    EXPECT_FALSE(speed->ImportFromGlobalBlackboard());
    EXPECT_THAT(TakeInfos(), ElementsAre("Not Allowed for now...", "NotSupported"));
    EXPECT_THAT(TakeErrors(), ElementsAre("NOT IMPLEMENTED!"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
