/*
 * Starts states, displays and actors whose blackboards lack the variables they need, and checks
 * that each missing key is reported, in binding order. A row in a table names a type and its keys;
 * the test creates those keys as content, binds them to the type's fields and gives them no
 * values. The error lines are then reduced to key names and compared with the row. Plain states go
 * through RequiredKeysTest, while types that need a richer setting bring a maker function and go
 * through RequiredKeysBeyondAStateTest. Both stop the actor they started and then take the errors
 * that its exit adds.
 */
#include "engine/inject/Context.h"
#include "game/interface/hud/Bars.h"
#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

/// A state, and the required keys it looks up as it is entered, in the order it does so.
struct Lookups {
    // Rows hold bare pointers because they are built from string literals, which live as long as
    // the program, while the rows are made when the tests are registered and read much later.
    const char* state;
    // The order is part of what is checked. The class decides what kind of key is made for the
    // name, so {"floatCVK", "ammo"} creates a key named ammo of class floatCVK.
    std::vector<std::pair<const char*, const char*>> keys;  // class, name
    /// Further fields that the state needs to come as far as its lookups.
    const char* fields = "";
};

// GoogleTest finds this overload through the namespace of Lookups and uses it wherever it prints a
// parameter, so a failure shows the state's name instead of the raw contents of the row.
void PrintTo(const Lookups& row, std::ostream* out) {
    *out << row.state;
}

