/*
 * Tests the states that hold other states: parallel sets, nested machines, branches on a flag and
 * activation machines, along with the activators that begin other actors. Define writes a template
 * whose active state is the container under test, Begin takes a copy from a pool and starts it,
 * and the test then turns flags, finishes states or stops the actor. Entries and exits are logged
 * as "+Name" and "-Name", and Trace hands back what was logged since its last call. Many cases
 * have a member change the container's condition in the middle of an entry, exit or switch.
 */
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/pooling/PoolSetup.h"
#include "vorlund-core/states/generic/ActivatorStates.h"
#include "vorlund-core/states/nested/ActivationStateMachineComponent.h"
#include "vorlund-core/states/nested/BranchStates.h"
#include "vorlund-core/states/nested/MultiStates.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

// A single flag answers all the questions of the machine. While it is true the machine goes
// towards activated, also from half way through a deactivation; while false, the other way.
class Switchable : public ActivationStateMachineComponent {
public:
    bool on = true;

private:
    bool DecideBeginDeactivate() override { return !on; }
    bool DecideBeginActivate() override { return on; }
    bool DecideInitiallyActivating() override { return on; }
    bool DecideInitiallyActivated() override { return false; }
    bool DecideInitiallyDeactivated() override { return true; }
    bool DecideInitiallyDeactivating() override { return false; }
    bool DecideRevertActivating() override { return !on; }
    bool DecideContinueActivating() override { return on; }
    bool DecideContinueDeactivating() override { return !on; }
    bool DecideRevertDeactivating() override { return on; }
};

/// As it exits, or as it enters when it is told so, turns its flag over and then finishes, as
/// far as it is given a flag and told to finish. The last one entered is kept in `entered`.
template <class Family>
class Parts : public Family {
public:
    static void Describe(TypeBuilder<Parts> type) {
        type.template Base<Family>()
            .Field("_flagCVK", &Parts::_flagCVK)
            .Field("finishes", &Parts::finishes)
            .Field("onEntry", &Parts::onEntry);
    }

    // There is one of these for each Family, so components and assets don't overwrite each other.
    // It keeps hold of a pooled copy after its container has given it back, which lets a test look
    // at its condition then.
    static inline Ref<Parts> entered;
    Ref<boolCVK> _flagCVK;
    bool finishes = false, onEntry = false;

private:
    void OnEnter() override {
        // Logging and noting come before Part, because turning the flag may have this very state
        // exited before Part returns.
        Log::Info("+" + this->Name());
        entered = this;
        if (onEntry) Part();
    }
    void OnExit() override {
        Log::Info("-" + this->Name());
        if (!onEntry) Part();
    }
    // The flag is turned before the finish. A branch that listens to the flag may thus have left
    // this state by the time it finishes, and the tests rely on that order. Without a flag key,
    // the first step is skipped.
    void Part() {
        if (_flagCVK) this->Bind(_flagCVK)->SetValue(!this->Bind(_flagCVK)->Value());
        if (finishes) this->Finish();
    }
};
class Parting : public Parts<MonoStateComponent> {};
class PartingAsset : public Parts<ActorState> {};

/// As it exits, finishes the state that it is given.
class Ender : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<Ender> type) {
        type.Base<MonoStateComponent>().Field("_other", &Ender::_other);
    }

    // Used without a null check, so the JSON has to name a state.
    Ref<MonoStateComponent> _other;

private:
    void OnExit() override { _other->Finish(); }
};

