/*
 * Runs an actor state machine through starts, switches, refusals and finishes, and checks the
 * order of its effects as one trace string. The fixture loads an actor with four scene states and
 * a pool, plus assets that the machine runs as pooled copies. A test binds states together, starts
 * the machine and then drives it by direct switches, triggers, callbacks or evaluation. The last
 * tests export bindings from node graphs and feed them to the same machine. Reading the trace or
 * the errors empties them, so each check covers what happened since the previous reading.
 */
#include "vorlund-core/pooling/assets/GeneralScriptableObjectPool.h"
#include "vorlund-core/states/SimplexActorState.h"
#include "vorlund-core/states/machine/ActorStateGraph.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

using Binding = ActorStateBinding;

/// Says when the pool hands out a copy of it.
class TakenAsset : public TracedAsset {
    void OnCheckoutRetrieval() override { Log::Info("take " + Name()); }
};

class MachineTest : public StateTest {
protected:
    void SetUp() override {
        // The JSON below names TakenAsset as a type, so the type is registered first.
        types.Add<TakenAsset>();
        AddContent("states/test.json", R"([
            {"type": "EmptyActorStateTransition", "name": "Always"},
            {"type": "TriggerActorStateTransition", "name": "Trigger"},
            {"type": "TracedAsset", "each": ["P", "Q"]}, {"type": "TakenAsset", "name": "T"}])");
        LoadObject(
            R"({"name": "Hero", "components": [{"type": "MonoActor"}, {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"}],
                       "children": [)" +
            States("ABCD") + "]}");
        a = State("A"), b = State("B"), c = State("C"), d = State("D");
        always = Content<ActorStateTransition>("@states/Always");
        trigger = Content<TriggerActorStateTransition>("@states/Trigger");
        pool = Find<IScriptableObjectPool>("Hero");
    }
    // Initializes before starting, so bindings and pool are in place when the first state is
    // entered. Tests that restart, or that need a missing pool, call the machine's own Start
    // instead.
    void Start(ActorStateMachine& which, const std::vector<Binding>& bindings,
               const StateRef& first) {
        which.Initialize(bindings, pool);
        which.Start(Find<Actor>("Hero"), first);
    }

    ActorStateMachine machine;
    // These live in the scene and are entered themselves, so a test can compare them with
    // CurrentState directly. States from "@states/" run as copies, and the current state is then
    // not the asset.
    Ref<TracedState> a, b, c, d;
    Ref<ActorStateTransition> always;
    Ref<TriggerActorStateTransition> trigger;
    Ref<IScriptableObjectPool> pool;
};

// An instant state is finished as soon as it is entered, so Start alone runs from A through B to
// C. The start is announced after the entry, as "+A >A", with no state to come from; a switch is
// announced between exit and entry, as "-A A>B +B".
TEST_F(MachineTest, PassesAChainInOneCallAndAnnouncesEachSwitchBetweenExitAndEntry) {
    a->instant = b->instant = true;
    machine.onStateTransition.Add([](const StateRef& from, const StateRef& to, const auto&) {
        Log::Info((from ? from->Name() : "") + ">" + to->Name());
    });
    Start(machine, {Binding::OnFinish(a, b), Binding::OnFinish(b, c)}, a);
    machine.Finish();
    EXPECT_EQ(Trace(), "+A >A -A A>B +B -B B>C +C -C");
}

// The start's announcement follows the first entry. By then that entry has already switched to b,
// so b must be the last state announced.
TEST_F(MachineTest, TheStartAnnouncesTheStateThatTheFirstEntryMovedOnTo) {
    SimplexCallbackState first;
    first.onEnter.Add([&] { machine.SetState(b); });
    StateRef announced;
    machine.onStateTransition.Add(
        [&](const StateRef&, const StateRef& to, const auto&) { announced = to; });
    Start(machine, {}, &first);
    EXPECT_EQ(announced, b);
}

