/*
 * Launches projectiles from pools and checks their timing, ammunition, hits, limits and return.
 * ProjectileTest uses launchers and bolts from templates, where Fire() gives a test one bolt in
 * flight; ShellTest writes out a projectile made of states and a launcher to match. Content and
 * keys must be added before Load, which builds the objects that name them, and a launcher starts
 * its wait when it is begun. InUse() counts copies out of their pool, so zero after a flight means
 * the copy was given back. The number of listeners on StaticUpdater shows whether something still
 * hears the frames.
 */
#include "game/combat/explosions/ExplosionStates.h"
#include "game/combat/projectiles/AutoShootProjectileState.h"
#include "game/combat/projectiles/LauncherComponents.h"
#include "game/combat/projectiles/ProjectileStates.h"
#include "game/combat/projectiles/SimpleProjectileActor.h"
#include "game/tests/combat/ArenaTest.h"
#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

namespace {

/// Notes its actor's owner each time its object is switched on.
class OwnerWitness : public Component {
public:
    // Names the field for the loader, so that JSON can fill "_actor" with a reference such as
    // "#self".
    static void Describe(TypeBuilder<OwnerWitness> type) {
        type.Base<Component>().Field("_actor", &OwnerWitness::_actor);
    }

    // One entry for each switching on, in order; an entry is null if the actor had no owner at
    // that moment.
    std::vector<Ref<IActor>> owners;

private:
    void WhenEnabled() override { owners.push_back(_actor->OwnerActor()); }

    Ref<Actor> _actor;
};

/// Stops its actor as soon as it is entered.
class Misfire : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<Misfire> type) { type.Base<MonoStateComponent>(); }

private:
    // Stops the actor from inside its own start, before Begin() has returned.
    void OnEnter() override { GetActor()->Stop(); }
};

class ProjectileTest : public ArenaTest {
protected:
    // The types are registered before a test loads anything, because the JSON refers to them by
    // name.
    ProjectileTest() { types.Add<OwnerWitness, Misfire>(); }

    /// A launcher at (10, 1, 0) that shoots along z, with these overrides.
    static std::string Launcher(const std::string& variables, const std::string& state = {}) {
        // `variables` and `state` are the insides of JSON objects, without braces. Left empty,
        // they keep what the template says.
        return R"({"name": "Launcher", "extends": "@templates/Launcher", "position": [10, 1, 0], "overrides": {
            "#variables": {"_dictionary": {)" +
               variables + R"(}}, "#shooting": {)" + state + "}}}";
    }
    /// Has a launcher fire one bolt whose actor has these fields, and gives that as it sets off.
    Ref<Actor> Fire(const std::string& fields, const std::string& objects = {},
                    const std::string& components = {}) {
        // `fields` goes into the bolt's "#flight" state. `components` is appended to a list that
        // already has an entry, so it must begin with a comma.
        AddContent("test/bolt.json",
                   R"({"name": "Shot", "extends": "@templates/Bolt", "overrides": {"#flight": {)" +
                       fields + R"(},
            "#self:SimplexProjectileActorBlackboard": {"_overriderLocation": "#self"}},
            "components": [{"type": "FloatVBOList", "_variables": {"@keys/MoveSpeed": 2}})" +
                       components + "]}");
        // A charge of 1 pays for a single shot, so the copy found below is the one bolt there will
        // be. `objects` stands directly before the launcher, so it must end with a comma unless it
        // is empty.
        Load(objects + Launcher(R"("@keys/ShockCharge": 1, "@keys/LaunchedPrefab": "@test/Shot")"));
        Start("Launcher");
        // Waits for the copy to leave the pool, so the caller gets a bolt that has barely moved.
        EXPECT_TRUE(RunUntil([&] { return InUse("@test/Shot") == 1; }));
        return FindComponent<SimpleProjectileActor>();
    }
};