class ContainerTest : public StateTest {
protected:
    void SetUp() override {
        // Registered first, since the content below names these types.
        types.Add<Switchable, Parting, PartingAsset, Ender>();
        AddContent("keys/test.json", R"([
            {"type": "boolCVK", "each": ["Flag", "Turn"]}, {"type": "floatCVK", "each": ["Heat", "Limit"]},
            {"type": "ActorGroupCVK", "name": "Group"}, {"type": "ActorCVK", "name": "Other"},
            {"type": "ActionKeyListenerCVK", "name": "Ear"},
            {"type": "GameObjectPoolMemberBehaviourCVK", "name": "Member"},
            {"type": "IScriptableObjectPoolCVK", "name": "Assets", "_importableBlackboardIDs": ["Services"]},
            {"type": "BlackboardKey", "name": "Services"}, {"type": "ActionKey", "each": ["Init", "Poke"]}])");
        AddContent("states/test.json", R"([{"type": "TracedAsset", "each": ["P", "Q", "R"]},
            {"type": "ActionKeyTriggerTransition", "name": "Poked", "_actionKeyListenerCVK": "@keys/Ear", "_actionKey": "@keys/Poke"},
            {"type": "PartingAsset", "name": "Leaver", "_flagCVK": "@keys/Flag", "onEntry": true}])");
        // Thing begins through an immediate state, so its active state is reached at once, and it
        // stops through a state that returns it to its pool. Flag starts as false, Turn as true,
        // and Heat at 0 lies below the Limit of 5; the tests count on these values. The children A
        // to F serve as members for the containers.
        AddContent("templates/test.json", R"({"name": "Thing", "components": [
            {"type": "FSMActor", "id": "actor", "_actorBlackboard": "#self", "_poolMember": "#self", "_blackboardInjector": "#self",
             "_initializeKey": "@keys/Init", "_scriptableObjectPoolCVK": "@keys/Assets",
             "_initializeState": "Immediate", "_inactiveState": "Empty", "_beginningState": "Immediate",
             "_stoppingState": {"type": "ReturnToPoolState", "_poolMemberCVK": "@keys/Member"}},
            {"type": "VariableBlackboard", "_dictionary": {"@keys/Flag": false, "@keys/Turn": true, "@keys/Member": "#self", "@keys/Ear": "#self",
                "@keys/Heat": 0, "@keys/Limit": 5, "@keys/Group": "#self", "@keys/Other": null, "@keys/Assets": {"import": true}}},
            {"type": "VariableBlackboardImporter", "_variableBlackboard": "#self"},
            {"type": "ActionKeyListener"}, {"type": "ActorGroup"},
            {"type": "GameObjectPoolMemberBehaviour", "_registerActionKey": "@keys/Init", "_destroyIfNotRegistered": false}],
            "children": [)" + States("ABCDEF") +
                                              "]}");
        // The pools live in a scene of their own, so unloading it tests what becomes of the actors
        // that came from them. The global blackboard offers the asset pool under the key from
        // which Thing imports it.
        AddContent("scenes/level.json",
                   R"({"name": "Level", "objects": [{"name": "Services", "components": [
            {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"},
            {"type": "PMDefaultHandledGameObjectPool"}, {"type": "GameObjectPoolInstaller", "_poolModel": "#self"},
            {"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true, "_blackboardKey": "@keys/Services",
             "_dictionary": {"@keys/Assets": "#self"}}]}]})");
    }

    /// Makes "@templates/Subject" (or another name): a thing whose active state is the first of
    /// these components.
    void Define(const std::string& components, const std::string& name = "Subject") {
        // The components sit on a child called Active, and that is the name under which a Parting
        // or TracedState placed there is logged. Further components can be reached by their id
        // from the first.
        AddContent("templates/" + name + ".json", R"({"name": ")" + name +
                                                      R"(", "extends": "@templates/Thing",
            "overrides": {"#actor": {"_activeState": "#Active"}},
            "children": [{"name": "Active", "components": [)" +
                                                      components + "]}]}");
    }
    Ref<FSMActor> Begin(const std::string& name = "Subject") {
        // The scene is loaded once and then kept, so a second Begin in the same test can get back
        // the copy that was returned by Stop.
        if (!FindGameObject("Services")) Service<SceneManager>().Load("Level");
        const auto copy = Find<IGameObjectPoolKeeper>("Services")
                              ->Retrieve(Content<GameObject>("@templates/" + name));
        // Discards what loading and retrieving logged, so the next Trace starts with the entries
        // made by Begin.
        Trace();
        actor = copy->GetComponent<FSMActor>();
        actor->Begin();
        return actor;
    }
    template <class T>
    Var<T> Variable(const std::string& id) {
        // Reads from the copy that was begun last, so Begin must have run before.
        return actor->GetVariableBlackboard()->Get<T>(id);
    }
    /// "Other": a plain machine actor, initialized, for an activator to begin and stop.
    Ref<Actor> InitializedOther() {
        const auto other =
            LoadObject(
                R"({"name": "Other", "components": [{"type": "FSMActor", "_initializeState": "Immediate",
            "_inactiveState": "Empty", "_beginningState": "Immediate", "_activeState": "Empty",
            "_stoppingState": "Immediate"}]})")
                ->GetComponent<Actor>();
        other->InitializeIfNot();
        return other;
    }

    // Set by Begin and kept after Stop. It turns false once the object is destroyed, as when the
    // scene is unloaded.
    Ref<FSMActor> actor;
};