// T logs when the pool hands out its copy, which puts the checkout into the trace between "-A" and
// "+T".
TEST_F(MachineTest, ASwitchExitsTheCurrentStateBeforeItTakesTheTargetsCopy) {
    Start(machine, {}, a);
    machine.SetState(Content<ActorState>("@states/T"));
    EXPECT_EQ(Trace(), "+A -A take T +T");
}

// The switch happens inside the first entry, so both the exit of first and the entry of second
// still see a machine that is not running. It counts as running once Start has returned.
TEST_F(MachineTest, TheMachineIsNotRunningUntilItsFirstEntryIsOverAlsoInASwitchMadeThere) {
    SimplexCallbackState first, second;
    std::vector<bool> running;
    first.onEnter.Add([&] { machine.SetState(&second); });
    first.onExit.Add([&] { running.push_back(machine.IsRunning()); });
    second.onEnter.Add([&] { running.push_back(machine.IsRunning()); });
    Start(machine, {}, &first);
    EXPECT_THAT(running, ElementsAre(false, false));
    EXPECT_TRUE(machine.IsRunning());
}

// IsRunning is still false during the first entry, so the refusal cannot rest on that flag alone.
// The callback state writes nothing to the trace, hence an empty trace shows that b was not
// entered.
TEST_F(MachineTest, AStartFromInsideTheFirstEntryIsRefusedSoThatNoSecondStateIsEntered) {
    SimplexCallbackState first;
    first.onEnter.Add([&] { machine.Start(Find<Actor>("Hero"), b); });
    Start(machine, {}, &first);
    EXPECT_THAT(TakeErrors(), ElementsAre("State machine is already running. You have to Finish "
                                          "it in order to start it again."));
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(machine.CurrentState(), &first);
}

TEST_F(MachineTest, ASwitchThatHasNothingToEnterIsRefusedAndTheCurrentStateStays) {
    const struct {
        StateRef target;
        const char* error;
    } cases[] = {{{}, "The state to follow A"},
                 {Content<ActorState>("@states/P"), "failed to provide ScriptableObjectPool!"}};
    for (const auto& [target, error] : cases) {
        SCOPED_TRACE(error);
        ActorStateMachine unpooled;
        unpooled.Initialize({}, {});
        unpooled.Start(Find<Actor>("Hero"), a);
        unpooled.SetState(target);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(unpooled.CurrentState(), a);
        EXPECT_TRUE(a->IsRunning());
        // The next round starts the same a in a new machine, so it is finished here and its trace
        // thrown away.
        unpooled.Finish();
        Trace();
    }
}

// An exception from an entry does not leave Start or SetState. The state counts as entered all the
// same, so the following switch to b exits it in the normal way.
TEST_F(MachineTest, AFailingEntryIsLoggedAndTheMachineRunsOnFromThatState) {
    SimplexCallbackState failing;
    failing.onEnter.Add([] { throw std::runtime_error("the entry failed"); });
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "start" : "switch");
        ActorStateMachine fresh;
        // The second form starts in a, so that the failing entry happens in a switch and not in
        // the first entry.
        first ? Start(fresh, {}, &failing) : (Start(fresh, {}, a), fresh.SetState(&failing));
        EXPECT_THAT(TakeErrors(), ElementsAre("the entry failed"));
        EXPECT_TRUE(fresh.IsRunning());
        EXPECT_EQ(fresh.CurrentState(), &failing);
        fresh.SetState(b);
        EXPECT_TRUE(b->IsRunning() && !failing.IsRunning());
        fresh.Finish();
        Trace();
    }
}

// During the first entry the machine does not yet count as running, so Finish is refused with an
// error and not kept for later. A Finish asked for between two states is different: it waits for
// the entry and then takes effect.
TEST_F(MachineTest, AFinishInsideTheFirstEntryIsRefusedAndThatStateStaysCurrent) {
    SimplexCallbackState first;
    first.onEnter.Add([&] { machine.Finish(); });
    StateRef announced;
    machine.onStateTransition.Add(
        [&](const StateRef&, const StateRef& to, const auto&) { announced = to; });
    Start(machine, {}, &first);
    EXPECT_THAT(TakeErrors(), ElementsAre("State machine is already NOT running. You have to Start "
                                          "it in order to finish it."));
    EXPECT_TRUE(machine.IsRunning() && first.IsRunning());
    EXPECT_EQ(machine.CurrentState(), &first);
    EXPECT_EQ(announced, &first);
}

