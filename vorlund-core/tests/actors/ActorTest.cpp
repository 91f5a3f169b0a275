/*
 * Drives actors, parts, groups and pointers through their lifecycles and checks the order of what
 * they report. Each test builds objects from JSON, calls lifecycle methods such as
 * InitializeIfNot, Begin, Stop and Finish, and moves time on with Step where a phase or a switch
 * needs a frame. States, listeners and refusals write into one shared log, where +X marks a state
 * entered and -X a state left. Trace and TakeErrors hand that log over and empty it, so every
 * expectation covers only what happened since the previous reading.
 */
#include "vorlund-core/actors/ActorGroup.h"
#include "vorlund-core/actors/ActorPart.h"
#include "vorlund-core/actors/ActorPointer.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/variants/MonoActor.h"
#include "vorlund-core/actors/variants/RunnableActor.h"
#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/states/generic/ActivatorStates.h"
#include "vorlund-core/tests/support/StateTest.h"

namespace QZ::Vorlund::Core {

namespace {

// Passes its own start and stop on to the part beside it from within the hooks, so the part is
// asked before the actor's own phase completes. It needs an ActorPart on the same object, since
// the result of GetComponent is used unchecked.
struct PartDriver : RunnableActor {
    void OnStartBeginning() override { GetComponent<ActorPart>()->Begin(); }
    void OnStartStopping() override { GetComponent<ActorPart>()->Stop(); }
};

/// Asks to be initialized again from inside its own initialization.
struct EagerActor : MonoActor {
    // The counter goes up before the nested call, so a second run would show as 2. InitializeIfNot
    // must already count this initialization as under way when it calls this method, or the two
    // would call each other without end.
    void InitializeAction() override {
        ++runs;
        InitializeIfNot();
    }
    int runs = 0;
};

/// Lets a test listen to its machine's switches, as a subclass may.
struct OverheardActor : FSMActor {
    // Logs the listener's name and the name of the state being switched to, such as "early B". The
    // name is captured by value because the listener outlives this call. The actor is passed as
    // the listener's owner, and the previous state and the transition are ignored.
    void Overhear(const std::string& who) {
        _rootStateMachine.onStateTransition.Add(
            this, [who](const StateRef&, const StateRef& to, const Ref<IActorStateTransition>&) {
                Log::Info(who + " " + to->Name());
            });
    }
    /// Has `heard` told of each switch, with the name of the state switched to.
    void OnSwitch(std::function<void(const std::string&)> heard) {
        // The callback runs inside the switch itself, before the new state is entered, so it can
        // call back into the actor while the machine is between two states.
        _rootStateMachine.onStateTransition.Add(
            this, [heard](const StateRef&, const StateRef& to, const Ref<IActorStateTransition>&) {
                heard(to->Name());
            });
    }
};

class ActorTest : public StateTest {
protected:
    // Builds an object named Hero from one or more comma-separated component descriptions, with
    // the traced states A to E as its children, so that "#A" in a description can refer to one of
    // them. The actor comes back uninitialized, which lets a test add listeners or provoke
    // refusals first.
    Ref<Actor> Load(const std::string& components) {
        const auto actor = LoadObject(R"({"name": "Hero", "components": [)" + components +
                                      R"(], "children": [)" + States("ABCDE") + "]}")
                               ->GetComponent<Actor>();
        // These listeners are in place before any phase runs, so each report lands in the log at
        // its true place among the state entries. A word missing from an expected trace therefore
        // means that the event was not raised.
        actor->onActorBegin().Add([] { Log::Info("begun"); });
        actor->onActorStopped().Add([] { Log::Info("stopped"); });
        actor->onFinished.Add([] { Log::Info("finished"); });
        actor->onActorDestroyed().Add([] { Log::Info("destroyed"); });
        return actor;
    }
};

TEST_F(ActorTest, AMachineActorReportsItsPhasesOnArrivalAndDecidesBeforeItsStatesWork) {
    const Ref<Actor> actor =
        Load(R"({"type": "FSMActor", "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})");
    // Both calls come before InitializeIfNot, so each is refused with an error and leaves no
    // trace: the later expectation starts cleanly at +A.
    actor->Begin();
    actor->Stop();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Tried starting without initialization, NOT ALLOWED!Hero",
                            "Tried stopping without initialization, NOT ALLOWED!Hero"));
    actor->InitializeIfNot();
    actor->Begin();
    // Finishing B does not move the machine at once. The trace still ends with +B until Step lets
    // the machine look at its transitions.
    State("B")->Finish();
    EXPECT_EQ(Trace(), "+A -A +B");
    Step();
    EXPECT_EQ(Trace(), "-B begun +C");
    // The machine switches before its states do their work for the frame: B, already finished,
    // gets no frame at all, while C gets its first one in the very step that entered it.
    EXPECT_EQ(State("B")->frames, 0);
    EXPECT_EQ(State("C")->frames, 1);

    // An instant D is done as soon as it is entered, so the stop that destruction sets off runs to
    // its end: D is left, the stop is reported and A is entered, all before the finish leaves A.
    // With a D that lingers, "stopped" would not appear.
    State("D")->instant = true;
    DestroyImmediate(actor->GetGameObject());
    EXPECT_EQ(Trace(), "-C +D -D stopped +A -A finished destroyed");
}