TEST_F(ContainerTest, APooledActorWithNestedStatesSurvivesReuseAndTheReloadOfItsScene) {
    Define(
        R"({"type": "MultiStateComponent", "_parallelStates": ["#A"], "_afterParallelStates": ["#B"],
               "_configuredStates": ["#nested", "#branch"]},
        {"type": "StateMachineComponent", "id": "nested", "_parallelStates": ["#C"], "_actorStateMachine": {
            "InitialState": "#D", "Bindings": [{"FromState": "#D", "ToState": "@states/P", "Transition": "@states/Poked"}]}},
        {"type": "BranchStates", "id": "branch", "booleanCVK": "@keys/Flag", "_falseState": "#E",
         "_trueState": {"type": "SubStateMachineActorState", "_parallelStates": ["@states/Q"],
                        "_actorStateMachine": {"InitialState": "@states/R"}}})");
    for (int load = 0; load < 2; ++load) {
        const Ref<FSMActor> first = Begin();
        // The parallel A is entered first, then the configured states in their order, then B as
        // the one after them. The nested machine enters its own parallel C before its initial D,
        // and the branch takes E because Flag is false.
        EXPECT_EQ(Trace(), "+A +C +D +E +B");
        Variable<bool>("Flag")->SetValue(true);
        Variable<Ref<ActionKeyListener>>("Ear")->Value()->Invoke(
            Content<ActionKey<>>("@keys/Poke"));
        Step();
        // The branch changes over before the machine does: the key that was invoked moves D to P
        // after the flag had already been heard.
        EXPECT_EQ(Trace(), "-E +Q +R -D +P");

        actor->Stop();
        // Configured states leave first, then the parallel A, then B. The nested component lets go
        // of its machine's state before its parallel C, while the sub-machine in the branch leaves
        // its parallel Q before R.
        EXPECT_EQ(Trace(), "-P -C -Q -R -A -B");
        EXPECT_FALSE(actor->GetGameObject()->ActiveSelf());
        // Nothing of the actor may go on listening for updates while it lies in the pool.
        EXPECT_EQ(actor->onUpdate().Count(), 0u);

        // The same copy comes back. Its Flag is still true, so the branch enters Q and R straight
        // away, whereas the nested machine starts over at D and not at P.
        EXPECT_EQ(Begin(), first);
        EXPECT_EQ(Trace(), "+A +C +D +Q +R +B");
        Step();
        Service<SceneManager>().UnloadAsync("Level");
        Step();
        // The actor is still running as its scene goes, and its states must be exited before it is
        // destroyed.
        EXPECT_THAT(Trace(), HasSubstr("-D -C -Q -R -A -B"));
        EXPECT_FALSE(actor);
    }
}

// The outer set waits for all its members, of which the immediate one needs no help. The inner set
// is done as soon as B finishes, so C's finish makes no difference and the outer set is left
// waiting for A.
TEST_F(ContainerTest, AParallelSetFinishesWithItsLastOrItsFirstMember) {
    Define(R"({"type": "MultiStateComponent", "_configuredStates": ["Immediate", "#A", "#any"]},
        {"type": "MultiStateComponent", "id": "any", "_finishIfAnyFinish": true, "_configuredStates": ["#B", "#C"]})");
    Begin();
    const auto all = Find<MonoStateComponent>("Active");
    State("B")->Finish();
    State("C")->Finish();
    EXPECT_FALSE(all->IsFinished());
    State("A")->Finish();
    EXPECT_TRUE(all->IsFinished());
}