// The cases together give this order: callbacks from any state, callbacks of the current state,
// superseding bindings from any state, the state's own bindings, then the other bindings from any
// state. An empty source means any state. Such an entry does not lead from its target back to
// itself, or the traces ending in "+D" would go on.
TEST_F(MachineTest, ChoosesAmongItsWaysOutInAFixedOrder) {
    Binding superseding = Binding::When({}, d, always);
    superseding.SupersedeDirectEvaluation = true;
    const Binding toB = Binding::OnFinish(a, b), toC = Binding::When(a, c, always),
                  anyToD = Binding::When({}, d, always);
    const struct {
        std::vector<Binding> bindings;
        bool finished;
        std::vector<CallbackTransitionInfo> callbacks;
        const char* first;
    } cases[] = {
        {{toB, toC}, false, {}, "+A"},  // An unfinished finish entry hides what follows it.
        {{toC, toB}, true, {}, "+A -A +C"},
        {{toB, toC}, true, {}, "+A -A +C"},
        {{toB, Binding::OnFinish(a, c)}, true, {}, "+A -A +C"},
        {{anyToD, toB}, false, {}, "+A -A +D"},
        {{anyToD, toC}, false, {}, "+A -A +C -C +D"},
        {{superseding, toC}, false, {}, "+A -A +D"},
        {{superseding}, false, {{a, b, [] { return true; }}}, "+A -A +B -B +D"},
        {{}, false, {{a, b, [] { return true; }}, {{}, c, [] { return true; }}}, "+A -A +C"}};
    for (const auto& each : cases) {
        ActorStateMachine fresh;
        a->instant = each.finished;
        // Callbacks are added before the helper calls Initialize, so Initialize must not drop
        // them.
        for (const auto& callback : each.callbacks) fresh.AddCallbackTransition(callback);
        Start(fresh, each.bindings, a);
        EXPECT_EQ(Trace(), each.first) << "case " << &each - cases;
        fresh.Finish();
        Trace();
    }
}

// The callback reads leave by reference, so the test opens and shuts the way to b without touching
// the machine. The callback to c stays false and must not hide the one added after it.
TEST_F(MachineTest, ACallbackAddedOrRemovedWhileItsStateIsCurrentCountsAtOnceAndStaysWithIt) {
    bool leave = false;
    const CallbackTransitionInfo toB{a, b, [&] { return leave; }};
    Start(machine, {}, a);
    machine.AddCallbackTransition({a, c, [] { return false; }});
    machine.AddCallbackTransition(toB);
    leave = true;
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), b);
    // With leave still true, entering a leads straight back to b, provided that the callback
    // survived the exit of a.
    machine.SetState(a);
    EXPECT_EQ(machine.CurrentState(), b) << "the state took its callbacks with it when it left";
    leave = false;
    machine.SetState(a);
    machine.RemoveCallbackTransition(toB);
    leave = true;
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), a);
    machine.Finish();
    // Added while the machine is stopped, this callback already counts when the next start enters
    // a.
    machine.AddCallbackTransition(toB);
    machine.Start(Find<Actor>("Hero"), a);
    EXPECT_EQ(machine.CurrentState(), b);
}

// The trigger is primed but not evaluated before the switch to c, so its priming must be gone when
// a is entered again. Primed anew, it leads to b. There it has no binding, and asking for it at
// once gives an error.
TEST_F(MachineTest, ATriggerFiresOnceOnlyWhileItsStateIsCurrentAndComesBackFromThePoolUnprimed) {
    Start(machine, {Binding::When(a, b, trigger)}, a);
    machine.PrimeTrigger(trigger);
    machine.SetState(c);
    EXPECT_FALSE(machine.ContainsTrigger(trigger));
    machine.SetState(a);
    EXPECT_EQ(machine.CurrentState(), a) << "the pooled copy came back primed";
    machine.PrimeTrigger(trigger);
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), b);
    machine.SetImmediateTransition(trigger);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trigger leads nowhere")));
}