TEST_F(ProjectileTest, ShotsSpendAmmunitionAndAffectEachActorOnce) {
    Load(Dummy("Near", {10, 0, 5}) + Dummy("Far", {10, 0, 12}) + Dummy("Aside", {13, 0, 5}) +
         Launcher(R"("@keys/ShockCharge": 3.5)"));
    Start("Launcher");
    // The wait before a shot is 0.5 s: nothing has left after 0.45 s, and one bolt is out after
    // 0.55 s.
    RunFor(0.45f);
    EXPECT_EQ(InUse("@templates/Bolt"), 0);
    RunFor(0.1f);
    EXPECT_EQ(InUse("@templates/Bolt"), 1);

    // This makes 3.35 s, with attempts at 0.5, 1, 1.5, 2, 2.5 and 3 s. Three are paid for and
    // bring 3.5 down to 0.5; the other three are refused, each with its own message.
    RunFor(2.8f);
    EXPECT_EQ(Charge("Launcher")->Value(), 0.5f);
    // Each of three bolts takes 12 once from Near and flies on to do the same to Far, while Aside
    // stands 3 to the side of their path.
    EXPECT_EQ(Charge("Near")->Value(), 100 - 3 * 12);
    EXPECT_EQ(Charge("Far")->Value(), 100 - 3 * 12);
    EXPECT_EQ(Charge("Aside")->Value(), 100);
    EXPECT_EQ(std::ranges::count(TakeInfos(), "Insufficient Ammo"), 3);
}

TEST_F(ProjectileTest, ALauncherWithoutAnOwnerShootsAndLeavesEveryAimAsItIs) {
    Load(Launcher(""));
    ASSERT_FALSE(Find<Actor>("Launcher")->OwnerActor());
    Start("Launcher");
    RunFor(0.55f);
    EXPECT_EQ(InUse("@templates/Bolt"), 1);
    // Hero is not the owner here, so its tracking stays on. The next test makes it the owner and
    // sees it switched off.
    EXPECT_TRUE(VariableOf<bool>("Hero", "CanTrack")->Value());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ProjectileTest, TheFiringFlagPausesTheWaitAndAsATriggerGivesOneShot) {
    AddKeys("boolCVK", R"("Firing")");
    Load(Launcher(R"("@test/Firing": true)",
                  R"("_canShootCVK": "@test/Firing", "_useAsTrigger": true)"));
    // Set before the start, because starting the launcher is what switches off its owner's
    // tracking.
    Find<Actor>("Launcher")->SetOwnerActor(Find<Actor>("Hero"));
    Start("Launcher");
    EXPECT_FALSE(VariableOf<bool>("Hero", "CanTrack")->Value());

    const Var<bool> firing = VariableOf<bool>("Launcher", "Firing");
    RunFor(0.3f);
    // Pauses after 0.3 s of the wait. The second that follows must neither count towards the wait
    // nor clear what has been counted.
    firing->SetValue(false);
    RunFor(1);
    EXPECT_EQ(Charge("Launcher")->Value(), 100);
    firing->SetValue(true);
    // 0.3 + 0.25 = 0.55 s is just over the wait of 0.5 s. Had the pause started it over, no shot
    // would be paid for yet.
    RunFor(0.25f);
    EXPECT_EQ(Charge("Launcher")->Value(), 99);
    // Long enough for four more waits, yet as a trigger the flag is good for one shot.
    RunFor(2);
    EXPECT_EQ(Charge("Launcher")->Value(), 99);
}

TEST_F(ProjectileTest, AnAttemptOnCommandThatGetsNoCopyStillStartsTheWaitOver) {
    Load(Launcher(""));
    Start("Launcher");
    RunFor(0.3f);
    const auto pool = VariableOf<Ref<IGameObjectPoolKeeper>>("Launcher", "Pool");
    const Ref<IGameObjectPoolKeeper> keeper = pool->Value();
    // Swaps in a pool that has no bolts to give, so that the attempt fails for want of a copy and
    // not of ammunition.
    pool->SetValue(Find("Launcher")->AddComponent<PointerModelGameObjectPool>());
    Find<AutoShootProjectileState>("Launcher")->Shoot();
    // The real pool is put back at once, so the next timed attempt can succeed.
    pool->SetValue(keeper);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Pool doesn't exist for,")));

    // 0.7 s after the start but 0.4 s after the failed attempt: a bolt here would mean that the
    // wait had not started over.
    RunFor(0.4f);
    EXPECT_EQ(InUse("@templates/Bolt"), 0);
    RunFor(0.15f);
    EXPECT_EQ(InUse("@templates/Bolt"), 1);
    // The one bolt has been paid for; the failed attempt cost nothing.
    EXPECT_EQ(Charge("Launcher")->Value(), 99);
}