TEST_F(ActorTest,
       AMachineActorReportsAnArrivalAfterWhoListenedBeforeThePhaseAndBeforeWhoCameLater) {
    // The JSON loader finds a component by its type name, so a type defined in this test has to be
    // registered before Load names it.
    types.Add<OverheardActor>();
    const Ref<OverheardActor> actor =
        Load(R"({"type": "OverheardActor", "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})")
            .As<OverheardActor>();
    actor->InitializeIfNot();
    actor->Overhear("early");
    actor->Begin();
    // A second Begin during the beginning leaves B and enters it again, and must not make the
    // actor report its beginning twice: the trace holds "early B" two times but "begun" once.
    actor->Begin();
    actor->Overhear("late");
    State("B")->Finish();
    Step();
    // The place of "begun" between "early C" and "late C" shows that the actor starts listening
    // for the arrival when the phase starts, after the first listener and before the second. All
    // of them hear of the switch before +C.
    EXPECT_EQ(Trace(), "+A -A early B +B -B early B +B -B early C begun late C +C");
    actor->Stop();
    State("D")->Finish();
    Step();
    // Both listeners were there before Stop this time, so "stopped" comes after the two of them.
    // It is still reported ahead of +A, because arrival in the inactive state is told before that
    // state is entered.
    EXPECT_EQ(Trace(), "-C early D late D +D -D early A late A stopped +A");
}

TEST_F(ActorTest, AMachineActorFinishedAsItArrivesInItsActiveStateDoesNotReportThatBeginning) {
    types.Add<OverheardActor>();
    const Ref<OverheardActor> actor =
        Load(R"({"type": "OverheardActor", "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})")
            .As<OverheardActor>();
    actor->InitializeIfNot();
    // This listener was added before Begin, so it is told of C before the actor's own listening
    // for the arrival. Finishing at that moment withdraws the report, and "begun" never appears.
    actor->OnSwitch([&](const std::string& to) {
        if (to == "C") actor->Finish();
    });
    actor->Begin();
    State("B")->Finish();
    Step();
    // The switch already under way still completes after the finish: C is entered and left after
    // "finished". D does not appear, so no stopping state is run on this path.
    EXPECT_EQ(Trace(), "+A -A +B -B finished +C -C");
    EXPECT_FALSE(actor->IsInitialized());
}

TEST_F(ActorTest, AMachineActorBegunAgainAsItReportsItsBeginningReportsTheSecondBeginningToo) {
    const Ref<Actor> actor =
        Load(R"({"type": "FSMActor", "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})");
    int begun = 0;
    actor->onActorBegin().Add(actor, [&] {
        // Only the first report begins the actor again. Without the count, each beginning would
        // start another one, since B is about to become instant.
        if (++begun == 1) actor->Begin();
    });
    actor->InitializeIfNot();
    actor->Begin();
    // Set after B was entered, so it matters for the second entry: B then finishes by itself and
    // the whole second beginning fits into the same Step.
    State("B")->instant = true;
    State("B")->Finish();
    Step();
    EXPECT_EQ(begun, 2);
    // C is entered and left once between the two reports, so a Begin made during the switch takes
    // effect after the arrival in C rather than replacing it.
    EXPECT_THAT(Trace(), testing::EndsWith("-B begun +C -C +B -B begun +C"));
}

TEST_F(ActorTest, AMachineActorWithoutAnInitializeStateStaysInitializedAndSaysItsMachineIsDown) {
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})");
    actor->InitializeIfNot();
    // Without an _initializeState the machine has nothing to start from. The actor reports this as
    // an error yet still counts as initialized, so later commands get past the initialization
    // check and are turned away by the machine instead.
    EXPECT_THAT(TakeErrors(), testing::Contains("Initial Actor State is null Hero"));
    EXPECT_TRUE(actor->IsInitialized());
    actor->Begin();
    actor->Stop();
    // These refusals are plain log entries rather than errors, which is why they are read with
    // Trace. The actor's name follows the word "command" without a space.
    EXPECT_EQ(Trace(),
              "State machine has not started! Ignoring commandHero State machine has not started! "
              "Ignoring commandHero");
    EXPECT_FALSE(actor->IsRunning());
    DestroyImmediate(actor->GetGameObject());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State machine is already NOT running")));
}

TEST_F(ActorTest, AMachineActorWhoseMachineNeverStartedFinishesAndTheMachineRefusesToFinish) {
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})");
    actor->InitializeIfNot();
    // Both readings throw away what the failed start logged, so that the checks below see only the
    // effects of Finish.
    TakeErrors();
    Trace();
    actor->Finish();
    // The machine's refusal is an error, but it does not stop the actor: "finished" is still
    // reported and the actor is no longer initialized, so it could be initialized anew.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State machine is already NOT running")));
    EXPECT_THAT(Trace(), testing::EndsWith("finished"));
    EXPECT_FALSE(actor->IsInitialized());
}

TEST_F(ActorTest, AMachineActorRecognisesItsPooledActiveAndInactiveStatesByTheirAsset) {
    AddContent("keys/test.json", R"({"type": "IScriptableObjectPoolCVK", "name": "Assets"})");
    AddContent("states/test.json", R"({"type": "TracedAsset", "each": ["Resting", "Working"]})");
    // The blackboard maps the Assets key to a pool on the same object, from which the actor
    // obtains its states for the "@states/..." references. To report "begun" and "stopped" it has
    // to match the state arrived in with the asset named in its slot.
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_actorBlackboard": "#own",
        "_scriptableObjectPoolCVK": "@keys/Assets", "_initializeState": "Immediate",
        "_inactiveState": "@states/Resting", "_beginningState": "Immediate",
        "_activeState": "@states/Working", "_stoppingState": "Immediate"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Assets": "#self"}},
        {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"})");
    actor->InitializeIfNot();
    actor->Begin();
    actor->Stop();
    // No Step is needed here, because the beginning and stopping states are Immediate and the
    // machine passes straight through them within Begin and Stop.
    EXPECT_EQ(Trace(), "+Resting -Resting begun +Working -Working stopped +Resting");
}