// The set gathers from the object on which it sits itself. If it took itself as a member, it would
// enter itself again during its own entry.
TEST_F(ContainerTest, ASetThatGathersTheStatesOfItsOwnObjectLeavesItselfOut) {
    Define(R"({"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"},
        {"type": "TracedState"})");
    Begin();
    EXPECT_EQ(Trace(), "+Active");
    EXPECT_TRUE(Find<MonoStateComponent>("Active")->IsRunning());
}

// The first set enters the second, which then tries to enter the first again and is refused with
// one error. Stopping goes round the same loop and is refused once as well, and the first set
// still ends up exited.
TEST_F(ContainerTest, TwoSetsThatHoldEachOtherInitializeOnceAndAreRefusedAtTheirSecondEntry) {
    Define(R"({"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"},
        {"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"})");
    Begin();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already entered")));
    actor->Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("exiting already")));
    EXPECT_FALSE(Find<MonoStateComponent>("Active")->IsRunning());
}

// The two refer to each other, so initializing has to stop at a branch that is already
// initialized. Flag is false, so D is entered and the inner branch stays out, though it has been
// initialized.
TEST_F(ContainerTest, TwoBranchesThatHoldEachOtherInitializeOnceEach) {
    Define(
        R"({"type": "BranchStates", "id": "outer", "booleanCVK": "@keys/Flag", "_trueState": "#inner", "_falseState": "#D"},
        {"type": "BranchStates", "id": "inner", "booleanCVK": "@keys/Turn", "_trueState": "#outer", "_falseState": "#E"})");
    Begin();
    EXPECT_EQ(Trace(), "+D");
    for (const auto& branch : Find("Active")->GetComponents<BranchStates>())
        EXPECT_TRUE(branch->IsInitialized());
}

TEST_F(ContainerTest, ASetExitsEveryMemberThatItEnteredAndOneExitedElsewhereSaysSo) {
    Define(
        R"({"type": "MultiStateComponent", "_parallelStates": ["#A"], "_configuredStates": ["#B"],
               "_afterParallelStates": ["#C"]})");
    Begin();
    // The members are exited behind the set's back. The set still exits them all, and the errors
    // show its order: configured, parallel, after.
    for (const char* name : {"A", "B", "C"}) State(name)->CheckoutExit();
    actor->Stop();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("haven't entered.B"), HasSubstr("haven't entered.A"),
                            HasSubstr("haven't entered.C")));
}

// Setting Flag enters the set, which enters A and then the parting state. That one turns Flag back
// to false, so the branch exits the set while its entry is still going on. The entry must then
// stop short of C, or C would be left running with nobody to exit it.
TEST_F(ContainerTest, ASetLeftDuringItsEntryExitsOnlyTheMembersThatItEntered) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": "#set", "_falseState": "#D"},
        {"type": "MultiStateComponent", "id": "set", "_parallelStates": ["#A"], "_configuredStates": ["#parting"],
         "_afterParallelStates": ["#C"]},
        {"type": "Parting", "id": "parting", "_flagCVK": "@keys/Flag", "onEntry": true})");
    Begin();
    EXPECT_EQ(Trace(), "+D");
    Variable<bool>("Flag")->SetValue(true);
    EXPECT_EQ(Trace(), "-D +A +Active -Active -A +D");
    EXPECT_FALSE(State("C")->IsRunning());
}

// A member whose entry has its set exited: one set of components, one of assets.
TEST_F(ContainerTest, ASetLeftDuringTheEntryOfAPooledMemberExitsThatCopyAndGivesItBack) {
    // The true branch, and what the object holds beside the branch.
    const std::tuple<const char*, const char*, const char*> sets[] = {
        {"Components", R"("#set")",
         R"(, {"type": "MultiStateComponent", "id": "set", "_configuredStates": ["@states/Leaver"]})"},
        {"Assets", R"({"type": "MultiActorState", "_actorStates": ["@states/Leaver"]})", ""}};
    for (const auto& [name, set, beside] : sets) {
        SCOPED_TRACE(name);
        // Each round has a template name of its own, so the second doesn't reuse the content of
        // the first.
        Define(R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": )" +
                   std::string(set) + R"(, "_falseState": "#D"})" + beside,
               name);
        Begin(name);
        EXPECT_EQ(Trace(), "+D");
        // The static outlives the round, and without this the second could pass on the copy kept
        // by the first.
        PartingAsset::entered = nullptr;
        Variable<bool>("Flag")->SetValue(true);
        EXPECT_EQ(Trace(), "-D +Leaver -Leaver +D");
        ASSERT_TRUE(PartingAsset::entered);
        // What was entered is a copy and not the asset itself, and its being inactive shows that
        // it went back to the pool.
        EXPECT_TRUE(PartingAsset::entered->IsClone());
        EXPECT_FALSE(PartingAsset::entered->IsActive());
        actor->Stop();
        Trace();
    }
}