// One way for a flight to end, used for both kinds of projectile.
struct Limit {
    const char* name;
    // JSON for the flight: fields of the bolt's flying state, or whole components for a built
    // projectile.
    const char* fields;
    // The z at which the flight should end, counted from a launcher at z = 0.
    float endsAt;
    /// Further children of a built projectile's flying state.
    const char* children = "";

    /// Names the case in test listings, in place of its bytes.
    friend void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.name; }
};
// GoogleTest puts this into the test's name, so the names must be unique and made of letters,
// digits or underscores.
std::string NameOf(const testing::TestParamInfo<Limit>& info) {
    return info.param.name;
}
class ProjectileLimitTest : public ProjectileTest, public testing::WithParamInterface<Limit> {};

TEST_P(ProjectileLimitTest, EndsTheFlight) {
    const Ref<Actor> shot =
        Fire(GetParam().fields, Dummy("Near", {10, 0, 5}) + Dummy("Far", {10, 0, 12}));
    ASSERT_TRUE(RunUntil([&] { return !shot->IsRunning(); }));
    // The tolerance allows for a limit being noticed a little after it is passed, as the bolt
    // moves in steps.
    EXPECT_NEAR(shot->GetTransform()->Position().z, GetParam().endsAt, 0.8);
    EXPECT_EQ(InUse("@test/Shot"), 0);
}

// A bolt flies at 24 a second, so 0.75 s takes it to z = 18. With a base speed of 5 and the
// "MoveSpeed" of 2 that Fire() sets, one second gives 5 * 2 = 10. Counting actors, the second hit
// comes at Far; counting any hits, both come at Near.
INSTANTIATE_TEST_SUITE_P(
    Each, ProjectileLimitTest,
    testing::Values(
        Limit{"Distance", R"("_maxDistanceTraveled": 20)", 20},
        Limit{"Time", R"("_maxTimeTraveled": 0.75)", 18},
        Limit{"ActorHits", R"("_maxActorHitTraveled": 2)", 10.5f},
        Limit{"AnyHits", R"("_maxAnyHitTraveled": 2)", 5.5f},
        Limit{
            "TimeAtAModifiedSpeed",
            R"("_maxTimeTraveled": 1, "_baseMoveSpeed": 5, "_speedModifierCVK": "@keys/MoveSpeed")",
            10}),
    NameOf);

TEST_F(ProjectileTest, AShotSparesItsOwnersAndLendsItsCollidersOnlyInFlight) {
    const Ref<Actor> shot =
        Fire(R"("_onStopPrefab": "@templates/EnemyBoltSparks")", Dummy("Owner", {10, 0, 5}));
    // The owner is named after the bolt has left, so it has to be spared through what the launcher
    // says during the flight.
    Find<Actor>("Launcher")->SetOwnerActor(Find<Actor>("Owner"));
    const auto ignored = VariableOf<SharedSet<Ref<Collider>>>("Launcher", "ColliderSet")->Value();
    // In flight the bolt's own collider is in the launcher's shared set; stopping must take it out
    // again.
    EXPECT_EQ(ignored->size(), 1u);

    // At 24 a second this is about 14 metres, well past the owner at z = 5, so its untouched
    // charge means that it was spared and not merely missed.
    RunFor(0.6f);
    shot->Stop();
    EXPECT_EQ(Charge("Owner")->Value(), 100);
    EXPECT_TRUE(ignored->empty());
    EXPECT_EQ(InUse("@templates/EnemyBoltSparks"), 1);
}

TEST_F(ProjectileTest, AShotBegunOrStoppedTwiceDoesEachOnce) {
    const Ref<Actor> shot = Fire(R"("_onStopPrefab": "@templates/EnemyBoltSparks")");
    // Counted while the bolt is already flying, so a second Begin() that subscribed again would
    // show as one more.
    const auto frames = StaticUpdater::onUpdate().Count();
    const auto ignored = VariableOf<SharedSet<Ref<Collider>>>("Launcher", "ColliderSet")->Value();
    const auto lent = ignored->size();
    shot->Begin();
    EXPECT_EQ(StaticUpdater::onUpdate().Count(), frames);
    EXPECT_EQ(ignored->size(), lent);
    shot->Stop();
    shot->Stop();
    // A second Stop() that ran in full would leave two sparks in use.
    EXPECT_EQ(InUse("@templates/EnemyBoltSparks"), 1);
    EXPECT_EQ(InUse("@test/Shot"), 0);
}

