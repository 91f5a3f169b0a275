/*
 * Tests state machines that run inside a state of another machine. The fixture loads a hero and
 * drives its own outer machine by hand; the tests put nested hosts into it as plain objects,
 * assets or components, and step frames to let inner transitions fire. Results are read from the
 * trace of entered and exited states and from the logged errors. A nested machine must be
 * initialized before its host is entered, and several tests pin what happens when it is not or
 * when it has no first state.
 */
#include "vorlund-core/actors/variants/SimplexActor.h"
#include "vorlund-core/game-mode/GameModeRunningBranchStateMachine.h"
#include "vorlund-core/states/nested/ActivationStateMachineComponent.h"
#include "vorlund-core/states/nested/SubStateMachineStates.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

using Binding = ActorStateBinding;

/// Stays in its initial state, and counts how often it is asked to leave it.
class Undecided : public ActivationStateMachineComponent {
public:
    int asked = 0;

private:
    // Always answers no after counting, so the machine stays in its initial state and one answer
    // never cuts off the remaining questions.
    bool Ask() { return ++asked, false; }
    // Not counted, so a frame spent in the initial state adds exactly four to `asked`.
    bool DecideBeginDeactivate() override { return false; }
    bool DecideBeginActivate() override { return false; }
    bool DecideInitiallyActivating() override { return Ask(); }
    bool DecideInitiallyActivated() override { return Ask(); }
    bool DecideInitiallyDeactivated() override { return Ask(); }
    bool DecideInitiallyDeactivating() override { return Ask(); }
    bool DecideRevertActivating() override { return false; }
    bool DecideContinueActivating() override { return false; }
    bool DecideContinueDeactivating() override { return false; }
    bool DecideRevertDeactivating() override { return false; }
};

/// A hero that raises its frames, with a machine component that its blackboard names.
class NestedMachineTest : public StateTest {
protected:
    // Types and content are added before the object is loaded, because its JSON refers to both.
    // The hero's own states are all empty, so the trace holds only what the tests' machines do.
    void SetUp() override {
        types.Add<Undecided>();
        AddContent("keys/test.json", R"({"type": "StateMachineComponentCVK", "name": "Inner"})");
        AddContent("states/test.json",
                   R"([{"type": "LinkedSubStateMachineActorState", "name": "Linked",
                        "_stateMachineComponent": "@keys/Inner"},
                       {"type": "SubStateMachineActorState", "name": "Sub"}])");
        LoadObject(R"({"name": "Hero", "components": [
            {"type": "SimplexActor", "_actorBlackboard": "#self", "_initializeState": "Empty",
             "_beginningState": "Empty", "_runningState": "Empty", "_stoppingState": "Empty"},
            {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/Inner": "#inner"}},
            {"type": "StateMachineComponent", "id": "inner", "_actorStateMachine": {
                "InitialState": "#A", "Bindings": [{"FromState": "#A", "ToState": "#B"}]}}],
            "children": [{"name": "Undecided", "components": [{"type": "Undecided", "_optInitialState": "Empty"}]},)" +
                   States("ABCD") + "]}");
        hero = Find<Actor>("Hero");
        hero->InitializeIfNot();
        hero->Begin();
        a = State("A"), b = State("B"), c = State("C"), d = State("D");
        pool = Find<IScriptableObjectPool>("Hero");
        // Without bindings this outer machine changes state only when a test tells it to. The pool
        // belongs to the loaded hero, so it can be looked up only after loading.
        machine.Initialize({}, pool);
    }

    ActorStateMachine machine;
    Ref<Actor> hero;
    Ref<TracedState> a, b, c, d;
    Ref<IScriptableObjectPool> pool;
};

// The parallel state c is entered before the initial state a, and exited before the current state
// b. Finishing a does not move the nested machine by itself; the step does, through the binding.
// Entering the host a second time starts over at a, not at b where it stopped.
TEST_F(NestedMachineTest, APlainNestedStateRunsItsMachineEachFrameBesideItsParallelStates) {
    SimplexSubStateMachineState nested;
    nested.Initialize(pool, {Binding::OnFinish(a, b)}, {c});
    // Set after Initialize, which is early enough because the initial state matters only at the
    // start.
    nested.InitialState = a;
    machine.Start(hero, &nested);
    a->Finish();
    Step();
    EXPECT_EQ(nested.GetStateMachine().CurrentState(), b);
    machine.SetState(d);
    EXPECT_FALSE(nested.GetStateMachine().IsRunning());
    machine.SetState(&nested);
    EXPECT_EQ(Trace(), "+C +A -A +B -C -B +D -D +C +A");
}

// The linked state finds its machine through the blackboard entry for the Inner key, which holds
// the component with the id inner. Leaving the linked state must stop both the component and the
// machine within it, and entering it again begins at A, hence the last "+A".
TEST_F(NestedMachineTest, ALinkedStateEntersAndExitsTheMachineComponentOfTheBlackboard) {
    const auto inner = Find<StateMachineComponent>("Hero");
    inner->Initialize(pool);
    machine.Start(hero, Content<ActorState>("@states/Linked"));
    EXPECT_TRUE(inner->IsRunning());
    a->Finish();
    Step();
    machine.SetState(c);
    EXPECT_FALSE(inner->IsRunning() || inner->GetStateMachine().IsRunning());
    machine.SetState(Content<ActorState>("@states/Linked"));
    EXPECT_EQ(Trace(), "+A -A +B -B +C -C +A");
}

