#include "game/characters/animation/IKSwitchStates.h"

namespace QZ::Game {

void IKSwitchState::Describe(TypeBuilder<IKSwitchState> type) {
    type.Base<MonoStateComponent>()
        .Field("_actorCVK", &IKSwitchState::_actorCVK)
        .Field("_ikCVKs", &IKSwitchState::_ikCVKs)
        .Field("_isInstant", &IKSwitchState::_isInstant)
        .Field("_duration", &IKSwitchState::_duration)
        .Field("_curve", &IKSwitchState::_curve);
}

IKSwitchState::IKSwitchState(float endWeight)
    : _curve(AnimationCurve::EaseInOut(0, 1 - endWeight, 1, endWeight)), _endWeight(endWeight) {}

void IKSwitchState::OnEnter() {
    _targetBB =
        _actorCVK ? Bind(_actorCVK)->Value()->GetVariableBlackboard() : GetVariableBlackboard();
    if (_isInstant) return Complete();
    _elapsed = 0;
    OnUpdate(&IKSwitchState::Blend);
}

void IKSwitchState::Blend() {
    if (IsFinished()) return;
    SetWeights(_curve.Evaluate(InverseLerp(0, _duration, _elapsed)));
    _elapsed += Time::DeltaTime();
    if (_elapsed >= _duration) Complete();
}

void IKSwitchState::SetWeights(float weight) {
    for (const Ref<IKCVK>& key : _ikCVKs)
        key->Get(_targetBB)->Value()->Solver()->SetPositionWeight(weight);
}

void IKSwitchState::Complete() {
    SetWeights(_endWeight);
    Finish();
}

void OnEnterDisableIKState::OnEnter() {
    if (_actorCVK) {
        const Ref<Actor> actor = Bind(_actorCVK)->Value();
        // One might expect only an actor that is being destroyed to be left alone, but one that
        // has gone already has no solvers either: it is left alone the same way.
        if (!actor || actor->IsBeingDestroyed()) return;
    }
    IKSwitchState::OnEnter();
}

}  // namespace QZ::Game