TEST_F(ProjectileTest, AShotIsSwitchedOnBeforeItIsGivenItsOwner) {
    const Ref<Actor> shot = Fire("", "", R"(, {"type": "OwnerWitness", "_actor": "#self"})");
    // Each() also accepts an empty list, so the next line is needed to prove that the witness was
    // switched on at all.
    EXPECT_THAT(shot->GetComponent<OwnerWitness>()->owners, testing::Each(Ref<IActor>()));
    EXPECT_FALSE(shot->GetComponent<OwnerWitness>()->owners.empty());
    EXPECT_EQ(shot->OwnerActor(), Find<Actor>("Launcher"));
}

TEST_F(ProjectileTest, AShotAffectsAndCountsOnlyTheActorsThatItsTagsAllow) {
    std::string ally = Dummy("Ally", {10, 0, 5});
    // Swaps the nine characters of ["Enemy"] for a list with both tags. If the dummy's text lacked
    // them, replace() would throw instead of leaving the tag out.
    ally.replace(ally.find(R"(["Enemy"])"), 9, R"(["Enemy", "Ally"])");
    const Ref<Actor> shot = Fire(
        R"("_requiredTags": ["Ally"], "_tagValidationMode": "MustNotContainAny", "_maxActorHitTraveled": 1)",
        ally + Dummy("Foe", {10, 0, 12}));
    ASSERT_TRUE(RunUntil([&] { return !shot->IsRunning(); }));
    // With a limit of one actor the bolt still gets past Ally at z = 5, so a refused actor does
    // not count as a hit.
    EXPECT_NEAR(shot->GetTransform()->Position().z, 10.5f, 0.8);
    EXPECT_EQ(Charge("Ally")->Value(), 100);
    EXPECT_EQ(Charge("Foe")->Value(), 88);
}

TEST_F(ProjectileTest, AShotThatOutlivesItsLauncherStillHits) {
    Fire("", Dummy("Target", {10, 0, 12}));
    // The bolt is in flight by now and must carry on without the object that it was launched from.
    Destroy(Find("Launcher"));
    RunFor(2);
    EXPECT_EQ(Charge("Target")->Value(), 88);
    EXPECT_EQ(InUse("@test/Shot"), 0);
}

TEST_F(ProjectileTest, AShotCountsAnActorOnlyOnceItsEffectsHaveBeenApplied) {
    const Ref<Actor> shot = Fire(R"("_maxActorHitTraveled": 1)", Dummy("Target", {10, 0, 5}));
    std::vector<bool> runningAtEffect;
    // Runs in the middle of the hit, when the charge has changed. The bolt is asked to check its
    // limits right then and must still be running, although its limit is a single actor; the hit
    // counts once its effects are done.
    Charge("Target")->onVariableValueChanged().Add(
        {shot, [&](float) {
             shot.As<SimpleProjectileActor>()->EvaluateDefaultStop();
             runningAtEffect.push_back(shot->IsRunning());
         }});
    ASSERT_TRUE(RunUntil([&] { return !shot->IsRunning(); }));
    // Exactly one entry also shows that the target's charge changed just once.
    EXPECT_EQ(runningAtEffect, std::vector{true});
    EXPECT_EQ(Charge("Target")->Value(), 88);
}

TEST_F(ProjectileTest, AShotThatOneOfItsStatesStopsAsItSetsOffGoesNoFurther) {
    // The limits of 5 s and 50 metres are far away, so within this short test Misfire is what ends
    // the flight. "_stateLocation" points the bolt at its own object, where that state sits.
    AddContent("test/bolt.json",
               R"({"name": "Shot", "extends": "@templates/Bolt", "overrides": {"#flight": {
                   "_stateLocation": "#self", "_maxTimeTraveled": 5, "_maxDistanceTraveled": 50}},
                   "components": [{"type": "Misfire"}]})");
    Load(Launcher(R"("@keys/ShockCharge": 1, "@keys/LaunchedPrefab": "@test/Shot")"));
    const auto frames = StaticUpdater::onUpdate().Count();
    Start("Launcher");
    // The listeners that the launcher itself adds by starting; they remain and must not be taken
    // for the bolt's.
    const auto launcher = StaticUpdater::onUpdate().Count() - frames;
    // Waits for the object and not for its use, because this bolt stops while it sets off and may
    // never be seen in use between frames.
    ASSERT_TRUE(RunUntil([&] { return FindGameObject("Shot"); }));
    RunFor(0.2f);
    EXPECT_EQ(InUse("@test/Shot"), 0);
    // A bolt that went on setting off after the stop would leave a listener behind, and a velocity
    // too.
    EXPECT_EQ(StaticUpdater::onUpdate().Count() - frames, launcher);
    EXPECT_EQ(FindGameObject("Shot")->GetComponent<Rigidbody>()->Velocity(), Vector3(0));
}

