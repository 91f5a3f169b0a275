#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

/// A state, and the required keys it looks up as it is entered, in the order it does so.
struct Lookups {
    const char* state;
    std::vector<std::pair<const char*, const char*>> keys;  // class, name
    /// Further fields that the state needs to come as far as its lookups.
    const char* fields = "";
};

void PrintTo(const Lookups& row, std::ostream* out) {
    *out << row.state;
}

class RequiredKeysTest : public CharacterTest, public testing::WithParamInterface<Lookups> {
protected:
    /// The names of the keys that error lines say are missing, in the order of the lines.
    std::vector<std::string> MissingKeys() {
        std::vector<std::string> names;
        for (const std::string& line : TakeErrors()) {
            if (!line.starts_with("Key = ")) continue;
            names.push_back(line.substr(6, line.find(' ', 6) - 6));
        }
        return names;
    }
};

TEST_P(RequiredKeysTest, AStateWithoutItsVariablesReportsEachMissingKeyInTheOrderItBindsThem) {
    std::string names;
    std::vector<std::string> expected;
    for (const auto& [keyClass, name] : GetParam().keys) {
        AddKeys(keyClass, fmt::format(R"("{}")", name));
        names += std::string(name) + " ";
        expected.emplace_back(name);
    }
    Run(Bound(GetParam().state, names, GetParam().fields));
    EXPECT_EQ(MissingKeys(), expected);
    actor->Stop();
    TakeErrors();  // what its exit says of the variables it never had
}

INSTANTIATE_TEST_SUITE_P(States, RequiredKeysTest,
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
                                         Lookups{"MoveExecutionStarterState",
                                                 {{"boolCVK", "nextAttackTrigger"},
                                                  {"boolCVK", "ableToAttack"},
                                                  {"ListGameObjectCVK", "moves"},
                                                  {"intCVK", "currentMoveIndex"}}}),
                         [](const testing::TestParamInfo<Lookups>& info) {
                             return std::string(info.param.state);
                         });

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