TEST_F(ActorTest, AMachineActorInitializesANestedMachineInTwoSlotsOnceAndAgainAfterFinishingNot) {
    // The same nested machine fills both the inactive and the stopping slot, so an actor that
    // initialized its states slot by slot would initialize it twice. The empty error list at the
    // end rules that out.
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_initializeState": "Immediate",
        "_inactiveState": "#inner", "_beginningState": "#B", "_activeState": "#C",
        "_stoppingState": "#inner"},
        {"type": "StateMachineComponent", "id": "inner", "_actorStateMachine": {
            "InitialState": "#E", "Bindings": []}})");
    // The second round shows that Finish gives the nested machine back in a state from which it
    // can be initialized again: E is entered once more, exactly as in the first round.
    for (int round = 0; round < 2; ++round) {
        actor->InitializeIfNot();
        EXPECT_EQ(Trace(), "+E");
        actor->Finish();
        EXPECT_THAT(Trace(), testing::EndsWith("-E finished"));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ActorTest,
       AnAutomaticMachineActorBeginsAndStopsWhenItsTransitionAssetsFireWhichGoQuietlyWithTheirEar) {
    AddContent("keys/test.json", R"([{"type": "IScriptableObjectPoolCVK", "name": "Assets"},
        {"type": "ActionKeyListenerCVK", "name": "Ear"}, {"type": "ActionKey", "each": ["Go", "Halt"]}])");
    AddContent(
        "states/test.json",
        R"({"type": "ActionKeyTriggerTransition", "_actionKeyListenerCVK": "@keys/Ear", "each": [
        {"name": "Went", "_actionKey": "@keys/Go"}, {"name": "Halted", "_actionKey": "@keys/Halt"}]})");
    const Ref<Actor> actor = Load(R"({"type": "AutoFSMActor", "_actorBlackboard": "#own",
        "_scriptableObjectPoolCVK": "@keys/Assets", "_initializeState": "Immediate",
        "_inactiveState": "#A", "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D",
        "_inactiveToBeginningTransition": "@states/Went", "_activeToStoppingTransition": "@states/Halted"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Assets": "#self", "@keys/Ear": "#self"}},
        {"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"}, {"type": "ActionKeyListener"})");
    // The transition assets react to the key, but the machine acts on them only when it next
    // updates, hence the Step after each key.
    const auto send = [&](const std::string& key) {
        actor->GetComponent<ActionKeyListener>()->Invoke(Content<ActionKey<>>("@keys/" + key));
        Step();
    };
    actor->InitializeIfNot();
    // Halt belongs to the transition from active to stopping, so in the inactive state it does
    // nothing and must not be remembered. If it were, the actor would stop as soon as it reached
    // C.
    send("Halt");
    send("Go");
    State("B")->Finish();
    Step();
    send("Halt");
    State("D")->Finish();
    Step();
    send("Go");
    EXPECT_EQ(Trace(), "+A -A +B -B +C -C +D -D +A -A +B");

    State("B")->Finish();
    Step();
    // The listener goes away before the actor does. On Finish the transitions have to let go of a
    // listener that no longer exists, and the empty error list shows that they do so without
    // complaint.
    DestroyImmediate(actor->GetComponent<ActionKeyListener>());
    actor->Finish();
    EXPECT_THAT(Trace(), testing::EndsWith("+C -C +D -D finished"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ActorTest, AMachineActorThatNobodyHearsAtAStepOrLateIsHeardOnceSomeoneListens) {
    const Ref<FSMActor> actor = Load(R"({"type": "FSMActor", "_initializeState": "Immediate",
        "_inactiveState": "#A", "_beginningState": "#B", "_activeState": "#C",
        "_stoppingState": "#D"})")
                                    .As<FSMActor>();
    actor->InitializeIfNot();
    // One step a frame.
    Time::SetFixedDeltaTime(FrameTime * 0.99f);
    Step(3);
    std::string heard;
    const Ref<Tracked> owner = actor;
    actor->onFixedUpdate().Add(owner, [&] { heard += "step "; });
    actor->onLateUpdate().Add(owner, [&] { heard += "late "; });
    Step();
    // The fixed delta time is slightly shorter than a frame, so over these few frames one fixed
    // step falls in each, ahead of the late update. The three frames before anyone listened leave
    // nothing behind to be delivered afterwards.
    EXPECT_EQ(heard, "step late ");

    actor->onLateUpdate().Clear();
    Step(2);
    actor->onLateUpdate().Add(owner, [&] { heard += "again "; });
    Step();
    // The text builds up over the whole test. After "step late " come two frames with only a step,
    // because the late listeners were cleared, then a frame with "step again ". An event without
    // listeners must stay ready for new ones.
    EXPECT_EQ(heard, "step late step step step again ");
}

