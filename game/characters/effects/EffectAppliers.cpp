/*
 * Holds two ways to start and stop a list of float effects: a state that follows a flag on its own
 * actor, and a component that follows action keys naming another actor. Both pass the applier's
 * game object and the operator of the actor to be changed. An effect is found again by applier and
 * effect, so a stop must use the same object and operator as its start.
 */
#include "game/characters/effects/EffectAppliers.h"

#include "vorlund-core/actors/VActorExtension.h"

namespace QZ::Game {

void ApplyFloatEffectsOnBoolValueState::Describe(
    TypeBuilder<ApplyFloatEffectsOnBoolValueState> type) {
    using Self = ApplyFloatEffectsOnBoolValueState;
    type.Base<MonoStateComponent>()
        .Field("_effects", &Self::_effects)
        .Field("_floatOperatorCVK", &Self::_floatOperatorCVK)
        .Field("_boolValueCVK", &Self::_boolValueCVK)
        .Field("_requiredValue", &Self::_requiredValue);
}

void ApplyFloatEffectsOnBoolValueState::OnEnter() {
    _floatOperator = Bind(_floatOperatorCVK);
    _boolValue = Bind(_boolValueCVK);
    // A flag that has the required value already at entry would otherwise bring no effects until
    // it changed.
    if (_boolValue->Value() == _requiredValue) ApplyEffects();
    OnChange(_boolValue, &ApplyFloatEffectsOnBoolValueState::OnValueChanged);
}

void ApplyFloatEffectsOnBoolValueState::OnExit() {
    // With another value there is nothing left to stop: the effects were never applied, or the
    // change of the flag ended them.
    if (_boolValue->Value() == _requiredValue) StopEffects();
}

void ApplyFloatEffectsOnBoolValueState::ApplyEffects() {
    const Ref<IActor> actor = GetActor();
    for (const auto& effect : _effects)
        effect->ApplyEffect(actor->GetGameObject(), _floatOperator->Value(), actor, actor, {});
}

void ApplyFloatEffectsOnBoolValueState::StopEffects() {
    for (const auto& effect : _effects)
        effect->StopEffect(GetActor()->GetGameObject(), _floatOperator->Value());
}

void ApplyFloatEffectsToOther::Describe(TypeBuilder<ApplyFloatEffectsToOther> type) {
    using Self = ApplyFloatEffectsToOther;
    type.Base<Component>()
        .Field("_ownerActor", &Self::_ownerActor)
        .Field("_otherActorOperatorCVK", &Self::_otherActorOperatorCVK)
        .Field("_effects", &Self::_effects)
        .Field("_startKey", &Self::_startKey)
        .Field("_stopKey", &Self::_stopKey)
        .Field("_requiredTag", &Self::_requiredTag);
}

void ApplyFloatEffectsToOther::Invoke(const Ref<ActionKey<Ref<Transform>>>& key,
                                      const Ref<Transform>& target) {
    if (key == _startKey) OnStart(target);
    if (key == _stopKey) OnStop(target);
}

void ApplyFloatEffectsToOther::OnStart(const Ref<Transform>& target) {
    _tagContainer = target->GetComponent<TagContainer>();
    if (!_tagContainer || !_tagContainer->Tags().Contains(_requiredTag)) return;
    const Ref<IActor> actor = VActorExtension::GetActor(target->GetGameObject());
    // Naming the current actor again does not reapply the effects.
    if (!actor || actor == _current) return;
    Var<Ref<FloatVariableOperatorComponent>> floatOperator;
    if (!_otherActorOperatorCVK->TryGet(actor->GetVariableBlackboard(), floatOperator) ||
        !floatOperator->Value())
        return;
    // Recorded only once an operator is found, so a target without one leaves the earlier actor in
    // place for OnStop.
    _current = actor;
    for (const auto& effect : _effects) {
        // The list fills three roles: the owner gives duration and modifier, the target the float
        // to change. The transfer role falls to the empty fallback.
        effect->ApplyEffect(_ownerActor->GetGameObject(), floatOperator->Value(), {}, {},
                            {_ownerActor, _ownerActor, actor});
    }
}

void ApplyFloatEffectsToOther::OnStop(const Ref<Transform>&) {
    // Ends the effects on the recorded actor, whatever target the key names. Emptying the record
    // first makes a second stop do nothing.
    const Ref<IActor> actor = std::exchange(_current, {});
    if (!actor || !_ownerActor) return;
    const auto floatOperator = _otherActorOperatorCVK->Get(actor->GetVariableBlackboard());
    for (const auto& effect : _effects)
        effect->StopEffect(_ownerActor->GetGameObject(), floatOperator->Value());
}

}  // namespace QZ::Game
