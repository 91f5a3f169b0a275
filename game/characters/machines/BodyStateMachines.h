/*
 * Turns a few yes-or-no questions into a body machine with ground, air, attack and optional
 * disabled states. The base class owns the slots and derives the compound decisions, while a
 * subclass answers the pure virtual ones. The hostile version answers from blackboard flags, so
 * whatever writes those flags steers the body.
 */
#pragma once

#include "game/characters/machines/CodedStateMachineComponent.h"

namespace QZ::Game {

/// What a character's body is doing. An attack wins over the ground, and being disabled over both.
/// The disabled slot may be left empty.
class BasicCharacterBodyStateMachineComponent : public CodedStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicCharacterBodyStateMachineComponent> type);

    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    void OnInitializeWithData(ActorStateMachineData& data) override {
        // Locomotion is the starting state even for a body in the air, which then leaves it
        // through DecideIsNotOnGround.
        data = {{}, _locomotionState.State()};
    }

    virtual bool DecideIsNotOnGround() = 0;
    virtual bool DecideIsOnGround() = 0;
    virtual bool DecideCanAndShouldAttack() = 0;
    // Neither ground exit opens while the attack decision holds; after that the ground picks one.
    // Unable to attack and off the ground gives false here and true in DecideAttackingToAirborne.
    virtual bool DecideAttackingToLocomotion() {
        return !DecideCanAndShouldAttack() && DecideIsOnGround();
    }
    virtual bool DecideAttackingToAirborne() {
        return !DecideCanAndShouldAttack() && DecideIsNotOnGround();
    }
    virtual bool DecideIsDisabled() = 0;
    bool DecideIsNotDisabled() { return !DecideIsDisabled(); }

private:
    // Both the attack and the disabled state can be entered from any state. Without the second
    // test, a disabled character that is able to attack would satisfy both transitions at once. An
    // empty slot skips the question.
    bool MayAttack() {
        return DecideCanAndShouldAttack() && !(_disabledState.State() && DecideIsDisabled());
    }

    StateField _locomotionState, _airborneState, _attackingState, _disabledState;
};

class BasicHostileBodyStateMachineComponent : public BasicCharacterBodyStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicHostileBodyStateMachineComponent> type);

private:
    void OnVariableBlackboardReceivedAtEnter() override;

    bool DecideIsNotOnGround() override { return !_isOnGround->Value(); }
    bool DecideIsOnGround() override { return _isOnGround->Value(); }
    bool DecideCanAndShouldAttack() override { return _ableToAttackEnemy->Value(); }
    bool DecideIsDisabled() override { return _isDisabledOpt && _isDisabledOpt->Value(); }

    Ref<boolCVK> _isOnGroundCVK, _ableToAttackEnemyCVK, _isBusyAttackingCVK, _isDisabledOptCVK;
    Var<bool> _isOnGround, _ableToAttackEnemy, _isBusyAttacking, _isDisabledOpt;
};

}  // namespace QZ::Game