TEST_F(ProjectileTest, AShotWithoutALauncherRefusesToBeginAndSaysSo) {
    Load(R"({"name": "Loose", "extends": "@templates/Bolt"})");
    const auto shot = Find<SimpleProjectileActor>("Loose");
    // Initialized first, so that the missing launcher is the reason for the refusal.
    shot->InitializeIfNot();
    shot->Begin();
    EXPECT_FALSE(shot->IsRunning());
    EXPECT_THAT(TakeErrors(),
                testing::Contains("No launcher actor to begin with! Ignoring command"));
}

/// A projectile that is built from states, and the launchers that load it.
class ShellTest : public ProjectileTest {
protected:
    // The shell and both launchers refer to "@test/Source", the variable through which a shell
    // gets its launcher's blackboard.
    ShellTest() { AddKeys("IVariableBlackboardCVK", R"("Source")"); }

    /// "@test/Shell" flies by force as fast as its variable says, explodes when it stops, and
    /// runs these further components and children in flight.
    void AddShell(const std::string& flight, const std::string& children) {
        // The actor's active state is the child "Flight", so `flight` adds components beside the
        // movement state and `children` adds objects below it. The movement state already ends in
        // a comma, so `flight` must hold at least one component and neither begin nor end with a
        // comma.
        AddContent("test/shell.json", R"({"name": "Shell", "components": [
        {"type": "FSMActor", "_actorBlackboard": "#self", "_blackboardInjector": "#self", "_initializeKey": "@keys/Initialize",
         "_initializeState": "#self:ProjectileInitialize", "_inactiveState": "#self:ProjectileInactive",
         "_beginningState": "#self:ProjectileBeginning", "_activeState": "#Flight", "_stoppingState": "#self:ProjectileStopping"},
        {"type": "ProjectileActorBlackboard", "UsedChargeCVK": "@keys/ReleasedEnergy", "ChargeMaxCVK": "@keys/ShockChargeMax",
         "ChargeMinCVK": "@keys/ShockChargeMin", "MoveSpeedCVK": "@keys/MoveSpeed", "LauncherBlackboardCVK": "@test/Source",
         "ScriptableObjectPoolCVK": "@keys/AssetPool", "PoolModelCVK": "@keys/Pool", "MainRigidbodyCVK": "@keys/MainRigidbody",
         "MainRigidbody": "#self", "MoveTransformCVK": "@keys/MoveTransform", "RendererCVK": "@keys/CharacterRenderer",
         "FloatVariableOperatorCVK": "@keys/FloatOperator", "ExplosionPrefabCVK": "@keys/ExplosionPrefab", "ExplosionPrefab": "@templates/Explosion"},
        {"type": "VariableBlackboardImporter", "_useActor": true, "_actor": "#self"},
        {"type": "GameObjectPoolMemberBehaviour", "_registerActionKey": "@keys/Initialize"},
        {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "isTrigger": true}, {"type": "TriggerDetector"},
        {"type": "ProjectileInitialize"}, {"type": "ProjectileInactive"}, {"type": "ProjectileBeginning"},
        {"type": "ProjectileStopping", "_poolModelCVK": "@keys/Pool", "_explosionPrefabCVK": "@keys/ExplosionPrefab",
         "_explosionActorBlackboardCVK": "@keys/ExplodingActor", "_poolMember": "#self"}],
        "children": [{"name": "Flight", "extends": "@templates/States", "components": [
            {"type": "ProjectileMovementState", "_launcherBlackboardCVK": "@test/Source", "_moveSpeedCVK": "@keys/MoveSpeed",
             "_rigidbodyCVK": "@keys/MainRigidbody"},)" +
                                          flight + R"(], "children": [)" + children + "]}]}");
    }
    /// Shoots a shell from (10, 1, 0) along z every 0.1 s; each costs 4 of its 7 of ammunition.
    /// `launcher` gives the type of its launching component and that class's own fields.
    static std::string Mortar(const std::string& launcher) {
        // After one shot 7 - 4 = 3 is left, too little for another, so a test sees a single shell.
        // The last component has no type of its own: `launcher` has to supply it.
        return R"({"name": "Mortar", "position": [10, 1, 0], "components": [
        {"type": "ProjectileLauncherActorBlackboard", "PoolModelCVK": "@keys/Pool", "LaunchPointCVK": "@keys/LaunchPoint", "LaunchPoint": "#self",
         "ShockChargeCVK": "@keys/ShockCharge", "ShockCharge": 7, "PerShotDurationCVK": "@keys/PerShotDuration", "PerShotDuration": 0.1,
         "LaunchedPrefabCVK": "@keys/LaunchedPrefab", "LaunchedPrefab": "@test/Shell"},
        {"type": "VariableBlackboardInjector", "_context": "#Level/LevelServices", "_baseVariableBlackboard": "#self", "_injectedVariableKeys": ["@keys/Pool"]},
        {"type": "GameModeVBInjector", "_injector": "#self"},
        {"_poolModelCVK": "@keys/Pool", "_launchPointCVK": "@keys/LaunchPoint", "_ammoCVK": "@keys/ShockCharge", "_ammoUsageRatePerShot": 4,
         "_perShotWaitDurationCVK": "@keys/PerShotDuration", "_launchedPrefabCVK": "@keys/LaunchedPrefab", )" +
               launcher + "}]}";
    }
    // The blackboard on the mortar's object, through which its keys are resolved.
    Ref<BaseVariableBlackboard> MortarVariables() { return Find<BaseVariableBlackboard>("Mortar"); }
};

// Runs the built projectile through the limits listed below; `fields` and `children` go to
// AddShell().
class StateProjectileTest : public ShellTest, public testing::WithParamInterface<Limit> {};

TEST_P(StateProjectileTest, FliesAtItsLaunchersSpeedAndExplodesWithItsLoad) {
    AddShell(GetParam().fields, GetParam().children);
    // A post of another tag stands in the way.
    Load(
        Dummy("Target", {10, 0, 12}) +
        R"({"name": "Post", "position": [10, 0, 6], "components": [{"type": "BoxCollider", "size": [1, 3, 0.4], "center": [0, 1.5, 0]}]},)" +
        Mortar(
            R"("type": "LauncherBehaviour", "_variableBlackboard": "#self", "_variableBlackboardCVK": "@test/Source",
         "_moveSpeedCVK": "@keys/MoveSpeed", "_moveSpeed": 10, "_loadedCVK": "@keys/ReleasedEnergy", "_loadedValue": 25)"));
    const auto mortar = Find<LauncherBehaviour>("Mortar");
    // The mortar's live ammunition variable, so that setting it changes what the next attempt can
    // pay with.
    const auto ammo = Content<floatCVK>("@keys/ShockCharge")->Get(MortarVariables());
    mortar->Initialize();
    mortar->Begin();
    // 0.06 s of the 0.1 s wait. The attempt that follows has no ammunition and fails, and another
    // 0.06 s would be enough for a shell if the first part still counted.
    RunFor(0.06f);
    ammo->SetValue(0);
    mortar->Shoot();
    // Gives back enough for one shot, so that an empty pool cannot be why no shell is out below.
    ammo->SetValue(7);
    RunFor(0.06f);
    EXPECT_EQ(InUse("@test/Shell"), 0) << "an attempt on command starts the wait over";

    ASSERT_TRUE(RunUntil([&] { return InUse("@templates/Explosion") == 1; }));
    // At 10 a second, less the metre lost at first, one second ends at 9. Half a second ends at 4,
    // and 5 more metres also make 9. The hit case passes the untagged post at z = 6 and ends at
    // 10, just before the target.
    EXPECT_NEAR(FindComponent<ExplosionStoppingState>()->GetTransform()->Position().z,
                GetParam().endsAt, 0.4);
    // Leaves time for the explosion to take effect and for both copies to go back to their pools.
    RunFor(3);
    // The damage is the load of 25 that the launcher put into the shell: 100 - 25.
    EXPECT_EQ(Charge("Target")->Value(), 75);
    EXPECT_EQ(InUse("@test/Shell") + InUse("@templates/Explosion"), 0);
}

// It loses a metre while it gathers speed.
INSTANTIATE_TEST_SUITE_P(
    Each, StateProjectileTest,
    testing::Values(
        Limit{"Time", R"({"type": "ProjectileTimeReturnState", "_timer": 1})", 9},
        Limit{"Distance",
              R"({"type": "ProjectileDistanceTravelReturnState", "_distanceToReturn": 15})", 15},
        Limit{
            "Hit",
            R"({"type": "ProjectileHitReturnState", "_triggerDetector": "#Shell", "_triggerTag": "Enemy"})",
            10},
        // A state that finishes hands the flight on.
        Limit{
            "TimeThenDistance",
            R"({"type": "StateMachineComponent", "_actorStateMachine": {"InitialState": "#coasting",
                 "Bindings": [{"FromState": "#coasting", "ToState": "#closing"}]}})",
            9, R"({"name": "Legs", "components": [
                 {"type": "ProjectileTimeReturnState", "id": "coasting", "_timer": 0.5, "_stopMode": "Finish"},
                 {"type": "ProjectileDistanceTravelReturnState", "id": "closing", "_distanceToReturn": 5}]})"}),
    NameOf);

