#pragma once

#include "game/characters/machines/CodedStateMachineComponent.h"

namespace QZ::Game {

/// What a character means to do. An attack runs to its end, unless the character is disabled. The
/// two disabled slots may be left empty.
class BasicCharacterMindStateMachineComponent : public CodedStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicCharacterMindStateMachineComponent> type);

    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    void OnInitializeWithData(ActorStateMachineData& data) override {
        data = {{}, _moveState.State()};
    }

    virtual bool DecideIsDetectingMoveTargets() = 0;
    virtual bool DecideCanAndShouldAttack() = 0;
    virtual bool DecideAttackFinishedButHasMoveTargets() = 0;
    virtual bool DecideAttackFinishedHasNoMoveTargets() = 0;
    virtual bool DecideIsDisabled() = 0;
    virtual bool DecideDisableToNothingReady() = 0;
    bool DecideIsNotDetectingMoveTargets() { return !DecideIsDetectingMoveTargets(); }
    bool DecideIsNotDisabled() { return !DecideIsDisabled(); }

private:
    bool MayAttack() {
        return DecideCanAndShouldAttack() && !(_disabledState.State() && DecideIsDisabled());
    }

    StateField _nothingState, _moveState, _attackState, _disabledState, _disabledToNothing;
};

/// Attacks again and again while it is able to. Its attack state must raise the busy flag on entry.
class BasicHostileMindStateMachineComponent : public BasicCharacterMindStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicHostileMindStateMachineComponent> type);

private:
    void OnVariableBlackboardReceivedAtEnter() override;
    bool HasMoveTarget() const { return _moveTargetTransform->Value() != nullptr; }

    bool DecideIsDetectingMoveTargets() override {
        return HasMoveTarget() && !_ableToAttackEnemy->Value();
    }
    bool DecideCanAndShouldAttack() override { return _ableToAttackEnemy->Value(); }
    bool DecideAttackFinishedButHasMoveTargets() override {
        return !_isBusyAttacking->Value() && HasMoveTarget();
    }
    bool DecideAttackFinishedHasNoMoveTargets() override {
        return !_isBusyAttacking->Value() && !HasMoveTarget();
    }
    bool DecideIsDisabled() override { return false; }
    bool DecideDisableToNothingReady() override { return false; }

    Ref<TransformCVK> _moveTargetTransformCVK;
    Ref<boolCVK> _ableToAttackEnemyCVK, _isBusyAttackingCVK;
    Var<Ref<Transform>> _moveTargetTransform;
    Var<bool> _ableToAttackEnemy, _isBusyAttacking;
};

/// Marks its actor busy. Whatever carries out the attack clears the flag.
class EnemyAttackMind : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<EnemyAttackMind> type);

private:
    void OnEnter() override { Bind(_isBusyAttackingCVK)->SetValue(true); }

    Ref<boolCVK> _isBusyAttackingCVK;
};

}  // namespace QZ::Game
