/*
 * Runs a gun as one active state at a time, looked up by the value of the shooting mode variable.
 * Initialization builds the lookup, Begin enters the replacer and the first mode, and each change
 * of the variable then leaves one state and enters the next until Stop.
 */
#include "game/combat/weapon/LaserGunActor.h"

namespace QZ::Game {

void LaserGunActor::Describe(TypeBuilder<LaserGunActor> type) {
    type.Base<Actor>()
        .Field("_scriptableObjectPoolCVK", &LaserGunActor::_scriptableObjectPoolCVK)
        .Field("_gunModes", &LaserGunActor::_gunModes, &ReadKeyValues<GunModePair>)
        .Field("_variableReplacer", &LaserGunActor::_variableReplacer)
        .Field("_shootingModeCVK", &LaserGunActor::_shootingModeCVK);
}

void LaserGunActor::InitializeAction() {
    Var<Ref<IScriptableObjectPool>> pool;
    if (_scriptableObjectPoolCVK) pool = _scriptableObjectPoolCVK->Get(GetVariableBlackboard());
    // Emptied first, so that a repeated initialization does not meet its own earlier keys.
    _gunModeDictionary.Clear();
    for (const auto& [key, state] : _gunModes) {
        if (pool) InitializeSubState(pool->Value(), state);
        _gunModeDictionary.Add(key, state);
    }
}

void LaserGunActor::Begin() {
    // A running gun is refused, as running objects are, where one might expect it to start over:
    // its replacer and mode would be entered twice, and each mode change would be heard twice.
    if (IsRunning()) return Log::Info("Object already IS running! Ignoring command" + Name(), this);
    Actor::Begin();
    // Entered before the mode is read and listened to, so a mode that the replacer sets is simply
    // the first one entered.
    _variableReplacer->CheckoutEnter(this);
    _shootingMode = _shootingModeCVK->Get(GetVariableBlackboard());
    _shootingMode->onVariableValueChanged().Add(this, &LaserGunActor::OnShootingModeChange);
    EnterMode();
    CheckoutBegin();
}

void LaserGunActor::Stop() {
    Actor::Stop();
    // The listener goes first, so that a mode change caused by the exits below cannot enter a new
    // state in a stopping gun.
    if (_shootingMode)
        _shootingMode->onVariableValueChanged().Remove(this, &LaserGunActor::OnShootingModeChange);
    if (_variableReplacer && _variableReplacer->IsRunning()) _variableReplacer->CheckoutExit();
    if (_current && _current->IsRunning()) _current->CheckoutExit();
    CheckoutStop();
}

void LaserGunActor::OnShootingModeChange() {
    if (_current) _current->CheckoutExit();
    EnterMode();
}

void LaserGunActor::EnterMode() {
    // Each mode that the variable takes while the gun runs needs a row in _gunModes.
    _current = _gunModeDictionary.At(_shootingMode->Value());
    _current->CheckoutEnter(this);
}

}  // namespace QZ::Game