TEST_F(ActorTest, ASimplexActorThatIsInterruptedHearsEachPhaseFinishOnce) {
    const Ref<Actor> actor =
        Load(R"({"type": "SimplexActor", "_initializeState": "#A", "_beginningState": "#B",
        "_runningState": "#C", "_stoppingState": "#D"})");
    actor->InitializeIfNot();
    actor->Begin();
    // Stop during the beginning leaves both A and B and enters D; the Begin that follows leaves D
    // for B. A had stayed entered since initialization and is left by the first Stop only, which
    // is why -A appears once.
    actor->Stop();
    actor->Begin();
    State("B")->Finish();
    actor->Stop();
    State("D")->Finish();
    // SimplexActor switches within the calls themselves, so there is no Step in this test. Neither
    // "begun" nor "stopped" shows up, although Load listens for both.
    EXPECT_EQ(Trace(), "+A +B -A -B +D -D +B -B +C -C +D -D");
}

TEST_F(ActorTest, ASimplexActorThatNamesNeitherPoolKeyRunsWithoutThemAndOneThatNamesThemNeedsBoth) {
    AddContent("keys/test.json", R"([{"type": "IScriptableObjectPoolCVK", "name": "Assets"},
        {"type": "IGameObjectPoolKeeperCVK", "name": "Objects"}])");
    const Ref<Actor> bare = Load(R"({"type": "SimplexActor", "_initializeState": "#A",
        "_beginningState": "#B", "_runningState": "#C", "_stoppingState": "#D"})");
    bare->InitializeIfNot();
    bare->Begin();
    State("B")->Finish();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Trace(), "+A +B -B +C");

    // The blackboard exists but holds neither key, so each named key gives its own error and a
    // missing first key does not keep the second from being looked up. This Load also adds another
    // Hero with its own states A to E.
    const Ref<Actor> keyed = Load(R"({"type": "SimplexActor", "_actorBlackboard": "#own",
        "_scriptableObjectPoolCVK": "@keys/Assets", "_poolKeeperCVK": "@keys/Objects",
        "_initializeState": "Empty"}, {"type": "VariableBlackboard", "id": "own"})");
    keyed->InitializeIfNot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Key = Assets not contained"),
                                          HasSubstr("Key = Objects not contained")));
}

TEST_F(ActorTest, AnActorAskedToInitializeWhileItInitializesDoesSoOnce) {
    types.Add<EagerActor>();
    const Ref<Actor> actor = Load(R"({"type": "EagerActor"})");
    int initialized = 0;
    actor->onInitialized.Add(actor, [&] { ++initialized; });
    actor->InitializeIfNot();
    EXPECT_EQ(actor.As<EagerActor>()->runs, 1);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(actor->IsInitialized());
}

TEST_F(ActorTest, AFinishedMachineActorDoesNotReportTheStopThatFinishingCutShort) {
    const Ref<Actor> actor =
        Load(R"({"type": "FSMActor", "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "#B", "_activeState": "#C", "_stoppingState": "#D"})");
    actor->InitializeIfNot();
    actor->Begin();
    State("B")->Finish();
    Step();
    EXPECT_EQ(Trace(), "+A -A +B -B begun +C");
    actor->Finish();
    // Finish enters D, which has not finished by itself, and the machine then leaves it at once.
    // The stop was cut short, so there is no "stopped" before "finished".
    EXPECT_EQ(Trace(), "-C +D -D finished");
    actor->InitializeIfNot();
    // A single +A shows that the report of the interrupted stop was withdrawn too: arriving in the
    // inactive state again would otherwise release a late "stopped".
    EXPECT_EQ(Trace(), "+A");
}

TEST_F(ActorTest, AFinishedSimplexActorStillLeavesItsStoppingStateWhenThatFinishes) {
    const Ref<Actor> actor =
        Load(R"({"type": "SimplexActor", "_initializeState": "#A", "_beginningState": "#B",
        "_runningState": "#C", "_stoppingState": "#D"})");
    actor->InitializeIfNot();
    actor->Begin();
    actor->Finish();
    // Unlike the machine actor, this one leaves D entered after "finished". It must go on
    // listening to D beyond its own end, or D would never be left when it finishes later.
    EXPECT_EQ(Trace(), "+A +B -A -B +D finished");
    State("D")->Finish();
    EXPECT_EQ(Trace(), "-D");
}