// The current state is a copy whose RealReference is the asset. Three entries of P give one copy,
// a different one, then the first again.
TEST_F(MachineTest, AnAssetRunsOnCopiesThatAreReusedOldestFirst) {
    const auto asset = Content<ActorState>("@states/P");
    Start(machine, {}, asset);
    const StateRef first = machine.CurrentState();
    EXPECT_NE(first, asset);
    EXPECT_EQ(first->RealReference(), asset);
    machine.SetState(asset);
    EXPECT_NE(machine.CurrentState(), first);
    machine.SetState(asset);
    EXPECT_EQ(machine.CurrentState(), first);
}

// A failed start must leave no current state and no running flag behind, or the second start, now
// with a pool, would be refused.
TEST_F(MachineTest, APooledFirstStateWithoutAPoolStopsTheStartAfterItsError) {
    machine.Initialize({}, {});
    machine.Start(Find<Actor>("Hero"), Content<ActorState>("@states/P"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to provide ScriptableObjectPool!")));
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_FALSE(machine.CurrentState());
    Start(machine, {}, a);
    EXPECT_TRUE(machine.IsRunning() && a->IsRunning());
}

// Switches are refused both before the first start and after a finish. The restart goes without
// Initialize, so a finished machine keeps what it needs to run again.
TEST_F(MachineTest, AStoppedMachineRefusesToSwitchSoThatNoStateStaysEnteredBesideTheNextStart) {
    machine.Initialize({}, pool);
    machine.SetState(b);
    Start(machine, {}, a);
    machine.Finish();
    machine.SetState(c);
    machine.Start(Find<Actor>("Hero"), a);
    EXPECT_EQ(Trace(), "+A -A +A");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("so it cannot enter B"), HasSubstr("so it cannot enter C")));
}

// A and B finish on entry and lead to each other, so the chain has no natural end. Start and
// EvaluateTransitions together may log one error, which names the actor and both states. A later
// switch must leave c as the one running state among the three.
TEST_F(MachineTest, AnEndlessChainIsCutOffWithOneErrorAndTheMachineStaysUsable) {
    a->instant = b->instant = true;
    Start(machine, {Binding::OnFinish(a, b), Binding::OnFinish(b, a)}, a);
    machine.EvaluateTransitions();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Hero"), HasSubstr("A ("), HasSubstr("B ("))));
    machine.SetState(c);
    EXPECT_TRUE(c->IsRunning() && !a->IsRunning() && !b->IsRunning());
}

// The listener runs after the exit of the old state and before the entry of the new one. The
// switch to c therefore waits for "+B", and the finish waits for "+D".
TEST_F(MachineTest, ARequestFromBetweenTwoStatesWaitsForTheEntry) {
    Start(machine, {}, a);
    machine.onStateTransition.Add([&](const StateRef&, const StateRef& to, const auto&) {
        if (to == b) machine.SetState(c);
        if (to == d) machine.Finish();
    });
    machine.SetState(b);
    machine.SetState(d);
    EXPECT_EQ(Trace(), "+A -A +B -B +C -C +D -D");
    EXPECT_FALSE(machine.IsRunning());
}

// A transition node without an asset becomes a finish binding, and one with nothing leading in
// applies from any state. The node "loose" is connected to nothing and adds no binding, which
// leaves two. The marked q becomes the initial state although p is listed first.
TEST_F(MachineTest, AGraphExportsItsInitialStateAndABindingForEachTransitionNode) {
    AddContent("graphs/test.json", R"({"type": "ActorStateGraph", "name": "G", "nodes": [
        {"type": "StateNode", "name": "p", "_actorStateAsset": "@states/P"},
        {"type": "StateNode", "name": "q", "_actorStateAsset": "@states/Q", "_isInitialState": true},
        {"type": "TransitionNode", "name": "done"},
        {"type": "TransitionNode", "name": "any", "_transitionAsset": "@states/Trigger"},
        {"type": "TransitionNode", "name": "loose"}],
        "connections": [["q.Exit", "done.Entry"], ["done.Exit", "p.Entry"], ["any.Exit", "q.Entry"]]})");
    const ActorStateMachineData data = Content<ActorStateGraph>("@graphs/G")->ExportBindings();
    EXPECT_EQ(data.Bindings.size(), 2u);
    Start(machine, data.Bindings, data.InitialState);
    // This finishes the running copy, not the machine; the evaluation after it then takes the
    // finish binding to P.
    machine.CurrentState().As<ActorState>()->Finish();
    machine.EvaluateTransitions();
    machine.SetImmediateTransition(trigger);
    EXPECT_EQ(Trace(), "+Q -Q +P -P +Q");
}

