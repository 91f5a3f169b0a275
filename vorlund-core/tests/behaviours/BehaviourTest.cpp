/*
 * Drives behaviours with action keys and judges them by their logs and state. Small subclasses log
 * from their hooks, the fixture loads an object called It from JSON, and Send passes it keys one
 * after another. Errors and infos are taken as two lists, so order is checked within a list but
 * not between the two. The tests cover keys that come out of turn, keys passed on to further
 * receivers, and listeners bound in data or added at run time.
 */
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/behaviours/ActionKeyListener.h"
#include "vorlund-core/behaviours/ActorActionInvoker.h"
#include "vorlund-core/behaviours/ComponentStateFacade.h"
#include "vorlund-core/behaviours/RunnableBehaviour.h"
#include "vorlund-core/behaviours/RunnableMainBehaviour.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

class Motor : public RunnableBehaviour {
    void StartAction() override { Log::Info("started"); }
    void StopAction() override {
        // The callback reaches the listeners registered under this same key, before the base class
        // logs that the stop was applied. The path has to match the asset that the test registers
        // with.
        InvokeActionCallback(Service<ContentLibrary>().Get<ActionKey<>>("@keys/Stop"));
    }
};

class Facade : public InvokableComponentStateFacade {
    void OnFinish() override { Log::Info("finished"); }
};

class Host : public GameActorMainBehaviour {
    void OnRetrieveHierarchyReferences() override { Log::Info("retrieved"); }
    void GreetAction() override { Log::Info("greeted"); }
};

class BehaviourTest : public CoreTest {
protected:
    BehaviourTest() {
        types.Add<Motor, Facade, Host>();
        // One entry with "each" yields four keys that differ in name, so "@keys/Init" and the
        // other three all resolve.
        AddContent("keys/test.json",
                   R"({"type": "ActionKey", "each": ["Init", "Start", "Stop", "Greet"]})");
    }

    Ref<ActionKey<>> Key(const std::string& name) { return Content<ActionKey<>>("@keys/" + name); }
    Ref<GameObject> Load(const std::string& components) {
        return LoadObject(R"({"name": "It", "components": [)" + components + "]}");
    }
    void Send(std::initializer_list<const char*> keys) {
        // The receiver is looked up by name for each key, so the object under test has to be
        // called It. A deactivated object is still found.
        for (const char* key : keys) Find<IActionKeyInvokable<>>("It")->Invoke(Key(key));
    }
};

TEST_F(BehaviourTest, ARunnableBehaviourRefusesKeysThatComeOutOfTurn) {
    Load(
        R"({"type": "Motor", "_canDebug": true, "_initializeAction": "@keys/Init", "_startAction": "@keys/Start", "_stopAction": "@keys/Stop"})");
    Find<Motor>("It")
        ->GetEventSignal(Key("Stop"))
        ->Register([](const auto&, const Ref<GameObject>& sender) {
            Log::Info("told by " + sender->Name());
        });
    // The first Start and Stop come before Init and give the two errors, and Greet, which is no
    // key of the motor, leaves no trace. After Init the second Init and the Stop are ignored with
    // a message, then Start runs, its repeat is ignored, and the last Stop tells the listener
    // before it is logged as applied.
    Send({"Start", "Stop", "Greet", "Init", "Init", "Stop", "Start", "Start", "Stop"});
    EXPECT_THAT(TakeErrors(), ElementsAre("Tried starting without initialization, NOT ALLOWED!",
                                          "Tried stopping without initialization, NOT ALLOWED!"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Initialize Action Applied -> It",
                                         "Object already initialized! Ignoring command",
                                         "Object already IS NOT running! Ignoring command",
                                         "started", "Start Action Applied -> It",
                                         "Object already IS running! Ignoring command",
                                         "told by It", "Stop Action Applied -> It"));
}

TEST_F(BehaviourTest, ARepeatedKeyKeepsItsFirstActionAndAnUnsetOneIsSkipped) {
    Load(R"({"type": "Motor", "_initializeAction": "@keys/Init", "_startAction": "@keys/Init"})");
    Send({"Init"});
    // Init is claimed first as the initialize action, so the later claim as the start action is
    // reported and dropped. The stop action is left out, which adds no error of its own.
    EXPECT_THAT(TakeErrors(), ElementsAre("Init (ActionKey) is given two actions"));
    EXPECT_TRUE(Find<Motor>("It")->IsInitialized());
}

TEST_F(BehaviourTest, AMainBehaviourPassesEveryKeyOnFirstAndIsGreetedOnce) {
    Load(R"({"type": "Host", "_initializeAction": "@keys/Init", "_greetAction": "@keys/Greet",
             "_actionKeyInvokableList": [null, "#echo"]}, {"type": "ActionInvokable", "id": "echo"})");
    Find<ActionInvokable>("It")->onInvoked.Add([](const auto& key) { Log::Info(key->Name()); });
    // A key goes to the listed receivers before the behaviour acts on it, which is why "Greet"
    // stands ahead of "greeted". The first Greet comes before Init and leaves an error, the second
    // greets, and the third is passed on without a second greeting. The null entry in the list is
    // stepped over.
    Send({"Greet", "Init", "Greet", "Greet"});
    EXPECT_THAT(TakeInfos(),
                ElementsAre("retrieved", "Greet", "Init", "Greet", "greeted", "Greet"));
    Find<Host>("It")->onUpdate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not initialized"), "Not overriden"));
}

