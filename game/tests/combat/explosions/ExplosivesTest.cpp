/*
 * Plays the game's own turret, battery and exploding car against a hero and dummies, and checks
 * how they act, how they blow up and what they leave behind. Most tests load a template, set its
 * charge or move its target, run for a while, and then read charges, health and the number of
 * explosions in use. Two tests deal with stopping and destruction, which must not react to their
 * own side effects. The last one repeats a whole fight and compares listener and pool counts
 * between rounds.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraNoise.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/combat/explosions/ExplosionStates.h"
#include "game/tests/combat/ArenaTest.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"
#include "vorlund-core/sensing/ColliderHandler.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"

namespace QZ::Game {

namespace {

using ExplosivesTest = ArenaTest;

/// The most listeners that the trigger of any one of a pool's copies has.
std::size_t MostTriggerListeners(const IGameObjectPool& pool) {
    // Pooled copies are reused, so a listener that is not removed piles up on a copy with every
    // use. Taking the maximum keeps the result independent of how many copies there are; their
    // number is counted elsewhere. The `true` takes in inactive copies, which is what they are
    // once a fight is over.
    const Ref<Transform> copies = pool.PoolObjectParent();
    std::size_t most = 0;
    for (const auto& trigger : copies->GetComponentsInChildren<BaseTriggerDetector>(true))
        most = std::max(most, trigger->onTriggerEnter.Count() + trigger->onTriggerExit.Count());
    for (const auto& list : copies->GetComponentsInChildren<TriggerDetectorList>(true))
        most = std::max(most, list->onUniqueEnter.Count());
    return most;
}

TEST_F(ExplosivesTest, ATurretTurnsToTheHeroAndFiresUntilItIsDrained) {
    Load(
        R"({"name": "Turret", "extends": "@templates/Turret", "position": [8, 0, 8], "rotation": [0, 90, 0]},
            {"name": "Distant", "extends": "@templates/Turret", "position": [0, 0, 30]})");
    const Ref<Transform> head = Find<Transform>("Turret/Head");
    RunFor(0.3f);
    // The turret starts out facing along x, away from the hero. After 0.3 s it still mostly does,
    // which shows that it turns gradually and does not snap round.
    EXPECT_GT(head->Forward().x, 0.5f);
    RunFor(3.2f);
    EXPECT_LT(Distance(head->Forward(), Normalized(Vector3(-1, 0, -1))), 0.02f);
    EXPECT_EQ(VariableOf("Hero", "Health")->Value(), 100 - 2 * 6);
    // Firing uses up charge, so a full charge shows that the turret 30 m away never fired.
    EXPECT_EQ(Charge("Distant/Head/Barrel")->Value(), 100);

    Charge("Turret")->SetValue(0);
    EXPECT_EQ(InUse("@templates/Explosion"), 1);
    RunFor(3);
    // The reference reads as empty once the turret's object has been destroyed.
    EXPECT_FALSE(head);
    // The hero is some 11 m from the turret, so neither the explosion nor a late bolt costs any
    // more health.
    EXPECT_EQ(VariableOf("Hero", "Health")->Value(), 100 - 2 * 6);
}

TEST_F(ExplosivesTest, ATurretForgetsATargetThatLeavesEvenIfItChangedSidesWithin) {
    Load(R"({"name": "Turret", "extends": "@templates/Turret", "position": [8, 0, 8]})");
    const Ref<Actor> barrel = Find<Actor>("Turret/Head/Barrel");
    RunFor(0.3f);
    ASSERT_TRUE(barrel->IsRunning());
    // The hero changes sides while still in range and only then leaves. If leaving were judged by
    // faction, the turret would skip him as one of its own and keep its barrel running.
    VariableOf<std::string>("Hero", "Faction")->SetValue("Enemy");
    Find<Transform>("Hero")->SetPosition({0, 0, -60});
    RunFor(0.5f);
    EXPECT_FALSE(barrel->IsRunning());
}

TEST_F(ExplosivesTest, ADrainedBatteryExplodesShakesTheCameraAndVibrates) {
    Load(Dummy("Guard", {3, 0, 9}) +
         R"({"name": "Battery", "extends": "@templates/Battery", "position": [0, 0, 8]})");
    int impacts = 0;
    Service<Haptics>().motor = {Find("Hero"), [&](HapticImpact) { ++impacts; }};
    const auto noise = FindComponent<CameraNoise>();
    Charge("Battery")->SetValue(1);
    // A charge of 1 is low but not drained, so nothing may shake yet.
    Step();
    EXPECT_EQ(noise->amplitudeGain, 0);

    Charge("Battery")->SetValue(0);
    RunFor(0.5f);
    EXPECT_EQ(InUse("@templates/ChargeExplosion"), 1);
    EXPECT_GT(noise->amplitudeGain, 0.2f);
    EXPECT_EQ(impacts, 1);
    // The guard stands about 3.2 m from the battery and loses 40 of its 100.
    EXPECT_EQ(Charge("Guard")->Value(), 60);
    EXPECT_FALSE(FindGameObject("Battery"));
}

TEST_F(ExplosivesTest, ABatteryThatStopsLetsGoOfItsChargeBeforeItSwitchesItsCollidersOff) {
    Load(R"({"name": "Battery", "extends": "@templates/Battery", "position": [0, 0, 8]})");
    const Ref<Actor> battery = Find<Actor>("Battery");
    const auto handler = Find<ColliderHandler>("Battery");
    const Var<float> charge = Charge("Battery");
    charge->SetValue(100);
    // Changes the charge in the middle of the stop, just as the colliders are being switched off.
    // A battery that still listened to its charge would react to the 50, and its collider might
    // end up on.
    handler->onDisableColliders.Add(
        handler, [charge](const Ref<ColliderHandler>&) { charge->SetValue(50); });
    ASSERT_TRUE(battery->IsRunning());
    battery->Stop();
    EXPECT_FALSE(Find<Collider>("Battery")->Enabled()) << "the charge of 50 went unheard";
}

TEST_F(ExplosivesTest, AChargedCarKnocksAWalkerAwayAndExplodesAtTheEndOfItsRoute) {
    // The walker's speed of 0 keeps it standing beside the car's path. The guard waits near the
    // end of the route, where the explosion is expected.
    Load(Dummy("Guard", {8, 0, 22}) +
         R"({"name": "Parked", "extends": "@templates/ExplodingCar", "position": [5, 0, 10]},
        {"name": "Walker", "extends": "@templates/WaitingWalker", "position": [5.5, 0, 16],
         "overrides": {"#variables": {"_dictionary": {"@keys/MoveSpeed": 0}}}})");
    const auto engine = Find<AudioSource>("Parked/Car");
    // Without enough charge the car neither moves nor sounds its engine.
    RunFor(1);
    EXPECT_NEAR(engine->GetTransform()->Position().z, 10, 0.01);
    EXPECT_FALSE(engine->IsPlaying());

    Charge("Parked/Car")->SetValue(15);
    EXPECT_TRUE(RunUntil([&] { return VariableOf<bool>("Walker", "IsDisabled")->Value(); }, 1));
    EXPECT_TRUE(engine->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return InUse("@templates/Explosion") == 1; }));
    EXPECT_NEAR(FindComponent<ExplosionStoppingState>()->GetTransform()->Position().z, 22, 1.5);
    RunFor(0.5f);
    // The guard loses 80 of its 100, and the car is destroyed along with its engine sound.
    EXPECT_EQ(Charge("Guard")->Value(), 20);
    EXPECT_FALSE(engine);
}

TEST_F(ExplosivesTest, NothingExplodesWhenItsLevelGoes) {
    Load(R"({"name": "Street", "children": [{"extends": "@templates/Turret", "position": [0, 0, 8]},
        {"extends": "@templates/Battery", "position": [3, 0, 8]}, {"extends": "@templates/ExplodingCar", "position": [6, 0, 8]}]})");
    // Destroying the parent takes all three down while they are still charged. Their stopping must
    // not be mistaken for being drained.
    Destroy(Find("Street"));
    Step();
    EXPECT_EQ(InUse("@templates/Explosion") + InUse("@templates/ChargeExplosion"), 0);
}

TEST_F(ExplosivesTest, ALongFightLeavesThePoolsFullAndNoListenerBehind) {
    Load(Dummy("Guard", {10, 0, 6}) +
         R"({"name": "Launcher", "extends": "@templates/Launcher", "position": [10, 1, 0]})");
    const Ref<Actor> hero = Find<Actor>("Hero"), guard = Find<Actor>("Guard");
    const Var<float> health = Variable<float>(hero, "Health");
    const auto fight = [&] {
        // Each round costs the hero more than 30 health, so he starts each one afresh.
        health->SetValue(100);
        const Ref<Actor> launcher = Start("Launcher");
        std::vector<Ref<GameObject>> foes;
        for (const float x : {-6, 0, 6}) {
            foes.push_back(Instantiate(Content<GameObject>("@templates/Turret"), {x, 0, 12},
                                       LookRotation({0, 0, -1})));
            foes.push_back(Instantiate(Content<GameObject>("@templates/Battery"), {x, 0, -12}, {}));
        }
        RunFor(4);
        // The launcher stops before the foes are drained, so that the last 3 s are enough for
        // bolts, sparks and explosions to return to their pools.
        launcher->Stop();
        for (const Ref<GameObject>& foe : foes)
            Variable<float>(foe->GetComponent<Actor>(), "ShockCharge")->SetValue(0);
        RunFor(3);
        // Makes sure that a real fight took place; without hits the equal counts below would prove
        // little.
        EXPECT_LT(health->Value(), 70);

        std::vector<std::size_t> counts{StaticUpdater::onUpdate().Count(),
                                        StaticUpdater::onFixedUpdate().Count(),
                                        StaticUpdater::onLateUpdate().Count(),
                                        hero->onActorDestroyed().Count(),
                                        guard->onActorDestroyed().Count(),
                                        hero->GetComponent<GameObjectEvents>()->onDisable.Count(),
                                        health->onVariableValueChanged().Count()};
        for (const auto& [prefab, pool] : Pools()) {
            EXPECT_EQ(pool.As<GameObjectPool>()->ActiveCount(), 0) << prefab->Name();
            // An equal number of inactive copies in each round means that later rounds reuse the
            // copies of the first and add none.
            counts.push_back(pool.As<GameObjectPool>()->InactiveCount());
            counts.push_back(MostTriggerListeners(*pool));
        }
        return counts;
    };

    // The first round fills the pools, so it serves as the measure for the four that follow.
    const auto first = fight();
    EXPECT_EQ(Pools().size(), 6u) << "two kinds each of bolts, sparks and explosions";
    for (int round = 0; round < 4; ++round) EXPECT_EQ(fight(), first);
}

}  // namespace

}  // namespace QZ::Game
