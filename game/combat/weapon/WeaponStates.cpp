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
    const Ref<Actor> weapon = Bind(_weaponCVK)->Value();
    weapon->SetOwnerActor(GetActor());
    weapon->InitializeIfNot();

    const Ref<Transform> body = weapon->MovementTransform();
    body->SetParent(Bind(_gunPointTransformCVK)->Value());
    body->SetLocalPosition(Vector3(0));
    body->SetLocalRotation(Quaternion());

    const Ref<IVariableBlackboard> blackboard = weapon->GetVariableBlackboard();
    _userActorCVK->Get(blackboard)->SetValue(GetActor().As<Actor>());
    blackboard->ReplaceOrCreateAdd(_ammoCVK, Bind(_ammoCVK));
    blackboard->ReplaceOrCreateAdd(_canShootCVK, Bind(_canShootCVK));
    ShareColliders(blackboard);
    CopyLocalPose(_ikPointerCVK, blackboard);
    CopyLocalPose(_ikLeftHandTargetCVK, blackboard);
    Finish();
}

void GunActorInitializeState::ShareColliders(const Ref<IVariableBlackboard>& weapon) {
    const auto merged = Bind(_colliderSetCVK);
    for (const Ref<Collider>& collider : *_colliderSetCVK->Get(weapon)->Value())
        merged->Value()->Add(collider);
    weapon->ReplaceOrCreateAdd(_colliderSetCVK, merged);
}

void GunActorInitializeState::CopyLocalPose(const Ref<TransformCVK>& key,
                                            const Ref<IVariableBlackboard>& weapon) {
    const Ref<Transform> from = key->Get(weapon)->Value(), to = Bind(key)->Value();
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
    Aim();
    _weapon->Value()->Begin();
}

void WeaponUsageState::OnExit() {
    if (const Ref<Actor> weapon = _weapon->Value()) weapon->Stop();
}

}  // namespace QZ::Game