TEST_F(BehaviourTest, ReceiversThatPassAKeyBackRoundFailTheLoad) {
    for (const char* ring : {R"([{"name": "A", "components": [
                                 {"type": "MainBehaviour", "_actionKeyInvokableList": ["#self"]}]}])",
                             R"([{"name": "A", "components": [
                                 {"type": "MainBehaviour", "_actionKeyInvokableList": ["#B"]}]},
                                {"name": "B", "components": [{"type": "MainBehaviour",
                                 "_actionKeyInvokableList": ["#C", "#A"]}]},
                                {"name": "C", "components": [{"type": "ActionInvokable"}]}])"}) {
        // The first ring is a behaviour that lists itself; the second goes from A to B and back,
        // with C as a side branch. Both must fail while loading, since a key sent round such a
        // ring would not come to an end.
        EXPECT_THAT([&] { LoadObjects(ring); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("passed round back to it")))
            << ring;
    }
    // Two paths to one receiver are no ring.
    LoadObjects(R"([{"name": "It", "components": [
                       {"type": "MainBehaviour", "_actionKeyInvokableList": ["#B", "#C"]}]},
                    {"name": "B", "components": [
                       {"type": "MainBehaviour", "_actionKeyInvokableList": ["#C"]}]},
                    {"name": "C", "components": [{"type": "ActionInvokable"}]}])");
    Find<ActionInvokable>("C")->onInvoked.Add([](const auto& key) { Log::Info(key->Name()); });
    // C hears Init twice, once straight from It and once by way of B, because deliveries along
    // separate paths are not merged.
    Send({"Init"});
    EXPECT_THAT(TakeInfos(), ElementsAre("Init", "Init"));
}

TEST_F(BehaviourTest, AnInvokerDrivesItsActor) {
    Load(R"({"type": "ActorActionInvoker", "_actor": "#self", "_initializeKey": "@keys/Init",
             "_beginKey": "@keys/Start", "_stopKey": "@keys/Stop"}, {"type": "MonoActor"})");
    Send({"Init", "Start", "Greet"});
    // Greet matches none of the three keys, so the actor is still running after it.
    EXPECT_TRUE(Find<Actor>("It")->IsInitialized() && Find<Actor>("It")->IsRunning());
    Send({"Stop"});
    EXPECT_FALSE(Find<Actor>("It")->IsRunning());

    LoadObject(
        R"({"name": "Both", "components": [{"type": "MonoActor"}, {"type": "ActorActionInvoker",
        "_actor": "#self", "_initializeKey": "@keys/Init", "_beginKey": "@keys/Start", "_stopKey": "@keys/Start"}]})");
    // Send is tied to It, so the keys go straight to this invoker. Start is both its begin key and
    // its stop key.
    for (const char* key : {"Init", "Start"}) Find<ActorActionInvoker>("Both")->Invoke(Key(key));
    EXPECT_TRUE(Find<Actor>("Both")->IsInitialized());
    EXPECT_FALSE(Find<Actor>("Both")->IsRunning()) << "a key that is both stops";
}

TEST_F(BehaviourTest, AKeyListenerRunsBoundCallsAndRegisteredListeners) {
    const auto object = Load(R"({"type": "ActionKeyListener", "_actionDictionary": {
        "@keys/Stop": [{"target": "#self", "method": "SetActive", "arguments": [false]}]}})");
    const auto listener = Find<ActionKeyListener>("It");
    // Kept in a named variable so that the same listener can be handed to Unregister later.
    const Listener<> onStart = [] { Log::Info("start"); };
    // The outer listener registers another one while it is being called, so the registrations
    // change in the middle of handling a key.
    listener->Register(Key("Stop"), [&] { listener->Register(Key("Start"), onStart); });
    // The first Start finds no listener. Stop deactivates the object and registers onStart, so the
    // second Start logs "start" although the object is inactive by then. The Start sent after
    // Unregister is silent.
    Send({"Start", "Stop", "Start"});
    listener->Unregister(Key("Start"), onStart);
    Send({"Start"});
    EXPECT_THAT(TakeInfos(), ElementsAre("start"));
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BehaviourTest, AFacadeCanBeInitializedAgainAfterItFinishes) {
    Load(R"({"type": "Facade", "_initializeKey": "@keys/Init", "_finishKey": "@keys/Stop"})");
    // The leading Stop and the repeated Init give the two errors, and Greet matches neither key.
    // Finishing clears the initialized state, so the later Init is accepted and the last Stop
    // finishes a second time.
    Send({"Stop", "Init", "Init", "Greet", "Stop", "Init", "Stop"});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("You cannot invoke action on facade that is not initialized",
                            "Already initialized"));
    EXPECT_THAT(TakeInfos(), ElementsAre("finished", "finished"));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