// The component counts as running because it was entered, while the machine inside it refused to
// start. The empty trace shows that A was never reached.
TEST_F(NestedMachineTest, ANestedMachineEnteredBeforeItsOwnerInitializedItRefusesToStart) {
    const auto inner = Find<StateMachineComponent>("Hero");
    machine.Start(hero, Content<ActorState>("@states/Linked"));
    EXPECT_THAT(TakeErrors(), ElementsAre("You have to initialize this state machine first!"));
    EXPECT_TRUE(inner->IsRunning());
    EXPECT_FALSE(inner->IsInitialized() || inner->GetStateMachine().IsRunning());
    EXPECT_EQ(Trace(), "");
}

// The parallel machine was already initialized on its own. If the host initialized it again, its
// transitions would be bound twice and one frame would ask eight times instead of four.
TEST_F(NestedMachineTest, APlainNestedStateLeavesAnInitializedParallelMachineAloneSoItBindsOnce) {
    const auto undecided = Find<Undecided>("Undecided");
    undecided->Initialize(pool);
    SimplexSubStateMachineState nested;
    nested.Initialize(pool, {}, {undecided});
    nested.InitialState = a;
    machine.Start(hero, &nested);
    // Drops whatever was asked during the start, so that only the next frame is counted.
    undecided->asked = 0;
    Step();
    EXPECT_EQ(undecided->asked, 4) << "each of the four ways out of its initial state, once";
}

// The activated state of the first machine is the branch, its deactivated state is itself, and the
// branch refers back to both. Initializing one must reach the other and yet stop at a machine
// already visited, or the cycle would never end.
TEST_F(NestedMachineTest, MachinesThatHoldThemselvesOrEachOtherInitializeOnceEach) {
    LoadObject(R"({"name": "Pair", "components": [
        {"type": "Undecided", "id": "undecided", "_optInitialState": "Empty",
         "_optActivatedState": "#branch", "_optDeactivatedState": "#undecided"},
        {"type": "GameModeRunningBranchStateMachine", "id": "branch",
         "_stateInfo": {"InitialState": "#undecided", "RunningState": "#branch"}}]})");
    const auto undecided = Find<Undecided>("Pair");
    undecided->Initialize(pool);
    EXPECT_TRUE(undecided->IsInitialized());
    EXPECT_TRUE(Find<GameModeRunningBranchStateMachine>("Pair")->IsInitialized());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    machine.Start(hero, undecided);
    undecided->asked = 0;
    Step();
    EXPECT_EQ(undecided->asked, 4) << "each of the four ways out of its initial state, once";
}

// Finishing the outer machine exits the host, which then finishes its nested machine, so a start
// that failed gives a second error. An uninitialized machine repeats the same complaint both
// times; an initialized one without a first state gives a different one for each call.
TEST_F(NestedMachineTest, AHostFinishesItsMachineAsItExitsAndAMachineThatNeverStartedRefuses) {
    const std::string notRunning =
        "State machine is already NOT running. You have to Start it in order to finish it.";
    SimplexSubStateMachineState plain;
    // Initialized but left without a first state, so the start gets past the initialization check
    // and fails on the missing state.
    plain.Initialize(pool, {});
    const struct {
        const char* host;
        StateRef state;
        std::string startError, finishError;
    } cases[] = {{"uninitialized component", Content<ActorState>("@states/Linked"),
                  "You have to initialize this state machine first!",
                  "You have to initialize this state machine first!"},
                 {"asset without a first state", Content<ActorState>("@states/Sub"),
                  "The state machine has no initial state", notRunning},
                 {"plain object without a first state", &plain,
                  "The state machine has no initial state", notRunning}};
    for (const auto& [host, state, startError, finishError] : cases) {
        SCOPED_TRACE(host);
        machine.Start(hero, state);
        EXPECT_THAT(TakeErrors(), ElementsAre(startError));
        machine.Finish();
        EXPECT_THAT(TakeErrors(), ElementsAre(finishError));
    }
}

// The callback moves the outer machine to d while the nested machine is still inside its own
// start. The host exits before that machine counts as running, hence the one error, yet nothing
// nested may still run once the start has returned. The outer machine must stay in d, so the trace
// has no "-D".
TEST_F(NestedMachineTest, AHostThatExitsDuringItsMachinesFirstEntryFinishesItWhenTheStartReturns) {
    SimplexCallbackState leaving;
    leaving.onEnter.Add([&] { machine.SetState(d); });
    SimplexSubStateMachineState nested;
    nested.Initialize(pool, {});
    nested.InitialState = &leaving;
    machine.Start(hero, c);
    machine.SetState(&nested);
    EXPECT_THAT(TakeErrors(), ElementsAre("State machine is already NOT running. You have to Start "
                                          "it in order to finish it."));
    EXPECT_EQ(machine.CurrentState(), d);
    EXPECT_FALSE(nested.IsRunning() || leaving.IsRunning() || nested.GetStateMachine().IsRunning());
    EXPECT_EQ(Trace(), "+C -C +D");
}

}  // namespace

}  // namespace QZ::Vorlund::Core