TEST_F(ActorTest, ASimplexActorStopsEvenWhenItsRunningStateIsAlsoItsStoppingState) {
    const Ref<Actor> actor =
        Load(R"({"type": "SimplexActor", "_initializeState": "#A", "_beginningState": "#B",
        "_runningState": "#C", "_stoppingState": "#C"})");
    actor->InitializeIfNot();
    actor->Begin();
    State("B")->Finish();
    actor->Stop();
    // Stop leaves C as the running state and enters it again as the stopping state. Comparing
    // states alone could not tell these two roles apart, so the actor must no longer count as
    // running although C is entered.
    EXPECT_EQ(Trace(), "+A +B -B +C -A -C +C");
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorTest, ARunnableActorCompletesItsPhasesAFrameLaterUnlessItFinishesFirst) {
    const Ref<Actor> actor = Load(R"({"type": "RunnableActor"})");
    actor->InitializeIfNot();
    actor->Begin();
    actor->Stop();
    // The beginning completes a frame after Begin, and until then the actor is not running, so
    // this Stop is refused and the pending beginning stays in force.
    EXPECT_EQ(Trace(), "Object already IS NOT running! Ignoring commandHero");
    Step();
    actor->Stop();
    // The same delay applies to stopping: the actor counts as running until the next frame
    // completes the phase.
    EXPECT_TRUE(actor->IsRunning());
    Step();
    EXPECT_EQ(Trace(), "begun stopped");

    actor->Begin();
    actor->Finish();
    // Two frames give a leftover beginning ample time to complete. The actor must stay out of the
    // running state, since finishing drops a phase that has not completed.
    Step(2);
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorTest, AFinishedRunnableActorCompletesTheStoppingThatFinishingStartedButNoBeginning) {
    const Ref<Actor> actor = Load(R"({"type": "RunnableActor"})");
    actor->InitializeIfNot();
    actor->Begin();
    Step();
    actor->Finish();
    // Finishing a running actor starts its stop and reports "finished" straight away. The stop
    // still needs its frame, so "stopped" arrives after "finished", the reverse of the usual
    // order.
    EXPECT_EQ(Trace(), "begun finished");
    Step();
    EXPECT_EQ(Trace(), "stopped");
    EXPECT_FALSE(actor->IsRunning());

    actor->InitializeIfNot();
    actor->Begin();
    actor->Finish();
    Step(2);
    // The beginning had not completed, so the stop made by Finish is refused like any stop of an
    // actor that is not running. Even after two frames there is no "begun".
    EXPECT_EQ(Trace(), "Object already IS NOT running! Ignoring commandHero finished");
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(ActorTest, ARunnableActorCompletesAPhaseAfterThePartsThatItsHookStarted) {
    types.Add<PartDriver>();
    const Ref<Actor> actor = Load(R"({"type": "PartDriver", "_initialActorParts": ["#arm"]},
        {"type": "MonoActorPart", "id": "arm"})");
    actor->GetComponent<ActorPart>()->onStarted.Add([] { Log::Info("+arm"); });
    actor->GetComponent<ActorPart>()->onStopped.Add([] { Log::Info("-arm"); });
    actor->InitializeIfNot();
    actor->Begin();
    Step();
    actor->Stop();
    Step();
    // Part and actor both complete in the frame after the request, and the part comes first
    // because the hook asked it first. Listeners to "begun" or "stopped" can thus rely on the part
    // having completed its phase.
    EXPECT_EQ(Trace(), "+arm begun -arm stopped");
}

TEST_F(ActorTest, PartsAreInitializedOnceBringTheirVariablesAndRunTheirSubPartsFirst) {
    AddContent("keys/test.json", R"({"type": "floatCVK", "name": "Reach"})");
    const Ref<Actor> actor = Load(
        R"({"type": "MonoActor", "_canDebug": true, "_actorBlackboard": "#own", "_initialActorParts": ["#arm", "#arm"]},
        {"type": "VariableBlackboard", "id": "own"},
        {"type": "VariableBlackboard", "id": "brought", "_dictionary": {"@keys/Reach": 2}},
        {"type": "MonoActorPart", "id": "arm", "_attachedVariableBlackboard": "#brought", "_subActorParts": ["#hand"]},
        {"type": "SimpleActorPart", "id": "hand", "_initializeState": "#A"})");
    actor->InitializeIfNot();
    actor->InitializeIfNot();
    // The arm is listed twice and InitializeIfNot is called twice, yet A, the initialize state of
    // the arm's sub-part, is entered once. Its +A precedes the actor's own message, so parts are
    // initialized before that message is logged.
    EXPECT_EQ(Trace(), "+A Initialize Action Applied -> Hero");
    // Reach is defined only in the blackboard attached to the arm. Reading it from the actor's own
    // blackboard shows that initializing a part brings its variables over to its actor.
    EXPECT_EQ(actor->GetVariableBlackboard()->Get<float>("Reach")->Value(), 2);

    const Ref<ActorPart> arm = actor->GetComponent<MonoActorPart>(),
                         hand = actor->GetComponent<SimpleActorPart>();
    // Asked at the moment the arm reports its start, the hand is already running, so a part may
    // use its sub-parts from its first moment on.
    arm->onStarted.Add([&] { Log::Info(hand->IsRunning() ? "hand first" : "arm first"); });
    arm->Begin();
    EXPECT_FALSE(arm->IsRunning());
    Step();
    EXPECT_EQ(Trace(), "hand first");

    arm->onStopped.Add([] { ADD_FAILURE() << "the withdrawn phase completed"; });
    arm->Stop();
    // The arm's stop is still waiting for its frame. Removing the arm must withdraw that phase, or
    // the listener above fails the test, and must finish the sub-parts along with it.
    actor->RemoveActorPart(arm);
    Step();
    EXPECT_TRUE(hand->IsFinished());
}

TEST_F(ActorTest, ARunningPartDestroyedAfterItsSubPartFinishesWithoutIt) {
    // The sub-part sits on a child object so that it can be destroyed alone. The object is loaded
    // directly rather than through Load, so the log holds nothing but the arm's own report.
    const Ref<Actor> actor = LoadObject(R"({"name": "Hero", "components": [
        {"type": "MonoActor", "_initialActorParts": ["#arm"]},
        {"type": "MonoActorPart", "id": "arm", "_subActorParts": ["#hand"]}],
        "children": [{"name": "Hand", "components": [{"type": "MonoActorPart", "id": "hand"}]}]})")
                                 ->GetComponent<Actor>();
    actor->InitializeIfNot();
    const Ref<ActorPart> arm = actor->GetComponent<MonoActorPart>();
    arm->onFinished.Add([] { Log::Info("arm finished"); });
    arm->Begin();
    Step();
    // The arm is running and still lists the hand as its sub-part. When the arm's own object goes
    // next, its finish has to pass over the destroyed hand instead of calling it.
    DestroyImmediate(Find("Hand"));
    DestroyImmediate(actor->GetGameObject());
    EXPECT_EQ(Trace(), "arm finished");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ActorTest, AGroupDropsWhatIsDestroyedAndRefusesToCountTwice) {
    LoadObjects(R"([{"name": "Group", "components": [{"type": "ActorGroup"}], "children": [
        {"name": "In", "components": [{"type": "MonoActor"}, {"type": "TagDefiner", "_tag": "Foe"}]},
        {"name": "Out", "components": [{"type": "MonoActor"}]}]}])");
    const auto group = Find<ActorGroup>("Group");
    group->FillListByChildren(group->GetTransform(), "Foe", true);
    group->onActorRemoved.Add([] { Log::Info("removed"); });
    group->onActorCountChanged.Add([group] { Log::Info(std::to_string(group->Count())); });
    // Filling takes in only the child tagged Foe, and Count stays at 0 afterwards. The next
    // AddActor brings it to 2, the filled actor and the added one, which is why the trace below
    // starts with 2.
    EXPECT_EQ(group->Count(), 0);
    group->AddActor(Find<Actor>("Out"));
    group->AddActor(Find<Actor>("In"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Actor already exists!"));
    Find<Actor>("In")->InitializeIfNot();
    DestroyImmediate(Find("In"));
    // The refused second addition changes no count and raises no event. On destruction the removal
    // is told first and the new count after it.
    EXPECT_EQ(Trace(), "2 removed 1");
}

TEST_F(ActorTest, WhoHearsOfANewMemberHearsOfItsEndWhileItIsStillInTheGroup) {
    LoadObjects(R"([{"name": "Group", "components": [{"type": "ActorGroup"}]},
        {"name": "Newcomer", "components": [{"type": "MonoActor"}]}])");
    const auto group = Find<ActorGroup>("Group");
    group->onActorAdded.Add([group](const Ref<IActor>& added) {
        // This listener is added while the group is still announcing the newcomer, and it must run
        // before the group drops the actor. A listener can therefore still find the dying actor
        // among the members.
        added->onActorDestroyed().Add(
            [group, added] { Log::Info(group->ContainsActor(added) ? "member" : "gone"); });
    });
    group->onActorRemoved.Add([] { Log::Info("removed"); });
    Find<Actor>("Newcomer")->InitializeIfNot();
    group->AddActor(Find<Actor>("Newcomer"));
    DestroyImmediate(Find("Newcomer"));
    EXPECT_EQ(Trace(), "member removed");
    EXPECT_EQ(group->Count(), 0);
}

