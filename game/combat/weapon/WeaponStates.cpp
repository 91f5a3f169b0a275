/*
 * Hands a weapon to the actor that enters the first state, and runs it while the second is
 * entered. The set-up binds entries of the actor's blackboard, puts some of those same variables
 * into the weapon's own, and finishes. The usage state moves the aim target on entry and at each
 * update, between the weapon's `Begin` and `Stop`. The set-up belongs first, as it places and
 * initializes the weapon.
 */
#include "game/combat/weapon/WeaponStates.h"

namespace QZ::Game {

void GunActorInitializeState::Describe(TypeBuilder<GunActorInitializeState> type) {
    using Self = GunActorInitializeState;
    type.Base<MonoStateComponent>()
        .Field("_weaponCVK", &Self::_weaponCVK)
        .Field("_gunPointTransformCVK", &Self::_gunPointTransformCVK)
        .Field("_ikPointerCVK", &Self::_ikPointerCVK)
        .Field("_ikLeftHandTargetCVK", &Self::_ikLeftHandTargetCVK)
        .Field("_ammoCVK", &Self::_ammoCVK)
        .Field("_canShootCVK", &Self::_canShootCVK)
        .Field("_colliderSetCVK", &Self::_colliderSetCVK)
        .Field("_userActorCVK", &Self::_userActorCVK);
}

void GunActorInitializeState::OnEnter() {
    const Var<bool> canShoot = Bind(_canShootCVK);
    const Var<float> ammo = Bind(_ammoCVK);
    const Var<Ref<Actor>> weaponVar = Bind(_weaponCVK);
    const Var<Ref<Transform>> gunPoint = Bind(_gunPointTransformCVK);
    const Var<Ref<Transform>> ikPointer = Bind(_ikPointerCVK);
    const Var<Ref<Transform>> ikLeftHandTarget = Bind(_ikLeftHandTargetCVK);
    const Var<HashSetColliderCVK::Held> colliderSet = Bind(_colliderSetCVK);
    const Ref<Actor> weapon = weaponVar->Value();
    weapon->SetOwnerActor(GetActor());
    weapon->InitializeIfNot();

    const Ref<IVariableBlackboard> blackboard = weapon->GetVariableBlackboard();
    const Ref<Transform> body = weapon->MovementTransform();
    body->SetParent(gunPoint->Value());
    // The pose is local, so it is set after the parent: zero then means the gun point's own place,
    // while under the former parent it would mean another.
    body->SetLocalPosition(Vector3(0));
    body->SetLocalRotation(Quaternion());

    // Only a value is written here, into the variable that the weapon already has. The two lines
    // below put in the actor's variables themselves, so that a later change of ammunition is seen
    // from both sides.
    _userActorCVK->Get(blackboard)->SetValue(GetActor().As<Actor>());
    blackboard->ReplaceOrCreateAdd(_ammoCVK, ammo);
    blackboard->ReplaceOrCreateAdd(_canShootCVK, canShoot);
    ShareColliders(colliderSet, blackboard);
    CopyLocalPose(_ikPointerCVK, ikPointer, blackboard);
    CopyLocalPose(_ikLeftHandTargetCVK, ikLeftHandTarget, blackboard);
    Finish();
}

// The order matters: once the entry is replaced, the key would give the merged set, and the
// weapon's own colliders could no longer be read through it. With three colliders on the actor and
// two others on the weapon, both end up with one set of five.
void GunActorInitializeState::ShareColliders(const Var<HashSetColliderCVK::Held>& merged,
                                             const Ref<IVariableBlackboard>& weapon) {
    for (const Ref<Collider>& collider : *_colliderSetCVK->Get(weapon)->Value())
        merged->Value()->Add(collider);
    weapon->ReplaceOrCreateAdd(_colliderSetCVK, merged);
}

// Copies from the weapon to the actor: `key` finds the weapon's transform, and `owner` holds the
// actor's. As the pose is local, the actor's target gets the same offset from its parent as the
// weapon's has from its own.
void GunActorInitializeState::CopyLocalPose(const Ref<TransformCVK>& key,
                                            const Var<Ref<Transform>>& owner,
                                            const Ref<IVariableBlackboard>& weapon) {
    const Ref<Transform> from = key->Get(weapon)->Value(), to = owner->Value();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
}

void WeaponUsageState::Describe(TypeBuilder<WeaponUsageState> type) {
    type.Base<MonoStateComponent>()
        .Field("_weaponCVK", &WeaponUsageState::_weaponCVK)
        .Field("_lookPointCVK", &WeaponUsageState::_lookPointCVK)
        .Field("_aimTargetCVK", &WeaponUsageState::_aimTargetCVK);
}

void WeaponUsageState::OnEnter() {
    _weapon = Bind(_weaponCVK);
    _aimTarget = Bind(_aimTargetCVK);
    _lookPoint = Bind(_lookPointCVK);
    OnUpdate(&WeaponUsageState::Aim);
    // Aims once by hand, so that the target is on the look point before the weapon begins, not
    // only from the next update. It needs the variables bound above.
    Aim();
    _weapon->Value()->Begin();
}

void WeaponUsageState::OnExit() {
    // One might expect the gun to be told to stop in every case, but it may have gone before its
    // user, as when a level is unloaded: then there is nothing left to stop.
    if (const Ref<Actor> weapon = _weapon->Value()) weapon->Stop();
}

}  // namespace QZ::Game
