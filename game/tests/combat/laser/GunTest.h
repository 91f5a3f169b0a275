/*
 * Sets up a shooter who holds the game's laser gun, for tests that steer it through variables.
 * Load builds the level around the targets it is given, starts the shooter and finds the gun, so
 * it must come before the other helpers that use either of them. Shoot and LookAt write the
 * shooter's variables, from which the states in its rig work the gun, while SetMode writes to the
 * gun itself.
 */
#pragma once

#include "game/combat/laser/LaserBehaviour.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

/// The game's own gun in the hands of a shooter that stands at the origin, and faces along z.
class GunTest : public RigTest {
protected:
    // The same number is written out as ShockChargeRate in the JSON of Load, so the two must be
    // changed together.
    static constexpr float Rate = 30;

    GunTest() {
        AddGameContent();
        AddContent(
            "test/target.json",
            R"({"name": "Target", "tag": "Target", )" +
                Rig(R"("@keys/ShockCharge": 50, "@keys/IsBeingDamaged": false, "@keys/DamageWorldHitPoint": null,
                   "@keys/DamageWorldHitSource": null, "@keys/DamageHitActor": null)",
                    "", R"({"type": "BoxCollider"})") +
                "}");
    }

    /// A cube of a metre with 50 charge, 10 m ahead of the muzzle. It is not begun.
    static std::string Target(const std::string& name, const std::string& tags, float x = 0) {
        // The result starts with a comma because Load pastes it after the shooter, so several
        // targets can simply be joined. `tags` is raw JSON with its quotes, and may be empty.
        return fmt::format(R"(,{{"name": "{}", "extends": "@test/Target", "position": [{}, 0, 10],
                                "components": [{{"type": "TagContainer", "_tags": [{}]}}]}})",
                           name, x, tags);
    }
    /// The overrides are those of the two templates; the gun's start with a comma.
    void Load(const std::string& targets, const std::string& beamOverrides = {},
              const std::string& gunOverrides = {}) {
        // The beam is added first because the gun's LaunchedPrefab below refers to it.
        AddContent("test/beam.json",
                   R"({"name": "Beam", "extends": "@templates/LaserBeam", "overrides": {)" +
                       beamOverrides + "}}");
        // The hand's offset brings the muzzle to the origin once the gun is held. The gun itself
        // starts at (3, 3, 3), away from the hand.
        LoadObjects(
            R"([{"name": "Services", "extends": "@templates/LevelServices"}, {"name": "Shooter", )" +
            Rig(R"("@keys/WeaponActor": "#Gun", "@keys/GunPoint": "#Hand", "@keys/IKPointer": "#Pointer",
                   "@keys/IKLeftHandTarget": "#LeftHand", "@keys/AimTarget": "#Aim", "@keys/LookPoint": [0, 0, 10],
                   "@keys/ColliderSet": [], "@keys/CanShoot": false, "@keys/ShockCharge": 40,
                   "@keys/ShockChargeMin": 10, "@keys/ShockChargeMax": 60, "@keys/ShockChargeRate": 30)",
                R"({"type": "GunActorInitializeState", "_weaponCVK": "@keys/WeaponActor", "_userActorCVK": "@keys/UserActor",
                    "_gunPointTransformCVK": "@keys/GunPoint", "_ikPointerCVK": "@keys/IKPointer",
                    "_ikLeftHandTargetCVK": "@keys/IKLeftHandTarget", "_ammoCVK": "@keys/ShockCharge",
                    "_canShootCVK": "@keys/CanShoot", "_colliderSetCVK": "@keys/ColliderSet"},
                   {"type": "WeaponUsageState", "_weaponCVK": "@keys/WeaponActor", "_lookPointCVK": "@keys/LookPoint",
                    "_aimTargetCVK": "@keys/AimTarget"})",
                "",
                R"({"name": "Hand", "position": [0, -0.11, -0.57]}, {"name": "Pointer"}, {"name": "LeftHand"}, {"name": "Aim"},
                   {"name": "Gun", "extends": "@templates/LaserGun", "position": [3, 3, 3], "overrides": {
                       "#sights": {"target": "#Aim"}, "#variables": {"LaunchedPrefab": "@test/Beam"})" +
                    gunOverrides + "}}") +
            "}" + targets + "]");
        Step(2);
        shooter = Start("Shooter");
        // The gun is a child of the shooter in the JSON and gets under the hand only when the
        // shooter starts, so this path is not valid any earlier.
        gun = Find<Actor>("Shooter/Hand/Gun");
        Step(2);
    }
    void Shoot(bool on) { Variable<bool>(shooter, "CanShoot")->SetValue(on); }
    // Only the direction to the point matters for the beam's length: it ends at what it hits or at
    // its full range.
    void LookAt(Vector3 point) { Variable<Vector3>(shooter, "LookPoint")->SetValue(point); }
    void SetMode(const std::string& key) {
        Variable<Ref<GenericKey>>(gun, "FiringMode")->SetValue(Content<GenericKey>(key));
    }
    // Works for the shooter as well, whose charge is the gun's ammunition: 40 at the start,
    // against 50 for a target.
    static float Charge(const Ref<IActor>& actor) {
        return Variable<float>(actor, "ShockCharge")->Value();
    }
    /// One that is out of its pool.
    Ref<LaserBehaviour> Beam() const { return gun->GetComponentInChildren<LaserBehaviour>(); }

    // Both are empty until Load has run.
    Ref<Actor> shooter, gun;
};

}  // namespace QZ::Game