TEST_F(ActorTest, AnActorWhoseFinishingFailsAsItIsDestroyedStillLeavesItsGroup) {
    LoadObjects(R"([{"name": "Group", "components": [{"type": "ActorGroup"}]},
        {"name": "Faulty", "components": [{"type": "MonoActor"}]}])");
    const auto group = Find<ActorGroup>("Group");
    const Ref<Actor> faulty = Find<Actor>("Faulty");
    faulty->InitializeIfNot();
    // The exception is thrown during destruction. It has to be caught and logged as an error
    // without ending the teardown, otherwise the group would keep an actor that no longer exists.
    faulty->onFinished.Add(faulty, [] { throw std::runtime_error("broken finish"); });
    group->AddActor(faulty);
    DestroyImmediate(faulty->GetGameObject());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken finish")));
    EXPECT_EQ(group->Count(), 0);
}

TEST_F(ActorTest, AGroupTakesInAnActorListedTwiceOnceAndPassesOverAnEmptyEntry) {
    LoadObjects(
        R"([{"name": "Group", "components": [{"type": "ActorGroup", "_actorList": ["#Twice", null, "#Twice"]}]},
        {"name": "Twice", "components": [{"type": "MonoActor"}]}])");
    const auto group = Find<ActorGroup>("Group");
    // Of the three entries the null is skipped and the repeated actor is counted once. Destroying
    // it must then empty the list, with no error from a second removal.
    EXPECT_EQ(group->Actors().size(), 1);
    DestroyImmediate(Find("Twice"));
    EXPECT_TRUE(group->Actors().empty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ActorTest, AGroupTellsOfARemovalBeforeItStopsFollowingTheActor) {
    LoadObjects(R"([{"name": "Group", "components": [{"type": "ActorGroup"}]},
        {"name": "Leaver", "components": [{"type": "MonoActor"}]}])");
    const auto group = Find<ActorGroup>("Group");
    const Ref<Actor> leaver = Find<Actor>("Leaver");
    group->AddActor(leaver);
    // The handler destroys the actor from inside its removal. The group is still following the
    // actor at that point, so the destruction asks for a second removal, which is refused with the
    // expected error and leaves the count at 0.
    group->onActorRemoved.Add(
        group, [](const Ref<IActor>& removed) { DestroyImmediate(removed->GetGameObject()); });
    group->RemoveActor(leaver);
    EXPECT_THAT(TakeErrors(), ElementsAre("Actor doesn't exists!"));
    EXPECT_EQ(group->Count(), 0);
}