TEST_F(ContainerTest, ASetHearsAMemberThatFinishesAsItExitsButNotOneThatFinishesAfterItWasLetGo) {
    Define(R"({"type": "MultiStateComponent", "_configuredStates": ["#late", "#asItExits"]},
        {"type": "MultiStateComponent", "id": "late", "_finishIfAnyFinish": true, "_configuredStates": ["#A", "#ender"]},
        {"type": "MultiStateComponent", "id": "asItExits", "_finishIfAnyFinish": true, "_configuredStates": ["#parting"]},
        {"type": "Ender", "id": "ender", "_other": "#A"},
        {"type": "Parting", "id": "parting", "finishes": true})");
    Begin();
    // In the order of the JSON: the outer set at 0, "late" at 1 and "asItExits" at 2.
    const auto sets = Find("Active")->GetComponents<MultiStateComponent>();
    actor->Stop();
    // The set "late" exits A before the ender, whose exit then finishes A. By that time the set no
    // longer listens to A and stays unfinished. In the other set the member finishes within its
    // own exit, while it is still listened to.
    EXPECT_TRUE(State("A")->IsFinished());
    EXPECT_FALSE(sets[1]->IsFinished());
    EXPECT_TRUE(sets[2]->IsFinished());
}

// Setting Flag to true makes the branch leave the parting state, whose exit turns Flag back to
// false. B is entered all the same and keeps running, although the flag now says otherwise.
TEST_F(ContainerTest, AFlagThatTheLeftBranchTurnsBackAsItExitsIsNotHeardDuringTheSwitch) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": "#B", "_falseState": "#parting"},
        {"type": "Parting", "id": "parting", "_flagCVK": "@keys/Flag"})");
    Begin();
    Variable<bool>("Flag")->SetValue(true);
    EXPECT_EQ(Trace(), "+Active -Active +B");
    EXPECT_FALSE(Variable<bool>("Flag")->Value());
    EXPECT_TRUE(State("B")->IsRunning());
    // This is the state that was left, so its finish no longer counts for the branch.
    Find<Parting>("Active")->Finish();
    EXPECT_FALSE(Find<BranchStates>("Active")->IsFinished());
}

// Turning Flag makes the inner branch exit the parting state, which sets Turn to false. The outer
// branch thereupon exits the inner one and enters E, all before the inner one has got to B. It
// must notice that it has been exited and leave B alone.
TEST_F(ContainerTest, ABranchWhoseExitHasItsContainerExitedHasTheOtherNotEntered) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Turn", "_trueState": "#inner", "_falseState": "#E"},
        {"type": "BranchStates", "id": "inner", "booleanCVK": "@keys/Flag", "_trueState": "#B", "_falseState": "#parting"},
        {"type": "Parting", "id": "parting", "_flagCVK": "@keys/Turn"})");
    Begin();
    EXPECT_EQ(Trace(), "+Active");
    Variable<bool>("Flag")->SetValue(true);
    EXPECT_EQ(Trace(), "-Active +E");
    EXPECT_FALSE(State("B")->IsRunning());
    actor->Stop();
    // E alone is left to exit; anything more would be a state entered by the inner branch too
    // late.
    EXPECT_EQ(Trace(), "-E");
}

