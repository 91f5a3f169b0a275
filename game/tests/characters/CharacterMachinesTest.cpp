/*
 * Builds actors from JSON text, changes their variables and checks which states run afterwards.
 * The fixture declares flags, builds an actor with a machine whose slots name child states, and
 * then plays a table of flag changes with one step per row. Variables have to be declared before
 * the actor is built, because their text is written into its blackboard at that moment. The later
 * tests use the same pieces for choosing a move target among sensed actors and for a leader that
 * initializes a group when it begins.
 */
#include "game/characters/machines/MindStateMachines.h"
#include "game/tests/characters/CharacterTest.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

namespace {

class CharacterMachinesTest : public CharacterTest {
protected:
    // One row of a table: a flag, its new value, and the state that has to be running one step
    // later.
    struct Move {
        const char* flag;
        bool value;
        const char* state;
    };

    CharacterMachinesTest() {
        Declare("boolCVK",
                "isOnGround ableToAttackEnemy isBusyAttacking isDisabledOpt shouldBeActive");
        Declare("TransformCVK", "moveTargetTransform");
    }
    // Rows build on each other, since flags keep their values from one row to the next. A row that
    // sets a flag to the value it already has merely lets a step pass.
    void Play(std::initializer_list<Move> moves) {
        for (const auto& [flag, value, state] : moves) {
            Set(flag, value);
            Step();
            EXPECT_TRUE(IsIn(state)) << state << " after " << flag << " = " << value;
        }
    }
    // The text in `slots` lands right after the last machine field, so it has to begin with a
    // comma unless it is empty. Attack holds EnemyAttackMind instead of an idle state, because the
    // tests rely on isBusyAttacking being raised again when an attack repeats.
    void RunMind(const char* type, const std::string& slots = {}) {
        Run(Bound(
                type, "moveTargetTransform ableToAttackEnemy isBusyAttacking",
                R"("_nothingState": "#Nothing", "_moveState": "#Move", "_attackState": "#Attack")" +
                    slots),
            {},
            Slots("Nothing Move Disabled Recovering") + R"(, {"name": "Attack", "components": [)" +
                Bound("EnemyAttackMind", "isBusyAttacking") + "]}");
    }
};

// Some rows change a lower flag while a higher one hides it. The ground flag turns true while
// Disabled runs, and this shows only when the disabling flag falls: the machine then goes to Walk,
// although it was in Fly before.
TEST_F(CharacterMachinesTest, AnAttackWinsOverTheGroundAndBeingDisabledOverBoth) {
    Run(Bound(
            "BasicHostileBodyStateMachineComponent",
            "isOnGround ableToAttackEnemy isBusyAttacking isDisabledOpt",
            R"("_locomotionState": "#Walk", "_airborneState": "#Fly", "_attackingState": "#Attack", "_disabledState": "#Disabled")"),
        {}, Slots("Walk Fly Attack Disabled"));
    EXPECT_TRUE(IsIn("Fly"));
    Play({{"isOnGround", true, "Walk"},
          {"ableToAttackEnemy", true, "Attack"},
          {"isOnGround", false, "Attack"},
          {"isDisabledOpt", true, "Disabled"},
          {"isDisabledOpt", false, "Attack"},
          {"ableToAttackEnemy", false, "Fly"},
          {"isDisabledOpt", true, "Disabled"},
          {"isOnGround", true, "Disabled"},
          {"isDisabledOpt", false, "Walk"}});
}

// While the busy flag is up, losing reach leaves the mind in Attack. When the flag falls the mind
// decides afresh: if able it attacks again, which raises the flag anew, and otherwise it moves.
// That second raise is why the fourth row still expects Attack.
TEST_F(CharacterMachinesTest, AMindFinishesEachAttackAndRepeatsItWhileAble) {
    RunMind("BasicHostileMindStateMachineComponent");
    EXPECT_TRUE(IsIn("Nothing"));
    const Ref<GameObject> prey = CreateGameObject("Prey");
    Set("moveTargetTransform", prey->GetTransform());
    // The flag is already false, so this row just gives the new target a step in which to turn
    // Nothing into Move.
    Play({{"ableToAttackEnemy", false, "Move"},
          {"ableToAttackEnemy", true, "Attack"},
          {"isBusyAttacking", false, "Attack"},
          {"ableToAttackEnemy", false, "Attack"},
          {"isBusyAttacking", false, "Move"},
          {"ableToAttackEnemy", true, "Attack"}});
    // The prey disappears in the middle of an attack. The attack is still finished first, and then
    // the lost target leads to Nothing instead of Move.
    DestroyImmediate(prey);
    Play({{"ableToAttackEnemy", false, "Attack"}, {"isBusyAttacking", false, "Nothing"}});
}

// A slot may name a component that runs further states. Checking Chase alone would not show that
// the inner Step state was started with it, so both are checked.
TEST_F(CharacterMachinesTest, AMindRunsTheSetOfStatesThatFillsOneOfItsSlots) {
    Run(Bound("BasicHostileMindStateMachineComponent",
              "moveTargetTransform ableToAttackEnemy isBusyAttacking",
              R"("_nothingState": "#Nothing", "_moveState": "#Chase", "_attackState": "#Attack")"),
        {},
        Slots("Nothing Attack Step") +
            R"(, {"name": "Chase", "components": [{"type": "MultiStateComponent", "_configuredStates": ["#Step"]}]})");
    Set("moveTargetTransform", CreateGameObject("Prey")->GetTransform());
    Step();
    EXPECT_TRUE(IsIn("Chase"));
    EXPECT_TRUE(IsIn("Step"));
}

// Replaces two of the mind's decisions with flags that a test can switch. They are looked up by id
// in the blackboard, since RunMind binds neither of them to a field. Here isOnGround is simply the
// signal that recovery may end.
class StunnableMind : public BasicHostileMindStateMachineComponent {
    bool DecideIsDisabled() override { return Flag("isDisabledOpt"); }
    bool DecideDisableToNothingReady() override { return Flag("isOnGround"); }
    bool Flag(const char* id) { return GetVariableBlackboard()->Get<bool>(id)->Value(); }
};

// Reach is still true when the disabling flag rises, so Disabled has to beat a possible attack.
// After that flag falls the machine waits in Recovering until isOnGround is set, and with no move
// target it then rests in Nothing.
TEST_F(CharacterMachinesTest, ADisabledMindRestsEvenInReachAndThenRecovers) {
    // The type has to be registered before RunMind, whose JSON names it.
    types.Add<StunnableMind>();
    RunMind("StunnableMind",
            R"(, "_disabledState": "#Disabled", "_disabledToNothing": "#Recovering")");
    Play({{"ableToAttackEnemy", true, "Attack"},
          {"isDisabledOpt", true, "Disabled"},
          {"ableToAttackEnemy", false, "Disabled"},
          {"isDisabledOpt", false, "Recovering"},
          {"isOnGround", true, "Nothing"}});
}

TEST_F(CharacterMachinesTest, ActivationStartsByItsModesAndTurnsBackWithItsFlag) {
    Run(Bound(
            "BooleanBasedActivationStateMachineComponent", "shouldBeActive",
            R"("_initialActivatedMode": "ShouldBeActiveMeansActivating", "_optInitialState": "Empty", "_optActivatingState": "#Opening",
                 "_optActivatedState": "#Open", "_optDeactivatingState": "#Closing", "_optDeactivatedState": "#Closed",
                 "_optRevertActivatingState": "#Unopening", "_optRevertDeactivatingState": "#Unclosing")"),
        {}, Slots("Opening Open Closing Closed Unopening Unclosing"));
    // With the flag down the machine starts in Closed. The restart further on has the flag up and
    // starts in Opening, not in Open, so the transition is played again.
    EXPECT_TRUE(IsIn("Closed"));
    Play({{"shouldBeActive", true, "Opening"},
          {"shouldBeActive", false, "Unopening"},
          {"shouldBeActive", true, "Opening"}});
    actor->Stop();
    actor->Begin();
    EXPECT_TRUE(IsIn("Opening"));
    // The idle state is finished by hand. The next row repeats the flag's present value only to
    // give the machine a step in which to go on to Open.
    Find<MonoStateComponent>("Opening")->Finish();
    Play({{"shouldBeActive", true, "Open"},
          {"shouldBeActive", false, "Closing"},
          {"shouldBeActive", true, "Unclosing"}});
}

// Sight is a child trigger sphere of radius 10, so an actor at x = 8 is sensed and one moved to x
// = 50 is lost. Prey is the one type listed as targetable.
class TargetDecisionTest : public CharacterMachinesTest {
protected:
    TargetDecisionTest() {
        // These two keys get no variable on the deciding actor. The arriving actors carry them in
        // their own blackboards.
        AddKeys("stringCVK", R"("aiMoveTargetType")");
        AddKeys("TransformCVK", R"("moveTransform")");
        Declare("TransformCVK", "distanceCheckTransform", R"("#self")");
        Declare("TriggerDetectorListCVK", "detectorList", R"("#Sight")");
        Declare("ActorCVK", "hitActor closestTargetActor");
        Run(Bound("HostileMoveTargetDecisionState",
                  "hitActor moveTargetTransform detectorList distanceCheckTransform "
                  "closestTargetActor aiMoveTargetType moveTransform",
                  R"("_targetableAIMoveTargetTypes": ["Prey"])"),
            {},
            R"({"name": "Sight", "components": [{"type": "SphereCollider", "radius": 10, "isTrigger": true}, {"type": "TriggerDetector"},
            {"type": "TriggerDetectorList"}]})");
        Find<TriggerDetectorList>("Sight")->BeginIfNot();
    }
    /// An actor of that type at x, whose move transform is itself unless `placed` is false.
    Ref<Actor> Arrive(const char* type, float x, bool placed = true) {
        // The name joins type and position, so a Prey at 2 becomes Prey2, which is the name the
        // expected warning quotes.
        const Ref<Actor> other =
            Begin(fmt::format(R"("name": "{}{}", "position": [{}, 0, 0],)", type, x, x) +
                  Rig(fmt::format(R"("@test/aiMoveTargetType": "{}"{})", type,
                                  placed ? R"(, "@test/moveTransform": "#self")" : ""),
                      {}, R"({"type": "BoxCollider"}, {"type": "GameObjectEvents"})"));
        Step(3);
        return other;
    }
    Ref<Transform> Target() {
        // Changes made by the caller get three steps to pass through sensing and the decision
        // before the result is read.
        Step(3);
        return Get<Ref<Transform>>("moveTargetTransform");
    }
};

TEST_F(TargetDecisionTest, TheTargetIsTheAttackerOrElseTheNearestOfATargetableType) {
    const auto arrive = [&](const char* type, float x) { return Arrive(type, x); };
    const auto target = [&] { return Target(); };
    // Arrivals happen from left to right, so `first` comes before `second`. Both are 5 away and
    // the earlier one wins the tie. `friendly` is nearer, at 2, but Kin is not a targetable type.
    const Ref<Actor> far = arrive("Prey", 8), first = arrive("Prey", 5),
                     second = arrive("Prey", -5), friendly = arrive("Kin", 2);
    EXPECT_EQ(target(), first->GetTransform());
    // An attacker is chosen whatever its type, while closestTargetActor goes on naming the nearest
    // Prey.
    Set("hitActor", friendly);
    EXPECT_EQ(target(), friendly->GetTransform());
    EXPECT_EQ(Get<Ref<Actor>>("closestTargetActor"), first);
    Set("hitActor", Ref<Actor>());
    Destroy(first->GetGameObject());
    EXPECT_EQ(target(), second->GetTransform());
    second->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(target(), far->GetTransform());
    far->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_FALSE(target());
}

// The decision runs over many steps here, yet exactly one error and one warning are expected, so
// an actor that is passed over must not be reported again at each decision.
TEST_F(TargetDecisionTest, AnActorWithoutAMoveTransformIsPassedOverAndNamedOnce) {
    Arrive("Prey", 2, false);
    const Ref<Actor> placed = Arrive("Prey", 6);
    EXPECT_EQ(Target(), placed->GetTransform());
    EXPECT_EQ(Target(), placed->GetTransform());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Key = moveTransform")));
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("Prey2 has no move transform, so it is not chosen"));
}

TEST_F(CharacterMachinesTest, PassThroughStatesBeginAtOnceIntoInitializingAGroup) {
    AddContent("states/test.json",
               R"([{"type": "ImmediateInitializeState", "name": "Initialize"},
                   {"type": "ImmediateBeginState", "name": "Begin"}])");
    Declare("ActorGroupCVK", "actorGroup", R"("#Crowd")");
    Declare("IScriptableObjectPoolCVK", "assets", R"("#self")");
    // The leader is loaded directly instead of through Run, because its own initialize and
    // beginning states are what is tried. Stray is left out of the group's list to show that an
    // unlisted actor stays uninitialized.
    const Ref<Actor> leader =
        LoadObject(
            R"({"name": "Leader", "components": [{"type": "SceneContext"}, {"type": "GeneralScriptableObjectPool"},
            {"type": "FSMActor", "_actorBlackboard": "#self", "_scriptableObjectPoolCVK": "@test/assets",
             "_initializeState": "@states/Initialize",
             "_inactiveState": "Empty", "_beginningState": "@states/Begin", "_activeState": "#Gather",
             "_stoppingState": "Immediate"},
            {"type": "VariableBlackboard", "_dictionary": {)" +
            variables + R"(}}],
            "children": [{"name": "Gather", "components": [)" +
            Bound("InitializeActorsOnEnterState", "actorGroup") + R"(]},
                {"name": "Crowd", "components": [{"type": "ActorGroup", "_actorList": ["#A", "#B"]}]},
                {"name": "A", "components": [{"type": "MonoActor"}]}, {"name": "B", "components": [{"type": "MonoActor"}]},
                {"name": "Stray", "components": [{"type": "MonoActor"}]}]})")
            ->GetComponent<Actor>();
    const auto initialized = [&] {
        std::string names;
        for (const char* name : {"A", "B", "Stray"}) {
            if (Find<Actor>(name)->IsInitialized()) names += name;
        }
        return names;
    };
    leader->InitializeIfNot();
    EXPECT_EQ(initialized(), "");
    // The second round enters Gather with A and B already initialized, which has to work as well.
    // No step runs between Begin and the check, so the pass-through state must finish within
    // Begin.
    for (int round = 0; round < 2; ++round) {
        leader->Begin();
        EXPECT_TRUE(leader->IsRunning() && IsIn("Gather")) << "round " << round;
        EXPECT_EQ(initialized(), "AB");
        EXPECT_FALSE(Find<Actor>("A")->IsRunning());
        leader->Stop();
    }
    EXPECT_FALSE(IsIn("Gather"));
}

}  // namespace

}  // namespace QZ::Game
