#include "game/combat/charged/Battery.h"

#include "engine/physics/Collider.h"
#include "game/characters/props/Rotate.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/foundation/math/VMath.h"
#include "vorlund-core/sensing/ColliderHandler.h"

namespace QZ::Game {

namespace {

void Switch(const Var<SharedList<Ref<Collider>>>& colliders, bool on) {
    for (const Ref<Collider>& collider : *colliders->Value()) collider->SetEnabled(on);
}

}  // namespace

void BatteryInitializeMockState::Describe(TypeBuilder<BatteryInitializeMockState> type) {
    type.Base<MonoStateComponent>().Field("_collidersCVK",
                                          &BatteryInitializeMockState::_collidersCVK);
}

void BatteryInitializeMockState::OnEnter() {
    Switch(Bind(_collidersCVK), false);
    Finish();
}

void BatteryRunningMockState::Describe(TypeBuilder<BatteryRunningMockState> type) {
    type.Base<MonoStateComponent>()
        .Field("_collidersCVK", &BatteryRunningMockState::_collidersCVK)
        .Field("_materialHandler", &BatteryRunningMockState::_materialHandler)
        .Field("_rotatedTransform", &BatteryRunningMockState::_rotatedTransform)
        .Field("_rotationSpeed", &BatteryRunningMockState::_rotationSpeed)
        .Field("_chargeCurrentCVK", &BatteryRunningMockState::_chargeCurrentCVK)
        .Field("_chargeMaxCVK", &BatteryRunningMockState::_chargeMaxCVK)
        .Field("_chargeMinCVK", &BatteryRunningMockState::_chargeMinCVK);
}

float BatteryRunningMockState::GetChargePercentage() const {
    return VMath::GetPercentage(_chargeMin->Value(), _chargeMax->Value(), _chargeCurrent->Value());
}

void BatteryRunningMockState::OnEnter() {
    _chargeCurrent = Bind(_chargeCurrentCVK);
    OnChange(_chargeCurrent, &BatteryRunningMockState::OnShockChargeCurrentChanged);
    _chargeMin = Bind(_chargeMinCVK);
    _chargeMax = Bind(_chargeMaxCVK);
    _colliders = Bind(_collidersCVK);
    for (const Ref<Collider>& each : *_colliders->Value())
        each->GetComponent<ColliderHandler>()->EnableColliders();
    _materialHandler->SetChargingPercentage(GetChargePercentage());
    OnUpdate(&BatteryRunningMockState::Animate);
}

void BatteryRunningMockState::OnExit() {
    // The charge is let go of first: a write to it while the colliders go off would switch them
    // on again behind the exit.
    StopListening();
    for (const Ref<Collider>& each : *_colliders->Value())
        each->GetComponent<ColliderHandler>()->DisableColliders();
}

void BatteryRunningMockState::OnShockChargeCurrentChanged() {
    // A change that is under way still reaches a state that one of its listeners has made exit.
    if (!IsRunning()) return;
    const bool drained = _chargeCurrent->Value() <= _chargeMin->Value();
    Switch(_colliders, !drained);
    if (drained) GetActor()->Stop();
}

void BatteryRunningMockState::Animate() {
    _materialHandler->SetChargingPercentage(GetChargePercentage());
    Spin(*_rotatedTransform, _rotatedTransform->Up() * _rotationSpeed);
}

void BatteryExplodingStoppingState::Describe(TypeBuilder<BatteryExplodingStoppingState> type) {
    type.Base<MonoStateComponent>()
        .Field("_explosionActorPrefabCVK", &BatteryExplodingStoppingState::_explosionActorPrefabCVK)
        .Field("_userBlackboardCVK", &BatteryExplodingStoppingState::_userBlackboardCVK)
        .Field("_poolCVK", &BatteryExplodingStoppingState::_poolCVK);
}

void BatteryExplodingStoppingState::OnEnter() {
    // A battery that is being destroyed stops without exploding, where one might expect every stop
    // to explode: one that has exploded already would go off twice, or its level is going.
    if (!GetActor()->IsBeingDestroyed()) {
        const Var<Ref<IGameObjectPoolKeeper>> pool = Bind(_poolCVK);
        const Var<Ref<GameObject>> prefab = Bind(_explosionActorPrefabCVK);
        VActorActions::CreateUsageActor(GetActor(), prefab->Value(), pool->Value(),
                                        _userBlackboardCVK);
    }
    Finish();
}

}  // namespace QZ::Game