/// The names of the keys that error lines say are missing, in the order of the lines.
std::vector<std::string> MissingKeysIn(const std::vector<std::string>& errors) {
    std::vector<std::string> names;
    for (const std::string& line : errors) {
        // Other errors may stand between the lookups' lines, and they are passed over without
        // failing the test.
        if (!line.starts_with("Key = ")) continue;
        // For "Key = ammo" followed by a space, the name begins at 6 and the space is at 10, so 4
        // characters are taken. Without a space the length becomes very large and substr stops at
        // the end of the line. Repeated names are kept, so a key reported twice breaks the
        // comparison.
        names.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    return names;
}

// CharacterTest supplies the actor and the error log, and WithParamInterface adds the row. The
// second base is needed because the fixture already has a test class as its first.
class RequiredKeysTest : public CharacterTest, public testing::WithParamInterface<Lookups> {
protected:
    std::vector<std::string> MissingKeys() { return MissingKeysIn(TakeErrors()); }
};

TEST_P(RequiredKeysTest, AStateWithoutItsVariablesReportsEachMissingKeyInTheOrderItBindsThem) {
    std::string names;
    std::vector<std::string> expected;
    for (const auto& [keyClass, name] : GetParam().keys) {
        // Keys are added one at a time because a row mixes classes. The format puts the name in
        // quotes, as the JSON list expects: ammo becomes "ammo".
        AddKeys(keyClass, fmt::format(R"("{}")", name));
        // The names are joined by spaces, with one left at the end, so a row of canShoot and ammo
        // gives "canShoot ammo ".
        names += std::string(name) + " ";
        expected.emplace_back(name);
    }
    // The keys exist as content here, so what fails is finding their variables on the actor, not
    // resolving the fields.
    Run(Bound(GetParam().state, names, GetParam().fields));
    // This holds only if the state goes on to its next lookup after one has failed. A state that
    // returned at the first missing variable would report one name and fail any longer row.
    EXPECT_EQ(MissingKeys(), expected);
    // The actor is stopped only after the comparison, since errors from its exit would otherwise
    // be mixed with those from its entry.
    actor->Stop();
    TakeErrors();  // what its exit says of the variables it never had
}

// Several rows repeat a class, such as the three TransformCVK keys of the gun state, so a swap of
// two such lookups shows only in the order of the names. MoveExecutionMockState and
// MoveExecutionStarterState share four names but bind them in different orders: the first starts
// with ableToAttack and ends with nextAttackTrigger, the second starts with nextAttackTrigger.
// Each row is a test of its own, so names shared between rows don't meet. A new required key must
// be put at the place where the state looks it up, not simply at the end.
INSTANTIATE_TEST_SUITE_P(
    States, RequiredKeysTest,
    testing::Values(Lookups{"GunActorInitializeState",
                            {{"boolCVK", "canShoot"},
                             {"floatCVK", "ammo"},
                             {"ActorCVK", "weapon"},
                             {"TransformCVK", "gunPointTransform"},
                             {"TransformCVK", "ikPointer"},
                             {"TransformCVK", "ikLeftHandTarget"},
                             {"HashSetColliderCVK", "colliderSet"}}},
                    Lookups{"InstantRevivingType1",
                            {{"ColliderCVK", "characterCollider"},
                             {"RendererCVK", "renderer"},
                             {"boolCVK", "isBusyReviving"}}},
                    Lookups{"LaserEmittingState",
                            {{"ListVector3CVK", "positions"},
                             {"Vector3CVK", "laserHitPoint"},
                             {"Vector3CVK", "laserHitNormal"},
                             {"ParticleSystemCVK", "hittingParticle"},
                             {"ParticleSystemCVK", "emittingParticle"},
                             {"boolCVK", "isHittingSurface"},
                             {"LineRendererCVK", "lineRenderer"}}},
                    Lookups{"ProjectileMovementState",
                            {{"IVariableBlackboardCVK", "launcherBlackboard"},
                             {"floatCVK", "moveSpeed"},
                             {"RigidbodyCVK", "rigidbody"}}},
                    Lookups{"MoveExecutionMockState",
                            {{"boolCVK", "ableToAttack"},
                             {"IGameObjectPoolKeeperCVK", "pool"},
                             {"intCVK", "currentMoveIndex"},
                             {"boolCVK", "canReceiveNextMoveInput"},
                             {"ListGameObjectCVK", "moves"},
                             {"boolCVK", "nextAttackTrigger"}}},
                    Lookups{"ActorGroupThresholdSetBoolState",
                            {{"ActorGroupCVK", "actorGroup"}, {"boolCVK", "boolean"}}},
                    Lookups{"MoveExecutionStarterState",
                            {{"boolCVK", "nextAttackTrigger"},
                             {"boolCVK", "ableToAttack"},
                             {"ListGameObjectCVK", "moves"},
                             {"intCVK", "currentMoveIndex"}}}),
    [](const testing::TestParamInfo<Lookups>& info) { return std::string(info.param.state); });

// The same test is instantiated again under another prefix, and prefixes must differ within one
// suite. The immediate begin and stop states differ only in their second key, openingClip against
// stoppingClip. PanelGroupControlState has six keys of class UIPanelKeyCVK in a row, where only
// the order of the names can reveal that two lookups have changed places.
INSTANTIATE_TEST_SUITE_P(Interface, RequiredKeysTest,
                         testing::Values(Lookups{"InitializeAnimatedPanelMockState",
                                                 {{"GameObjectCVK", "panelMainParent"},
                                                  {"KinemixComponentCVK", "kinemix"},
                                                  {"ClipTransitionCVK", "closingClip"},
                                                  {"CanvasGroupCVK", "panelCanvasGroup"}}},
                                         Lookups{"ImmediateBeginPanelMockState",
                                                 {{"KinemixComponentCVK", "kinemix"},
                                                  {"ClipTransitionCVK", "openingClip"},
                                                  {"boolCVK", "immediateTrigger"}}},
                                         Lookups{"ImmediateStopPanelMockState",
                                                 {{"KinemixComponentCVK", "kinemix"},
                                                  {"ClipTransitionCVK", "stoppingClip"},
                                                  {"boolCVK", "immediateTrigger"}}},
                                         Lookups{"PanelGroupControlState",
                                                 {{"ActorGroupCVK", "group"},
                                                  {"UIPanelKeyCVK", "initialPanel"},
                                                  {"UIPanelKeyCVK", "visiblePanel"},
                                                  {"UIPanelKeyCVK", "hidingPanel"},
                                                  {"UIPanelKeyCVK", "appearingPanel"},
                                                  {"UIPanelKeyCVK", "waitingNormalOpenPanel"},
                                                  {"UIPanelKeyCVK", "waitingImmediateOpenPanel"}}},
                                         Lookups{"BeginUIState",
                                                 {{"ActorGroupCVK", "allPanelsGroup"},
                                                  {"ActorGroupCVK", "panelControls"}}}),
                         [](const testing::TestParamInfo<Lookups>& info) {
                             // The state's name becomes the last part of the test's name.
                             // GoogleTest accepts only letters, digits and underscores there and
                             // wants each name once per instantiation, so a state can't have two
                             // rows in the same table.
                             return std::string(info.param.state);
                         });

// Binder needs the fixture's name for its function pointer, and the fixture needs Binder as its
// parameter type, so one of them has to be declared ahead of the other.
class RequiredKeysBeyondAStateTest;

/// What binds more than a state's own variables: a state that reads the player's blackboard too,
/// a display, a card. `make` makes it, with a key field for each key, and has it bind them.
struct Binder {
    const char* type;
    std::vector<std::pair<const char*, const char*>> keys;  // class, name
    // A plain function pointer carries no state, so the maker gets the running test as an argument
    // and reads the type from it. The names arrive as one string separated by spaces.
    void (*make)(RequiredKeysBeyondAStateTest& test, const std::string& names);
};

void PrintTo(const Binder& row, std::ostream* out) {
    *out << row.type;
}

// The makers are public so that the table outside the class can take their addresses. They are
// static so that those addresses fit the plain function pointer in Binder, yet as members they may
// still call the private Type.
class RequiredKeysBeyondAStateTest : public CharacterTest,
                                     public testing::WithParamInterface<Binder> {
public:
    /// A state of a card, whose player's blackboard is there but empty.
    static void InTheStore(RequiredKeysBeyondAStateTest& test, const std::string& names) {
        // This key is the link between the two sides: the state names it as its player's inventory
        // key, and the blackboard below registers itself under it. It must be content before Run
        // loads the JSON that refers to it.
        test.AddContent("test/purse.json",
                        R"({"type": "BlackboardKey", "name": "purse", "_blackboardId": "Purse"})");
        // With the global blackboard present, a lookup in it reaches the variable and reports that
        // as missing, rather than failing earlier for want of a blackboard.
        test.Run(Bound(test.Type(), names, R"("_playerInventoryKey": "@test/purse")"), {},
                 R"({"components": [{"type": "VariableBlackboard", "_isGlobal": true,
                     "_globalAtAwake": true, "_blackboardKey": "@test/purse", "_dictionary": {}}]})");
    }
    /// A bar over its own actor, when the level starts.
    static void OnABar(RequiredKeysBeyondAStateTest& test, const std::string& names) {
        // The bar and its actor share one object, and the actor's dictionary is empty. Receiving
        // the start phase directly makes the bar bind its keys without a level being run. The
        // component is fetched by its concrete type, so this maker can't serve a row of an
        // unrelated type.
        test.LoadObject(R"({"components": [{"type": "MonoActor", "_actorBlackboard": "#self"},
                {"type": "VariableBlackboard", "_dictionary": {}},)" +
                        Bound(test.Type(), names, R"("_actor": "#self")") + "]}")
            ->GetComponent<GameModeActorValueSliderDisplay>()
            ->Receive(GameModePhase::Start, false);
    }
    /// A gauge over the actor that is registered under its key.
    static void OnAGauge(RequiredKeysBeyondAStateTest& test, const std::string& names) {
        test.AddContent("test/watched.json", R"({"type": "GameObjectKey", "name": "watched"})");
        // The scene context and the installer are there to provide the registry that is resolved
        // from the container below.
        const auto gauge =
            test.LoadObject(R"({"name": "Gauge", "components": [
                {"type": "SceneContext"}, {"type": "ModelGameObjectRegistryInstaller"},
                {"type": "MonoActor", "_actorBlackboard": "#self"},
                {"type": "VariableBlackboard", "_dictionary": {}},)" +
                            Bound(test.Type(), names, R"("_key": "@test/watched")") + "]}");
        // The gauge registers its own object as the one to watch, so its empty blackboard is the
        // one searched. This has to come before Initialize, which looks the actor up by that key.
        gauge->GetComponent<Context>()->Container()->Resolve<IModelGameObjectRegistry>()->Register(
            test.Content<GameObjectKey>("@test/watched"), gauge);
        gauge->GetComponent<TypeActorPercentageDisplayer>()->Initialize();
    }
    /// An actor, as it is initialized.
    static void AsItStarts(RequiredKeysBeyondAStateTest& test, const std::string& names) {
        // Here the type under test is itself the actor, so it takes the blackboard as its own
        // field and is found through its base type. Initializing it is what makes it bind.
        test.LoadObject(R"({"components": [)" +
                        Bound(test.Type(), names, R"("_actorBlackboard": "#self")") +
                        R"(, {"type": "VariableBlackboard", "_dictionary": {}}]})")
            ->GetComponent<Actor>()
            ->InitializeIfNot();
    }

private:
    // Reading the type from the row means that one maker can serve several rows, as InTheStore
    // does for four of them.
    const char* Type() const { return GetParam().type; }
};