// Following the exits goes from "there" to "back" and round again without reaching a state, so no
// binding can be made. The initial state is still exported: p is used although it is not marked.
TEST_F(MachineTest, ATransitionChainThatComesBackRoundIsADisallowedSequenceAndExportsNothing) {
    AddContent("graphs/test.json", R"({"type": "ActorStateGraph", "name": "G", "nodes": [
        {"type": "StateNode", "name": "p", "_actorStateAsset": "@states/P"},
        {"type": "TransitionNode", "name": "there", "_transitionAsset": "@states/Trigger"},
        {"type": "TransitionNode", "name": "back", "_transitionAsset": "@states/Trigger"}],
        "connections": [["p.Exit", "there.Entry"], ["there.Exit", "back.Entry"],
                        ["back.Exit", "there.Entry"]]})");
    const ActorStateMachineData data = Content<ActorStateGraph>("@graphs/G")->ExportBindings();
    EXPECT_TRUE(data.Bindings.empty());
    EXPECT_EQ(data.InitialState, Content<ActorState>("@states/P"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Disallowed node sequence", "Disallowed node sequence"));
}

// GetBindingsFromStateGraph replaces what the container holds, while AddBindingsFromStateGraph
// appends to it. Done marks no initial state and supplies its first, P; Back marks Q, but being
// added second it does not change that.
TEST_F(MachineTest, AContainerGathersTheBindingsOfGraphsAndKeepsTheFirstInitialState) {
    AddContent("graphs/test.json", R"([
        {"type": "ActorStateGraph", "name": "Done", "nodes": [
            {"type": "StateNode", "name": "p", "_actorStateAsset": "@states/P"},
            {"type": "StateNode", "name": "q", "_actorStateAsset": "@states/Q"},
            {"type": "TransitionNode", "name": "done"}],
            "connections": [["p.Exit", "done.Entry"], ["done.Exit", "q.Entry"]]},
        {"type": "ActorStateGraph", "name": "Back", "nodes": [
            {"type": "StateNode", "name": "q", "_actorStateAsset": "@states/Q", "_isInitialState": true},
            {"type": "TransitionNode", "name": "any", "_transitionAsset": "@states/Trigger"},
            {"type": "StateNode", "name": "p", "_actorStateAsset": "@states/P"}],
            "connections": [["any.Exit", "p.Entry"]]}])");
    GraphActorStateBindingContainer container;
    container.GetBindingsFromStateGraph(Content<ActorStateGraph>("@graphs/Done"));
    container.AddBindingsFromStateGraph(Content<ActorStateGraph>("@graphs/Back"));
    const ActorStateMachineData& data = container.StateMachineData();
    EXPECT_EQ(data.Bindings.size(), 2u);
    Start(machine, data.Bindings, data.InitialState);
    machine.CurrentState().As<ActorState>()->Finish();
    machine.EvaluateTransitions();
    machine.SetImmediateTransition(trigger);
    EXPECT_EQ(Trace(), "+P -P +Q -Q +P");

    // Replacing drops both earlier bindings and the old initial state, so Back's single binding
    // and its Q remain.
    container.GetBindingsFromStateGraph(Content<ActorStateGraph>("@graphs/Back"));
    EXPECT_EQ(container.StateMachineData().Bindings.size(), 1u);
    EXPECT_EQ(container.StateMachineData().InitialState, Content<ActorState>("@states/Q"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