// Here the flag turns during the exit of the branch itself. Hearing it would enter B in a
// container that is on its way out.
TEST_F(ContainerTest, ABranchThatTurnsTheFlagOverAsItExitsWithItsContainerHasNoOtherEntered) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": "#B", "_falseState": "#parting"},
        {"type": "Parting", "id": "parting", "_flagCVK": "@keys/Flag"})");
    Begin();
    actor->Stop();
    EXPECT_EQ(Trace(), "+Active -Active");
    EXPECT_TRUE(Variable<bool>("Flag")->Value());
    EXPECT_FALSE(State("B")->IsRunning());
}

// The parting state finishes within its exit, while the branch still listens to it, so the branch
// counts as finished although B has just been entered.
TEST_F(ContainerTest, ABranchThatFinishesAsItIsLeftFinishesItsContainer) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": "#B", "_falseState": "#parting"},
        {"type": "Parting", "id": "parting", "finishes": true})");
    Begin();
    Variable<bool>("Flag")->SetValue(true);
    EXPECT_EQ(Trace(), "+Active -Active +B");
    EXPECT_TRUE(Find<BranchStates>("Active")->IsFinished());
}

// The order in Part matters here: the flag turns first and the branch moves on to B, and the
// finish comes from a state that has already been left. The branch is finished later by B.
TEST_F(ContainerTest, ABranchWhoseEntryTurnsTheFlagOverIsLeftForTheOtherAndFinishesNothing) {
    Define(
        R"({"type": "BranchStates", "booleanCVK": "@keys/Flag", "_trueState": "#B", "_falseState": "#parting"},
        {"type": "Parting", "id": "parting", "_flagCVK": "@keys/Flag", "onEntry": true, "finishes": true})");
    Begin();
    EXPECT_EQ(Trace(), "+Active -Active +B");
    const auto branch = Find<BranchStates>("Active");
    EXPECT_FALSE(branch->IsFinished());
    State("B")->Finish();
    EXPECT_TRUE(branch->IsFinished());
}

TEST_F(ContainerTest, AnActivationMachineTurnsBackHalfWayAndWaitsBetweenEvaluations) {
    Define(
        R"({"type": "Switchable", "_evaluateWaitTime": 0.5, "_optInitialState": "Empty", "_optActivatingState": "#A",
        "_optActivatedState": "#B", "_optDeactivatingState": "#C", "_optDeactivatedState": "#D",
        "_optRevertActivatingState": "#E", "_optRevertDeactivatingState": "#F"})");
    Begin();
    State("A")->Finish();
    Step();
    Find<Switchable>("Active")->on = false;
    // Less than the wait of 0.5, so the machine hasn't asked again and B stays although the flag
    // is off.
    RunFor(0.4f);
    EXPECT_EQ(Trace(), "+A -A +B");
    // Together with the 0.4 before, this passes the wait, and the machine goes on to C.
    RunFor(0.2f);
    // C hasn't finished, so the machine turns back through F. F is made instant and needs no
    // finish from the test to lead on to B.
    Find<Switchable>("Active")->on = State("F")->instant = true;
    RunFor(0.6f);
    EXPECT_EQ(Trace(), "-B +C -C +F -F +B");
}

TEST_F(ContainerTest, GenericStatesWatchAGroupAndAThresholdAndShareVariables) {
    Define(R"({"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"},
        {"type": "ActorGroupActivationState", "_actorGroupCVK": "@keys/Group"},
        {"type": "ActorGroupThresholdSetBoolState", "_actorGroupCVK": "@keys/Group", "_booleanCVK": "@keys/Flag"},
        {"type": "VariableReplacerState", "_otherActorCVK": "@keys/Other", "_replacedKeys": ["@keys/Heat"]},
        {"type": "ActorStopOnFloatState", "_valueCVK": "@keys/Heat", "_comparedCVK": "@keys/Limit"})");
    const auto other =
        LoadObject(R"({"components": [{"type": "MonoActor", "_actorBlackboard": "#self"},
        {"type": "VariableBlackboard", "_dictionary": {"@keys/Heat": 1}}]})")
            ->GetComponent<Actor>();
    // A first round with no other actor set, which brings the one error about it and makes the
    // actor's blackboard and group available for the steps below.
    Begin()->Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OtherActor is null")));

    const Ref<ActorGroup> group = actor->GetComponent<ActorGroup>();
    group->AddActor(other);
    Variable<Ref<Actor>>("Other")->SetValue(other);
    Begin();
    // Begun by the group's activation state, as the other actor is a member of the group.
    EXPECT_TRUE(other->IsRunning());
    group->RemoveActor(other);
    // The removal leaves the group empty, and the threshold state answers by setting Flag.
    EXPECT_TRUE(Variable<bool>("Flag")->Value());
    // The replacer has put the other actor's Heat in place of this actor's own, so a change made
    // over there reaches the limit of 5 and stops this actor.
    other->GetVariableBlackboard()->Get<float>("Heat")->SetValue(5);
    EXPECT_FALSE(actor->IsRunning());
}