TEST_P(RequiredKeysBeyondAStateTest,
       WhatLacksItsVariablesReportsEachMissingKeyInTheOrderItBindsThem) {
    std::string names;
    std::vector<std::string> expected;
    for (const auto& [keyClass, name] : GetParam().keys) {
        AddKeys(keyClass, fmt::format(R"("{}")", name));
        names += std::string(name) + " ";
        expected.emplace_back(name);
    }
    // The maker both builds the object and triggers its binding, so all the errors to compare have
    // been logged by the time it returns.
    GetParam().make(*this, names);
    EXPECT_EQ(MissingKeysIn(TakeErrors()), expected);
    // Only InTheStore starts its subject through Run. The other makers load an object themselves,
    // and the check covers a case in which no actor has been set.
    if (actor) actor->Stop();
    TakeErrors();  // what its exit says of the variables it never had
}

using Test = RequiredKeysBeyondAStateTest;

// The bar looks for current, max and min, while the gauge takes max before current, so their rows
// can't be written alike. The obtainable and purchase handlers begin with the same three keys, but
// ActivateStoreDisplayerState looks up selectedItemKey and itemKey between playerInventory and
// itemBlackboard. The maker in each row has to match the way its type starts binding: by entering
// a state, receiving a phase, being initialized with a registry, or being initialized as an actor.
INSTANTIATE_TEST_SUITE_P(
    Interface, RequiredKeysBeyondAStateTest,
    testing::Values(Binder{"StoreItemObtainableHandlerState",
                           {{"InventoryDataCVK", "playerInventory"},
                            {"IVariableBlackboardCVK", "itemBlackboard"},
                            {"boolCVK", "isObtainable"}},
                           &Test::InTheStore},
                    Binder{"StoreItemPurchaseHandlerState",
                           {{"InventoryDataCVK", "playerInventory"},
                            {"IVariableBlackboardCVK", "itemBlackboard"},
                            {"boolCVK", "isObtainable"},
                            {"boolCVK", "isObtained"},
                            {"stringCVK", "itemKey"}},
                           &Test::InTheStore},
                    Binder{"StoreItemSelectedHandlerState",
                           {{"stringCVK", "selectedItemKey"},
                            {"boolCVK", "isObtained"},
                            {"boolCVK", "isSelected"},
                            {"stringCVK", "itemKey"}},
                           &Test::InTheStore},
                    Binder{"ActivateStoreDisplayerState",
                           {{"InventoryDataCVK", "playerInventory"},
                            {"stringCVK", "selectedItemKey"},
                            {"stringCVK", "itemKey"},
                            {"IVariableBlackboardCVK", "itemBlackboard"},
                            {"boolCVK", "isObtainable"},
                            {"boolCVK", "isObtained"},
                            {"boolCVK", "isSelected"},
                            {"CanvasGroupCVK", "canvasGroup"}},
                           &Test::InTheStore},
                    Binder{"GameModeActorValueSliderDisplay",
                           {{"floatCVK", "current"}, {"floatCVK", "max"}, {"floatCVK", "min"}},
                           &Test::OnABar},
                    Binder{"TypeActorPercentageDisplayer",
                           {{"floatCVK", "max"}, {"floatCVK", "current"}},
                           &Test::OnAGauge},
                    Binder{"StoreItemDisplayerActor",
                           {{"boolCVK", "isObtained"},
                            {"boolCVK", "isObtainable"},
                            {"boolCVK", "isActivated"},
                            {"boolCVK", "isSelected"},
                            {"IScriptableObjectPoolCVK", "scriptableObjectPool"}},
                           &Test::AsItStarts}),
    [](const testing::TestParamInfo<Binder>& info) { return std::string(info.param.type); });
