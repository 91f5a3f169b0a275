/*
 * Runs an enemy through dying, being dead, stopping and coming back, and follows its flags and the
 * parts that are switched off and on. Requirement states watch health and raise shouldDie, the
 * living machine reacts to that flag, and the state in each slot sets the flags for its phase. A
 * separate test checks the order in which a dying player switches off its body and signals it.
 * Both rely on change handlers, because the busy flag rises and falls too quickly to be seen
 * between steps.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Health starts at 5, between death at 0 and overcharge at 9, so the actor comes up alive.
class LivingTest : public CharacterTest {
protected:
    LivingTest() {
        Declare("boolCVK", "shouldDie isDead isBusyReviving isAfterlife isBusyDying");
        Declare("floatCVK", "healthDefiner", "5");
        Declare("floatCVK", "overchargeValue", "9");
        Declare("RendererCVK", "renderer", R"("#Skin")");
        Declare("ColliderCVK", "characterCollider", R"("#Skin")");
        // The list names Arm, but the tests look at Hand, which is reached only through the
        // ColliderHandler on Arm.
        Declare("ListColliderCVK", "allCollidersOpt", R"(["#Arm"])");
        Declare("ActorCVK", "Weapon", R"("#Weapon")");
        // The actor itself has no variable for this key. Only the blackboard of Weapon has one, so
        // its renderer is switched by way of the used actors.
        AddKeys("ListRendererCVK", R"("renderersOpt")");
        // The trailing space matters, because each user appends one more word to this list.
        const std::string parts = "renderer characterCollider allCollidersOpt renderersOpt ",
                          used = R"("_usedActors": ["@test/Weapon"])";
        // Each child ends with a comma, so the list has to be closed by Slots, which adds none at
        // its end.
        const auto child = [](const char* name, const std::string& state) {
            return fmt::format(R"({{"name": "{}", "components": [{}]}},)", name, state);
        };
        Run(Bound("EnemyDeathRequirementState", "healthDefiner shouldDie") + "," +
                Bound("EnemyOverchargeRequirementState",
                      "healthDefiner shouldDie overchargeValue") +
                "," +
                Bound(
                    "BasicHostileLivingStateMachineComponent",
                    "shouldDie isDead isBusyReviving isAfterlife isBusyDying",
                    R"("_initialState": "Empty", "_startFromAfterlifeAliveState": "#BackAlive", "_startFromAfterlifeDeadState": "#BackDead",
                     "_aliveState": "#Alive", "_dyingState": "#Dying", "_deadState": "#Dead", "_reviveState": "#Revive", "_startAfterlifeState": "#Gone")"),
            {},
            child("BackAlive", Bound("GeneralLivingStartFromAfterlifeAlive", "isAfterlife")) +
                child("BackDead", Bound("GeneralLivingStartFromAfterlifeDead", "isAfterlife")) +
                child("Dying", Bound("InstantDyingType1", parts + "isBusyDying", used)) +
                child("Revive", Bound("InstantRevivingType1", parts + "isBusyReviving", used)) +
                child("Dead", Bound("GeneralDeadState", "isAfterlife isDead")) +
                child("Gone", Bound("GeneralLivingStartAfterlife", "")) +
                child("Skin", R"({"type": "Halo"}, {"type": "BoxCollider"})") +
                child(
                    "Arm",
                    R"({"type": "BoxCollider"}, {"type": "ColliderHandler", "_colliders": ["#Hand"]})") +
                child("Hand", R"({"type": "BoxCollider"})") +
                child("Weapon",
                      R"({"type": "MonoActor", "_actorBlackboard": "#self"}, {"type": "Halo"},
                {"type": "VariableBlackboard", "_dictionary": {"@test/renderersOpt": ["#self"]}})") +
                Slots("Alive"));
    }
    /// How many of its four switched parts are on.
    int Presence() {
        return Find<Renderer>("Skin")->Enabled() + Find<Collider>("Skin")->Enabled() +
               Find<Collider>("Hand")->Enabled() + Find<Renderer>("Weapon")->Enabled();
    }
};

TEST_F(LivingTest, ItDiesAtOnceStopsASecondLaterAndComesBackDeadOrAlive) {
    EXPECT_TRUE(IsIn("Alive"));
    EXPECT_THAT(TakeInfos(), IsEmpty());
    std::vector<bool> pulse;
    Variable<bool>(actor, "isBusyDying")->onVariableValueChanged().Add({actor, [&](bool busy) {
                                                                            pulse.push_back(busy);
                                                                        }});
    Set("healthDefiner", 0.0f);
    // Health is above zero again before a step runs. The enemy still dies, so a brief dip to zero
    // is enough and recovering health does not withdraw shouldDie.
    Set("healthDefiner", 3.0f);
    Step();
    EXPECT_TRUE(IsIn("Dead") && Get<bool>("isDead"));
    EXPECT_THAT(pulse, ElementsAre(true, false));
    EXPECT_EQ(Presence(), 0);
    // The two runs enclose the one-second wait: at 0.9 seconds the afterlife flag is still down,
    // and by 1.1 the actor has stopped itself.
    RunFor(0.9f);
    EXPECT_FALSE(Get<bool>("isAfterlife"));
    RunFor(0.2f);
    EXPECT_FALSE(IsIn("Active"));

    // shouldDie is still true, so the restart goes back to Dead and the actor stops once more
    // after its second.
    actor->Begin();
    EXPECT_TRUE(IsIn("Dead"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Start from afterlife Dead..."));
    RunFor(1.1f);
    EXPECT_FALSE(IsIn("Active"));

    // Health stayed at 3, so nothing raises shouldDie again. The expected messages show that the
    // way back leads through Revive, which switches all four parts on.
    Set("shouldDie", false);
    actor->Begin();
    EXPECT_TRUE(IsIn("Alive") && !Get<bool>("isAfterlife"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Start from afterlife Alive...", "Reviving..."));
    EXPECT_EQ(Presence(), 4);
}

// The limit is inclusive: 8.9 leaves the enemy alive and exactly 9 kills it. Health is still 9
// when the flag is cleared, so the pardon lasts only because an unchanged value does not raise it
// again. On this path isAfterlife ends up true, while a restart through BackAlive ends with it
// false.
TEST_F(LivingTest, AnOverchargeKillsAndAPardonWithinTheSecondRevives) {
    Set("healthDefiner", 8.9f);
    Step();
    EXPECT_TRUE(IsIn("Alive"));
    Set("healthDefiner", 9.0f);
    RunFor(0.5f);
    EXPECT_TRUE(IsIn("Dead"));
    Set("shouldDie", false);
    RunFor(1);
    EXPECT_TRUE(IsIn("Alive") && Get<bool>("isAfterlife"));
    EXPECT_EQ(Presence(), 4);
}

using PlayerLivingTest = CharacterTest;

// The body must already be off at the first change of the flag, so that listeners see a finished
// switch. Only Body is switched off; the player's own object stays active and its actor keeps
// running.
TEST_F(PlayerLivingTest, DyingSwitchesOffTheBodyBeforeItPulsesItsFlag) {
    Declare("boolCVK", "isBusyDying");
    const Ref<Actor> player = LoadObject(R"({"name": "Player", "components": [
            {"type": "FSMActor", "_actorBlackboard": "#self", "_movementTransform": "#Body",
             "_initializeState": "Immediate", "_inactiveState": "Empty", "_beginningState": "Immediate",
             "_activeState": "#Dying", "_stoppingState": "Immediate"},
            {"type": "VariableBlackboard", "_dictionary": {)" +
                                         variables + R"(}}],
            "children": [{"name": "Body"}, {"name": "Dying", "components": [)" +
                                         Bound("PlayerDying", "isBusyDying") + "]}]}")
                                  ->GetComponent<Actor>();
    player->InitializeIfNot();
    std::vector<std::pair<bool, bool>> pulse;  // the flag, and whether the body was on
    // The handler has to be added before Begin, because the whole pulse takes place inside that
    // call.
    Variable<bool>(player, "isBusyDying")
        ->onVariableValueChanged()
        .Add({player, [&](bool busy) { pulse.emplace_back(busy, Find("Body")->ActiveSelf()); }});
    player->Begin();
    EXPECT_THAT(pulse, ElementsAre(std::pair(true, false), std::pair(false, false)));
    EXPECT_TRUE(player->IsRunning() && Find("Player")->ActiveSelf());
}

}  // namespace

}  // namespace QZ::Game
