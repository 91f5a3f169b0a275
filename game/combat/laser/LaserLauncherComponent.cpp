/*
 * Launches one pooled beam at a time and ties it to the gun. InitializeIfNot must come first,
 * since BeginIfNot reads the variables that it fetches. BeginIfNot places the beam, fills its
 * blackboard and starts it; StopIfNot stops it and cuts its link to the gun's blackboard. Both go
 * by _isRunning, so a repeated call does nothing.
 */
#include "game/combat/laser/LaserLauncherComponent.h"

namespace QZ::Game {

void LaserLauncherComponent::Describe(TypeBuilder<LaserLauncherComponent> type) {
    using Self = LaserLauncherComponent;
    type.Base<Component>()
        .Field("_variableBlackboard", &Self::_variableBlackboard)
        .Field("_launchedPrefabCVK", &Self::_launchedPrefabCVK)
        .Field("_usedValueCVK", &Self::_usedValueCVK)
        .Field("_usageRateCVK", &Self::_usageRateCVK)
        .Field("_minimumUsedChargeCVK", &Self::_minimumUsedChargeCVK)
        .Field("_maximumUsedChargeCVK", &Self::_maximumUsedChargeCVK)
        .Field("_launcherBlackboardCVK", &Self::_launcherBlackboardCVK)
        .Field("_sourceActorCVK", &Self::_sourceActorCVK)
        .Field("_launchPoint", &Self::_launchPoint)
        .Inject(&Self::_modelPool)
        .Method("StopIfNot", &Self::StopIfNot);
}

void LaserLauncherComponent::InitializeIfNot() {
    if (_isInitialized) return;
    // Fetches the variables once, not their values: the prefab is read from its variable at each
    // launch, so a changed value counts from the next beam on.
    _launchedPrefab = _launchedPrefabCVK->Get(_variableBlackboard);
    _usedValue = _usedValueCVK->Get(_variableBlackboard);
    _usageRate = _usageRateCVK->Get(_variableBlackboard);
    _minimumUsedCharge = _minimumUsedChargeCVK->Get(_variableBlackboard);
    _maximumUsedCharge = _maximumUsedChargeCVK->Get(_variableBlackboard);
    _isInitialized = true;
}

void LaserLauncherComponent::BeginIfNot() {
    if (_isRunning) return;
    const Ref<GameObject> instance = _modelPool->Retrieve(_launchedPrefab->Value());
    // Nothing is marked as running yet, so a later call tries again.
    if (!instance) return;
    instance->GetTransform()->SetPositionAndRotation(_launchPoint->Position(),
                                                     LookRotation(_launchPoint->Forward()));
    instance->GetTransform()->SetParent(_launchPoint);

    const Ref<Actor> beam = instance->GetComponent<Actor>();
    const Ref<IVariableBlackboard> blackboard = beam->GetVariableBlackboard();
    _launcherBlackboardCVK->Get(blackboard)->SetValue(_variableBlackboard);
    _sourceActorCVK->Get(blackboard)->SetValue(beam);
    // The gun's own variables go in, and before Begin, so that the beam starts with this gun's
    // entries, even where a former launch has left others.
    blackboard->ReplaceOrCreateAdd(_usageRateCVK, _usageRate);
    blackboard->ReplaceOrCreateAdd(_usedValueCVK, _usedValue);
    blackboard->ReplaceOrCreateAdd(_maximumUsedChargeCVK, _maximumUsedCharge);
    blackboard->ReplaceOrCreateAdd(_minimumUsedChargeCVK, _minimumUsedCharge);
    beam->Begin();
    _currentInstance = beam;
    _isRunning = true;
}

void LaserLauncherComponent::StopIfNot() {
    if (!_isRunning) return;
    _currentInstance->Stop();
    // Comes after Stop, so that whatever runs within that call still finds the gun's blackboard.
    _launcherBlackboardCVK->Get(_currentInstance->GetVariableBlackboard())->SetValue(nullptr);
    _isRunning = false;
}

}  // namespace QZ::Game