TEST_F(ShellTest, ALauncherBegunTwiceHearsTheFramesOnce) {
    AddShell(R"({"type": "ProjectileTimeReturnState", "_timer": 1})", "");
    Load(Mortar(
        R"("type": "ProjectileLauncherComponent", "_launcherBlackboard": "#self", "_launcherBlackboardCVK": "@test/Source")"));
    const auto mortar = Find<ProjectileLauncherComponent>("Mortar");
    mortar->Initialize();
    const auto frames = StaticUpdater::onUpdate().Count();
    mortar->Begin();
    mortar->Begin();
    // One more listener after two calls, so the second Begin() did not subscribe again.
    EXPECT_EQ(StaticUpdater::onUpdate().Count(), frames + 1);
    mortar->Stop();
    EXPECT_EQ(StaticUpdater::onUpdate().Count(), frames);
}

TEST_F(ShellTest, AComponentLauncherHandsOnlyItsBlackboardToEachShellWhichIsItsOwnOwner) {
    AddShell(R"({"type": "ProjectileTimeReturnState", "_timer": 1},
        {"type": "OwnerWitness", "_actor": "#Shell"})",
             "");
    Load(Mortar(
        R"("type": "ProjectileLauncherComponent", "_launcherBlackboard": "#self", "_launcherBlackboardCVK": "@test/Source")"));
    const auto mortar = Find<ProjectileLauncherComponent>("Mortar");
    mortar->Initialize();
    mortar->Begin();
    ASSERT_TRUE(RunUntil([&] { return InUse("@test/Shell") == 1; }));
    // The stopping state sits on the shell's root object, which also holds the actor.
    const Ref<Actor> shell =
        FindComponent<ProjectileStopping>()->GetGameObject()->GetComponent<Actor>();
    EXPECT_EQ(shell->OwnerActor(), shell);
    // The witness is among the flight's components, on a child object, but notes the owner of the
    // shell's actor.
    const auto& owners = shell->GetComponentInChildren<OwnerWitness>()->owners;
    EXPECT_THAT(owners, testing::Each(Ref<IActor>())) << "it becomes its owner once switched on";
    EXPECT_FALSE(owners.empty());
    // Compares the blackboard itself: the shell refers to its launcher's variables and not to a
    // copy of them.
    EXPECT_EQ(Variable<Ref<IVariableBlackboard>>(shell, "Source")->Value(), MortarVariables());
    EXPECT_EQ(Variable<float>(shell, "ReleasedEnergy")->Value(), 0) << "nor loads it";
    ASSERT_TRUE(RunUntil([&] { return InUse("@templates/Explosion") == 1; }));
    EXPECT_EQ(InUse("@test/Shell"), 0);
}

}  // namespace

}  // namespace QZ::Game