TEST_F(ActorTest, AWalkOverAGroupsActorsReachesEachOneEvenAsTheyLeaveOnTheWay) {
    LoadObjects(R"([{"name": "Group", "components": [{"type": "ActorGroup"}]},
        {"name": "A", "components": [{"type": "MonoActor"}]}, {"name": "B", "components": [{"type": "MonoActor"}]},
        {"name": "C", "components": [{"type": "MonoActor"}]}])");
    const auto group = Find<ActorGroup>("Group");
    for (const char* name : {"A", "B", "C"}) group->AddActor(Find<Actor>(name));
    std::string walked;
    // Removing entries from a live vector during a range-based for would skip some of them or
    // invalidate the iterators. What Actors gives out therefore has to stay whole while members
    // leave.
    for (const Ref<IActor>& actor : group->Actors()) {
        walked += actor->GetGameObject()->Name();
        group->RemoveActor(actor);
    }
    EXPECT_EQ(walked, "ABC");
    EXPECT_EQ(group->Count(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ActorTest, APointerThatUsesItsSafeDataNamesThatActorOrTheOwnerOfThatPart) {
    LoadObjects(
        R"([{"name": "A", "components": [{"type": "MonoActor"}]},
        {"name": "B", "components": [{"type": "MonoActor", "_initialActorParts": ["#arm"]}, {"type": "MonoActorPart", "id": "arm"}]},
        {"name": "Limb", "components": [{"type": "ActorPointer", "_data": "#A", "_safeData": {"FromActorPart": true, "ActorPart": "#B"}}]},
        {"name": "Hand", "components": [{"type": "ActorPointer", "_data": "#B", "_safeData": "#A", "UseSafe": true}]}])");
    // Initializing B makes the arm one of its parts before any pointer is followed, so that the
    // arm has an owner to name.
    Find<Actor>("B")->InitializeIfNot();
    const Ref<IActor> a = Find<Actor>("A"), b = Find<Actor>("B");
    // UseSafe is off for Limb, so its plain data counts and gives A. Hand has it on, so its safe
    // data wins over B. Once Limb is switched over, its safe data leads through the part on B to
    // that part's owner.
    EXPECT_EQ(VActorExtension::GetActor(Find("Limb")), a);
    EXPECT_EQ(VActorExtension::GetActor(Find("Hand")), a);
    Find<ActorPointer>("Limb")->UseSafe = true;
    EXPECT_EQ(VActorExtension::GetActor(Find("Limb")), b);
}

TEST_F(ActorTest, AUsageActorBeginsWhereItsSourceStandsWithTheSourcesBlackboard) {
    AddContent("keys/test.json", R"({"type": "IVariableBlackboardCVK", "name": "Source"})");
    AddContent("templates/test.json", R"({"name": "Helper", "components": [
        {"type": "MonoActor", "_poolMember": "#self", "_actorBlackboard": "#own", "_movementTransform": "#Body"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Source": null}},
        {"type": "GameObjectPoolMemberBehaviour"}], "children": [{"name": "Body", "position": [0, 1, 0]}]})");
    const auto hero =
        LoadObject(R"({"name": "Source", "position": [1, 0, 2], "rotation": [0, 90, 0],
        "components": [{"type": "MonoActor", "_actorBlackboard": "#own", "_movementTransform": "#Legs"},
            {"type": "VariableBlackboard", "id": "own"}],
        "children": [{"name": "Legs", "position": [0, 0, 3]}]})")
            ->GetComponent<Actor>();
    hero->InitializeIfNot();
    const Ref<IActor> helper = VActorActions::CreateUsageActor(
        hero, Content<GameObject>("@templates/Helper"), PointerModelGameObjectPool::MainInstance(),
        Content<IVariableBlackboardCVK>("@keys/Source"));
    ASSERT_TRUE(helper);
    EXPECT_TRUE(helper->IsRunning() && helper->GetGameObject()->ActiveSelf());
    // The helper's root stands where the source's root stands, at (1, 0, 2).
    EXPECT_THAT(helper->GetTransform()->Position(), IsNear({1, 0, 2}));
    // The source is turned 90 degrees about the vertical axis, so the local offset (0, 0, 3) of
    // Legs becomes (3, 0, 0) and Legs stands at (4, 0, 2). Body is moved there, and its own offset
    // of (0, 1, 0) does not show in the result.
    EXPECT_THAT(helper->MovementTransform()->Position(), IsNear({4, 0, 2}));
    EXPECT_THAT(helper->MovementTransform()->Forward(), IsNear({1, 0, 0}));
    // The template declares Source with no value. Creating the helper fills it with the source's
    // blackboard itself, the same object rather than a copy.
    EXPECT_EQ(helper->GetVariableBlackboard()->Get<Ref<IVariableBlackboard>>("Source")->Value(),
              hero->GetVariableBlackboard());
}