// GenericAnimationPlayerState is the one row that fills in fields, giving its clip inline because
// the state needs it before it reaches its lookups. The clip is not a key, so it doesn't appear
// among the expected names. PhysicalMovementState and AnimatedLocomotion begin with the same six
// keys, from mainRigidbody to groundNormal, so a change to that common sequence may concern both
// rows. The name boolean is used here and in the first table without a clash, since each row adds
// its keys for its own test.
INSTANTIATE_TEST_SUITE_P(
    Characters, RequiredKeysTest,
    testing::Values(
        Lookups{"HostileMoveTargetDecisionState",
                {{"TransformCVK", "distanceCheckTransform"},
                 {"TransformCVK", "moveTargetTransform"},
                 {"TriggerDetectorListCVK", "detectorList"},
                 {"ActorCVK", "hitActor"}}},
        Lookups{"GenericAnimationPlayerState",
                {{"KinemixComponentCVK", "kinemix"}, {"boolCVK", "isBusyAnimating"}},
                R"("_clip": {"type": "ClipTransition", "clip": {"type": "AnimationClip"}})"},
        Lookups{"AnimatedAttackMovement",
                {{"KinemixComponentCVK", "kinemix"},
                 {"ClipTransitionCVK", "moveClip"},
                 {"AnimationEventDispatcherStateCVK", "animationEventActionWorker"},
                 {"boolCVK", "isBusyAttacking"}}},
        Lookups{"AnimatedInitialActivationState",
                {{"boolCVK", "isInitiallyActive"},
                 {"ClipTransitionCVK", "openedClip"},
                 {"ClipTransitionCVK", "closedClip"},
                 {"KinemixComponentCVK", "kinemix"}}},
        Lookups{"HumanoidShieldUsageMockState",
                {{"IKCVK", "rightHandAimIK"},
                 {"floatCVK", "handRadius"},
                 {"Vector2CVK", "verticalLimit"},
                 {"GameObjectCVK", "rightHandObject"},
                 {"TransformCVK", "rightHandIKTarget"},
                 {"Vector3CVK", "worldHitPoint"},
                 {"Vector3CVK", "hitSource"},
                 {"boolCVK", "isBeingHit"}}},
        Lookups{"PhysicalMovementState",
                {{"RigidbodyCVK", "mainRigidbody"},
                 {"Vector3CVK", "calculatedVelocity"},
                 {"floatCVK", "groundFriction"},
                 {"floatCVK", "airFriction"},
                 {"boolCVK", "isOnGround"},
                 {"Vector3CVK", "groundNormal"},
                 {"Vector3CVK", "currentVelocity"}}},
        Lookups{"DirectionalAnimationRootMotionHandlingState",
                {{"AnimatorMotionCVK", "animatorMotion"},
                 {"RigidbodyCVK", "rigidbody"},
                 {"Vector3CVK", "forceDirection"}}},
        Lookups{"AnimatedLocomotion",
                {{"RigidbodyCVK", "mainRigidbody"},
                 {"Vector3CVK", "calculatedVelocity"},
                 {"floatCVK", "groundFriction"},
                 {"floatCVK", "airFriction"},
                 {"boolCVK", "isOnGround"},
                 {"Vector3CVK", "groundNormal"},
                 {"KinemixComponentCVK", "kinemixComponent"},
                 {"LinearMixerTransitionCVK", "locomotionMixerTransition"},
                 {"floatCVK", "locomotionAnimationSpeed"},
                 {"floatCVK", "locomotionParameterSpeed"},
                 {"Vector3CVK", "locomotionVelocity"}}},
        Lookups{
            "OnSplineControllerFinishSetBoolState",
            {{"SplineRigidbodyMovementCVK", "splineRigidbodyMovement"}, {"boolCVK", "boolean"}}},
        Lookups{"FillMaterialOnGameObjectState",
                {{"ListGameObjectCVK", "fillObject"},
                 {"floatCVK", "current"},
                 {"floatCVK", "max"},
                 {"floatCVK", "min"}}}),
    [](const testing::TestParamInfo<Lookups>& info) { return std::string(info.param.state); });

