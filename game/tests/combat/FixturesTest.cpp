/*
 * Checks the fixtures of a level in the avenue: spawners that run by themselves or on command, a
 * lamp switch and energy doors. Each test loads its objects, changes a charge or invokes a key,
 * lets frames pass and then reads groups, variables or transforms. Spawned walkers come from a
 * pool, so the same object can return after it has fallen.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/combat/charged/Lamps.h"
#include "game/tests/combat/ArenaTest.h"
#include "vorlund-core/actors/ActorGroup.h"

namespace QZ::Game {

namespace {

/// Notes, each time its object is switched on, whether a particle on the object that it was
/// placed under is playing.
class ParticleWitness : public Component {
public:
    // Describes the component to the type registry, so that JSON can name it once the fixture has
    // added it.
    static void Describe(TypeBuilder<ParticleWitness> type) { type.Base<Component>(); }

    std::vector<bool> playing;

private:
    void WhenEnabled() override {
        // Being switched on without a parent, or under one without a particle system, notes
        // nothing, so the list holds only the moments that matter to the test.
        const Ref<Transform> parent = GetTransform()->Parent();
        const auto particle = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
        if (particle) playing.push_back(particle->IsPlaying());
    }
};

class FixturesTest : public ArenaTest {
protected:
    // Must happen before any content that names the witness is loaded.
    FixturesTest() { types.Add<ParticleWitness>(); }

    /// A spawner on command at (3, 0, 40), into its own group, of walkers with a move speed of 7,
    /// told to spawn once. `particle` adds a spawn particle.
    void SpawnAtTheDoor(const std::string& spawned = "@templates/Walker", bool particle = false) {
        LoadStreet(
            R"({"name": "Door", "position": [3, 0, 40], "components": [{"type": "ActorGroup"},
        {"type": "VariableBlackboard", "id": "own", "_dictionary": {"@keys/Pool": {"import": true}}},
        {"type": "VariableBlackboardImporter", "_variableBlackboard": "#own"},
        {"type": "VariableBlackboard", "id": "presets", "_dictionary": {"@keys/MoveSpeed": 7}},
        {"type": "ParticleSystem", "id": "spark"},
        {"type": "ActorSpawner", "_prefab": ")" +
            spawned + R"(", "_actorGroup": "#self", "_poolModelCVK": "@keys/Pool",
         "_variableBlackboard": "#own", "_importer": "#self", "_variableReplacementBlackboard": "#presets",
         "_initializeKey": "@keys/Begin", "_spawnKey": "@keys/Begin")" +
            (particle ? R"(, "_spawnParticle": "#spark")" : "") + "}]}");
        // Begin is both the initialize key and the spawn key, so this one call prepares the
        // spawner and makes it spawn.
        Find("Door")->GetComponent<IActionKeyInvokable<>>()->Invoke(
            Content<ActionKey<>>("@keys/Begin"));
    }
};

TEST_F(FixturesTest, ASpawnerNearTheHeroFillsItsGroupToTheLimitAndReplacesTheFallen) {
    // It reconsiders more often than it spawns, so that it never goes past its limit.
    LoadStreet(
        R"({"name": "Near", "extends": "@templates/Spawner", "position": [0, 0, 20], "rotation": [0, 180, 0], "overrides": {
            "#settings": {"SpawnWaitDuration": 0.1, "SpawnEvaluateWaitDuration": 0.05}}},
        {"name": "Far", "extends": "@templates/Spawner", "position": [0, 0, 60], "rotation": [0, 180, 0]})");
    const Ref<ActorGroup> group = VariableOf<Ref<ActorGroup>>("Near", "SpawnGroup")->Value();
    int most = 0;
    Tracked scope;
    // Listening to every change catches a short peak above the limit that a look at the end would
    // miss.
    group->onActorCountChanged.Add(&scope, [&] { most = std::max(most, group->Count()); });
    ASSERT_TRUE(RunUntil([&] { return group->Count() > 0; }));
    const Ref<IActor> first = group->Actors().front();
    RunFor(3);
    // It started at 20 facing the hero at the origin, so it has walked towards him, but by less
    // than 10.
    EXPECT_THAT(first->MovementTransform()->Position().z,
                testing::AllOf(testing::Gt(10), testing::Lt(18)));

    // An empty charge makes the walker fall and leave the group, which opens a place for a
    // replacement.
    Variable<float>(first, "ShockCharge")->SetValue(0);
    ASSERT_TRUE(RunUntil([&] { return !group->ContainsActor(first); }));
    ASSERT_TRUE(RunUntil([&] { return group->ContainsActor(first); }))
        << "the pool's copy is used again";
    RunFor(0.2f);
    // The copy starts again at the spawner, not where it fell.
    EXPECT_NEAR(first->MovementTransform()->Position().z, 20, 1);
    RunFor(2);
    // The charge was set to 0 above, so a positive value means that it was restored for the new
    // use. Otherwise the walker would fall again.
    EXPECT_GT(Variable<float>(first, "ShockCharge")->Value(), 0);
    EXPECT_TRUE(first->IsRunning());
    // Exactly 3: the group reached its limit and never went past it. The far spawner, 60 away from
    // the hero, made nothing in the same time.
    EXPECT_EQ(most, 3);
    EXPECT_EQ(VariableOf<Ref<ActorGroup>>("Far", "SpawnGroup")->Value()->Count(), 0);
}

TEST_F(FixturesTest, ASpawnCycleAsksEveryHandlerOnTheLastChanceEvenIfTheGroupFillsUp) {
    // Listing the handler once more gives two in each cycle, and a curve that is flat at 1 makes
    // every draw succeed. The limit of 1 is compared before a cycle and not between its handlers,
    // so one cycle brings the group to 2 and no other follows. The probability is back at 0
    // afterwards.
    LoadStreet(
        R"({"name": "Near", "extends": "@templates/Spawner", "position": [0, 0, 20], "rotation": [0, 180, 0], "overrides": {
            "#settings": {"SpawnWaitDuration": 0.1, "SpawnEvaluateWaitDuration": 0.05, "HardLimitActor": 1},
            "#spawning": {"+_spawnHandlers": ["#handler"], "_probabilityCurve": [[0, 1], [1, 1]]}}})");
    RunFor(2);
    EXPECT_EQ(VariableOf<Ref<ActorGroup>>("Near", "SpawnGroup")->Value()->Count(), 2);
    EXPECT_EQ(VariableOf("Near", "SpawnProbability")->Value(), 0);
}

TEST_F(FixturesTest, ASpawnCycleThatAHandlerBreaksOffComesAgainAtTheNextFrame) {
    // No blackboard holds this key, so the handler that uses it fails when it looks for its pool.
    AddKeys("IGameObjectPoolKeeperCVK", R"("Elsewhere")");
    LoadStreet(
        R"({"name": "Near", "extends": "@templates/Spawner", "position": [0, 0, 20], "rotation": [0, 180, 0], "overrides": {
            "#settings": {"SpawnWaitDuration": 0.1, "SpawnEvaluateWaitDuration": 0.05, "HardLimitActor": 10},
            "#spawning": {"+_spawnHandlers": ["#broken"], "_probabilityCurve": [[0, 1], [1, 1]]}},
        "components": [{"type": "ActorSpawner", "id": "broken", "_prefab": "@templates/Walker",
            "_poolModelCVK": "@test/Elsewhere", "_spawnProbabilityCVK": "@keys/SpawnProbability"}]})");
    const Ref<ActorGroup> group = VariableOf<Ref<ActorGroup>>("Near", "SpawnGroup")->Value();
    ASSERT_TRUE(RunUntil([&] { return group->Count() > 0; }));
    // The spawner's own handler comes first and has added its walker before the broken one fails.
    // The limit of 10 keeps the group from filling up during the test.
    EXPECT_EQ(group->Count(), 1);
    Step();
    EXPECT_EQ(group->Count(), 2) << "the cycle never ended, so its wait never started over";
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Key = Elsewhere")));
}

TEST_F(FixturesTest, AHandlerWithoutItsPoolSaysSoEvenWhenItsDrawSpawnsNothing) {
    AddKeys("IGameObjectPoolKeeperCVK", R"("Elsewhere")");
    // A curve that is flat at 0 lets no draw succeed. The error appears all the same, so the pool
    // is looked up whatever the draw gives.
    LoadStreet(
        R"({"name": "Near", "extends": "@templates/Spawner", "position": [0, 0, 20], "rotation": [0, 180, 0], "overrides": {
            "#settings": {"SpawnWaitDuration": 0.1, "SpawnEvaluateWaitDuration": 0.05, "HardLimitActor": 10},
            "#spawning": {"+_spawnHandlers": ["#broken"], "_probabilityCurve": [[0, 0], [1, 0]]}},
        "components": [{"type": "ActorSpawner", "id": "broken", "_prefab": "@templates/Walker",
            "_poolModelCVK": "@test/Elsewhere", "_spawnProbabilityCVK": "@keys/SpawnProbability"}]})");
    RunFor(0.5f);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Key = Elsewhere")));
    EXPECT_EQ(VariableOf<Ref<ActorGroup>>("Near", "SpawnGroup")->Value()->Count(), 0);
}

TEST_F(FixturesTest, ASpawnOnCommandCopiesThePresetsAndJoinsTheGroup) {
    SpawnAtTheDoor();
    // No frame has passed since the key was invoked, so the spawn is complete when that call
    // returns and the walker still stands exactly at the door.
    const Ref<IActor> spawned = Find<ActorGroup>("Door")->Actors().at(0);
    EXPECT_TRUE(spawned->IsRunning());
    EXPECT_THAT(spawned->MovementTransform()->Position(), IsNear({3, 0, 40}));
    EXPECT_EQ(Variable<float>(spawned, "MoveSpeed")->Value(), 7);
}

TEST_F(FixturesTest, ASpawnOnCommandPlaysItsParticleOnceTheSpawnedObjectIsSwitchedOn) {
    // Left off by its pool, so that the spawner switches it on.
    AddContent("test/witnessed.json", R"({"name": "Witnessed", "extends": "@templates/Walker",
        "overrides": {"#self:GameObjectPoolMemberBehaviour": {"_activateOnRetrieve": false}},
        "components": [{"type": "ParticleWitness"}]})");
    SpawnAtTheDoor("@test/Witnessed", true);
    // One entry, false: the walker was switched on once under the door, and the particle was not
    // playing yet. The next check finds it playing, so it was started after that.
    EXPECT_THAT(FindComponent<ParticleWitness>()->playing, testing::ElementsAre(false));
    EXPECT_TRUE(Find<ParticleSystem>("Door")->IsPlaying());
}

TEST_F(FixturesTest, AFullSwitchLightsItsLampsOneByOneAndAnEmptiedOneDimsThemFromTheBack) {
    LoadStreet(R"({"name": "Switch", "extends": "@templates/LampSwitch", "position": [4, 0, 10]})");
    // Sets the charge and returns the different patterns seen over 120 frames, one character for
    // each lamp in child order. The switch keeps its state between calls, so each one starts from
    // the pattern that the last one left.
    const auto patternsAfter = [&](float charge) {
        VariableOf<float>("Switch", "ShockCharge")->SetValue(charge);
        std::vector<std::string> patterns;
        // The pattern is read before each step, so the first entry still shows the lamps as they
        // were before the new charge took effect.
        for (int frame = 0; frame < 120; ++frame, Step()) {
            std::string lit;
            for (const auto& lamp : Find("Switch")->GetComponentsInChildren<ZyrelLamp>())
                lit += lamp->GetTransform()->Find("Shine")->GetGameObject()->ActiveInHierarchy()
                           ? '*'
                           : '.';
            if (patterns.empty() || patterns.back() != lit) patterns.push_back(lit);
        }
        return patterns;
    };
    // A charge of 5 lights nothing, while 99 is enough to count as full.
    EXPECT_THAT(patternsAfter(5), testing::ElementsAre("...."));
    EXPECT_THAT(patternsAfter(99), testing::ElementsAre("....", "*...", "**..", "***.", "****"));
    EXPECT_THAT(patternsAfter(0), testing::ElementsAre("****", "***.", "**..", "*...", "...."));
}

TEST_F(FixturesTest, AnEnergyDoorShocksTheHeroUntilBothOfItsCapacitorsAreDrained) {
    LoadStreet(R"({"name": "First", "extends": "@templates/EnergyDoor", "position": [0, 0, 8]},
                 {"name": "Second", "extends": "@templates/EnergyDoor", "position": [0, 0, 16]})");
    // The first door loses both capacitors and the second only one, so only the first field may
    // shrink away.
    for (const char* drained :
         {"First/LeftCapacitor", "First/RightCapacitor", "Second/LeftCapacitor"})
        VariableOf<float>(drained, "ShockCharge")->SetValue(0);
    RunFor(2);
    EXPECT_LT(Find<Transform>("First/Field")->LocalScale().y, 0.01f);
    EXPECT_GT(Find<Transform>("Second/Field")->LocalScale().y, 0.99f);
    // Health carries over from one door to the next, so the open one comes first: at z = 8 it
    // stays at 100, and at z = 16 the field takes 60 and leaves 40.
    for (const auto& [z, left] : {std::pair{8.0f, 100}, {16.0f, 40}}) {
        Find<Transform>("Hero/Body")->SetPosition({0, 0, z});
        RunFor(0.2f);
        EXPECT_EQ(health->Value(), left);
    }
}

}  // namespace

}  // namespace QZ::Game