// Both the activator and the group's activation state hold the same actor. It finishes by itself,
// and then each of the two still asks it to stop, which gives the same message twice.
TEST_F(ContainerTest, ActivatorsAskWhatTheyBeganToStopEvenWhenThatHasFinished) {
    Define(R"({"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"},
        {"type": "ActorActivatorState", "_actorCVK": "@keys/Other"},
        {"type": "ActorGroupActivationState", "_actorGroupCVK": "@keys/Group"})");
    const auto other = InitializedOther();
    // A first round, to reach the pooled actor's blackboard and group.
    Begin()->Stop();
    TakeErrors();
    actor->GetComponent<ActorGroup>()->AddActor(other);
    Variable<Ref<Actor>>("Other")->SetValue(other);
    Begin();
    EXPECT_TRUE(other->IsRunning());
    other->Finish();
    actor->Stop();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Tried stopping without initialization, NOT ALLOWED!Other",
                            "Tried stopping without initialization, NOT ALLOWED!Other"));
}

TEST_F(ContainerTest, AnActivatorWhoseActorHasBeenDestroyedExitsWithoutAskingIt) {
    Define(R"({"type": "MultiStateComponent", "_getExtraStatesTransform": "#self"},
        {"type": "ActorActivatorState", "_actorCVK": "@keys/Other"})");
    const auto other = InitializedOther();
    // A first round, to reach the pooled actor's blackboard.
    Begin()->Stop();
    TakeErrors();
    Variable<Ref<Actor>>("Other")->SetValue(other);
    Begin();
    EXPECT_TRUE(other->IsRunning());
    // The activator's reference has nothing behind it when the exit comes, so the exit must
    // complete without a stop request or an error.
    DestroyImmediate(other->GetGameObject());
    actor->Stop();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(Find("Active")->GetComponent<ActorActivatorState>()->IsRunning());
}

// The keys exist as content but are not in the actor's blackboard. The lookups report Arm and Leg
// in the order of the list, followed by one error about the empty reference.
TEST_F(ContainerTest, APartActivatorWithoutItsPartsReportsEachMissingKeyInOrder) {
    AddContent("keys/parts.json", R"({"type": "IActorPartCVK", "each": ["Arm", "Leg"]})");
    Define(R"({"type": "ActorPartActivatorState", "_actorParts": ["@keys/Arm", "@keys/Leg"]})");
    Begin();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::StartsWith("Key = Arm "), testing::StartsWith("Key = Leg "),
                            HasSubstr("empty reference")));
    actor->Stop();
    TakeErrors();  // what its exit says of the parts it never had
}

TEST_F(ContainerTest, APlayersStoppingStateStopsItsActorAtOnceAndKeepsItOutOfItsPool) {
    // Written out by hand because Define keeps the stopping state of Thing, which would return the
    // actor to its pool.
    AddContent("templates/subject.json", R"({"name": "Subject", "extends": "@templates/Thing",
        "overrides": {"#actor": {"_activeState": "#A", "_stoppingState": {"type": "StoppingPlayerState"}}}})");
    for (int round = 0; round < 2; ++round) {
        Begin();
        EXPECT_EQ(Trace(), "+A");
        actor->Stop();
        EXPECT_EQ(Trace(), "-A");
        EXPECT_FALSE(actor->IsRunning());
        // Still active, unlike an actor that went back to its pool. The second round therefore
        // draws from the pool while the first actor is still out.
        EXPECT_TRUE(actor->GetGameObject()->ActiveSelf());
    }
}

}  // namespace

}  // namespace QZ::Vorlund::Core
