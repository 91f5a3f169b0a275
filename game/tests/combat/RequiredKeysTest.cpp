#include "game/tests/characters/CharacterTest.h"

namespace QZ::Game {

namespace {

/// A state, and the required keys it looks up as it is entered, in the order it does so.
struct Lookups {
    const char* state;
    std::vector<std::pair<const char*, const char*>> keys;  // class, name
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
    Run(Bound(GetParam().state, names));
    EXPECT_EQ(MissingKeys(), expected);
    actor->Stop();
    TakeErrors();  // what its exit says of the variables it never had
}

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

}  // namespace

}  // namespace QZ::Game