TEST_F(ActorTest, AUsageActorOrPlacedCopyThatTheKeeperCannotGiveIsNone) {
    AddContent("keys/test.json", R"({"type": "IVariableBlackboardCVK", "name": "Source"})");
    AddContent("templates/test.json", R"({"name": "Helper", "components": [
        {"type": "MonoActor", "_poolMember": "#self"}, {"type": "GameObjectPoolMemberBehaviour"}]})");
    const Ref<Actor> hero = Load(R"({"type": "MonoActor"})");
    // A keeper added to a new object holds no pool for the template. Both ways of asking it yield
    // nothing, and each logs one error of its own instead of throwing.
    const auto bare = CreateGameObject("Bare")->AddComponent<PointerModelGameObjectPool>();
    const auto helper = Content<GameObject>("@templates/Helper");
    EXPECT_FALSE(VActorActions::CreateUsageActor(hero, helper, bare,
                                                 Content<IVariableBlackboardCVK>("@keys/Source")));
    EXPECT_FALSE(VPoolHelpers::CreateObject(bare, helper, hero->GetTransform()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pool doesn't exist for,Helper"),
                                          HasSubstr("Pool doesn't exist for,Helper")));
}

TEST_F(ActorTest, APartActivatorRunsItsPartsForAsLongAsItIsEntered) {
    AddContent("keys/test.json", R"({"type": "IActorPartCVK", "each": ["Arm", "Leg"]})");
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_actorBlackboard": "#own",
        "_initialActorParts": ["#arm", "#leg"], "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "Immediate", "_activeState": "#parts", "_stoppingState": "Immediate"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Arm": "#arm", "@keys/Leg": "#leg"}},
        {"type": "MonoActorPart", "id": "arm"}, {"type": "MonoActorPart", "id": "leg"},
        {"type": "ActorPartActivatorState", "id": "parts", "_actorParts": ["@keys/Arm", "@keys/Leg"]})");
    // Writes one sign for each part in component order, + for running and - for not, so both parts
    // are checked in one comparison.
    const auto running = [&] {
        std::string parts;
        for (const auto& part : actor->GetComponents<MonoActorPart>())
            parts += part->IsRunning() ? "+" : "-";
        return parts;
    };
    actor->InitializeIfNot();
    actor->Begin();
    // The actor reaches its active state within Begin, but the parts that this state starts
    // complete their own start a frame later. The same holds for the stop below.
    Step();
    EXPECT_EQ(running(), "++");
    actor->Stop();
    Step();
    EXPECT_EQ(running(), "--");
}

TEST_F(ActorTest, AnActivatorLeftAfterItsPartsHaveFinishedAsksThemToStopAndTheyRefuse) {
    AddContent("keys/test.json", R"({"type": "IActorPartCVK", "name": "Arm"})");
    const Ref<Actor> actor = Load(R"({"type": "FSMActor", "_actorBlackboard": "#own",
        "_initialActorParts": ["#arm"], "_initializeState": "Immediate", "_inactiveState": "#A",
        "_beginningState": "Immediate", "_activeState": "#parts", "_stoppingState": "Immediate"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Arm": "#arm"}},
        {"type": "MonoActorPart", "id": "arm"},
        {"type": "ActorPartActivatorState", "id": "parts", "_actorParts": ["@keys/Arm"]})");
    actor->InitializeIfNot();
    actor->Begin();
    Step();
    // The part ends by itself while the activator is still entered. Leaving the activator then
    // asks it to stop, and the part refuses because it is no longer initialized; the activator
    // must still end up not running.
    actor->GetComponent<MonoActorPart>()->Finish();
    actor->Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre("Tried stopping without initialization, NOT ALLOWED!"));
    EXPECT_FALSE(actor->GetComponent<ActorPartActivatorState>()->IsRunning());
}

TEST_F(ActorTest, DetectionFollowsPointersTagsAndOwnersEvenInACircle) {
    using namespace VActorExtension;
    using enum ListTagValidationMode;
    LoadObjects(
        R"([{"name": "A", "components": [{"type": "MonoActor"}]}, {"name": "B", "components": [{"type": "MonoActor"}]},
        {"name": "C", "components": [{"type": "MonoActor"}]},
        {"name": "Limb", "components": [{"type": "ActorPointer", "_data": "#A"}, {"type": "TagDefiner", "_tag": "y"},
            {"type": "TagContainer", "_tags": ["x"], "_alsoUseTagDefiners": true}]}])");
    const Ref<IActor> a = Find<Actor>("A"), b = Find<Actor>("B"), c = Find<Actor>("C");
    const auto detected = [&](std::vector<std::string> tags, ListTagValidationMode mode) {
        Ref<IActor> found;
        // The call fills found before the comparison reads it, because && evaluates its left side
        // first. A match thus needs valid tags and a pointer that leads to A.
        return GetActorIfValidDetectionObject(Find("Limb"), tags, found, mode) && found == a;
    };
    // Limb carries x from its container and y from its definer, which counts because
    // _alsoUseTagDefiners is set. So {x, y} passes as a whole, and {z, y} passes through y alone.
    EXPECT_TRUE(detected({"x", "y"}, MustContainAll) && detected({"z", "y"}, AnyContain));
    EXPECT_TRUE(detected({"z"}, MustNotContainAny) && detected({"x", "z"}, MustNotContainAll));
    // An empty list contains no tag that could match, so AnyContain fails. All of its tags are
    // contained trivially, so MustNotContainAll fails as well.
    EXPECT_FALSE(detected({"x", "z"}, MustContainAll) || detected({}, AnyContain) ||
                 detected({}, MustNotContainAll));

    a->SetOwnerActor(b);
    // B owns itself, so a walk up the owners from A reaches B and then stays there. Looking for C
    // must end with false instead of going round forever.
    b->SetOwnerActor(b);
    EXPECT_TRUE(HasOwner(a, b));
    EXPECT_FALSE(HasOwner(a, c));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