// RagdollKnockbackMockState must report both the grounded and the airborne loop, although an actor
// is in only one of those conditions when it is knocked back. The two states that need a pool and
// a prefab bind them in opposite orders: BatteryExplodingStoppingState looks for the pool first,
// ProjectileStopping for the prefab first. The three float keys of ContinuousSpawnState follow one
// another, so their names alone tell those lookups apart.
INSTANTIATE_TEST_SUITE_P(
    Combat, RequiredKeysTest,
    testing::Values(
        Lookups{"DistanceBasedAttackEnablerState",
                {{"TriggerDetectorListCVK", "detectorList"},
                 {"TransformCVK", "distanceCheckTransform"},
                 {"boolCVK", "ableToAttackEnemy"}}},
        Lookups{"RagdollKnockbackMockState",
                {{"KinemixComponentCVK", "kinemix"},
                 {"floatCVK", "knockbackPowerInitial"},
                 {"RigidbodyCVK", "mainRigidbody"},
                 {"Vector3CVK", "knockbackDirection"},
                 {"IKCVK", "rightHandAimIK"},
                 {"boolCVK", "isGrounded"},
                 {"ClipTransitionCVK", "groundedKnockbackLoop"},
                 {"ClipTransitionCVK", "airborneKnockbackLoop"}}},
        Lookups{"NonCharacterExplosionBeginning",
                {{"IVariableBlackboardCVK", "explodingActorBlackboard"},
                 {"floatCVK", "releasedEnergyPool"},
                 {"RendererCVK", "renderer"}}},
        Lookups{"BatteryExplodingStoppingState",
                {{"IGameObjectPoolKeeperCVK", "pool"}, {"GameObjectCVK", "explosionActorPrefab"}}},
        Lookups{"ContinuousSpawnState",
                {{"intCVK", "hardActorLimit"},
                 {"ActorGroupCVK", "actorGroup"},
                 {"floatCVK", "spawnProbability"},
                 {"floatCVK", "spawnEvaluateWaitDuration"},
                 {"floatCVK", "spawnWaitDuration"}}},
        Lookups{"ProjectileStopping",
                {{"GameObjectCVK", "explosionPrefab"}, {"IGameObjectPoolKeeperCVK", "poolModel"}}}),
    [](const testing::TestParamInfo<Lookups>& info) { return std::string(info.param.state); });

}  // namespace

}  // namespace QZ::Game
