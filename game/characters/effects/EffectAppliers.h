#pragma once

#include "game/characters/effects/FloatOperationEffect.h"
#include "game/characters/effects/FloatVariableOperatorComponent.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/objects/TagContainer.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Keeps effects on its own actor for as long as a flag has the required value.
class ApplyFloatEffectsOnBoolValueState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ApplyFloatEffectsOnBoolValueState> type);

private:
    void OnEnter() override;
    void OnExit() override;
    void OnValueChanged(bool value) { value == _requiredValue ? ApplyEffects() : StopEffects(); }
    void ApplyEffects();
    void StopEffects();

    std::vector<Ref<GeneralFloatOperationEffect>> _effects;
    Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    Ref<boolCVK> _boolValueCVK;
    bool _requiredValue = true;
    Var<Ref<FloatVariableOperatorComponent>> _floatOperator;
    Var<bool> _boolValue;
};

/// Keeps its owner's effects on the tagged target that a start key names, until a stop key. A new
/// target does not end those on the last one. These effects never transfer.
class ApplyFloatEffectsToOther : public Component, public IActionKeyInvokable<Ref<Transform>> {
public:
    static void Describe(TypeBuilder<ApplyFloatEffectsToOther> type);

    void Invoke(const Ref<ActionKey<Ref<Transform>>>& key, const Ref<Transform>& target) override;
    void OnStart(const Ref<Transform>& target);
    void OnStop(const Ref<Transform>& target);

private:
    Ref<Actor> _ownerActor;
    Ref<FloatVariableOperatorComponentCVK> _otherActorOperatorCVK;
    std::vector<Ref<GeneralFloatOperationEffect>> _effects;
    Ref<TransformActionKey> _startKey, _stopKey;
    std::string _requiredTag;
    Ref<IActor> _current;
    Ref<TagContainer> _tagContainer;
};

}  // namespace QZ::Game
