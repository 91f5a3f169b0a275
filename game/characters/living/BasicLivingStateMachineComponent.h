/*
 * Separates the shape of the life cycle from its rules: the base class owns the states and asks a
 * virtual method for each transition, and a derived class answers from its own data. The hostile
 * variant only reads its flags here; raising and lowering them is left to the states and to
 * whoever else holds the variables.
 */
#pragma once

#include "game/characters/machines/CodedStateMachineComponent.h"

namespace QZ::Game {

/// The life cycle of whatever can be destroyed: alive, dying, dead, and then revived or taken out
/// of play. An actor that is begun again out of the afterlife comes back alive or stays dead.
class BasicLivingStateMachineComponent : public CodedStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicLivingStateMachineComponent> type);

    void Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) override;

protected:
    void OnInitializeWithData(ActorStateMachineData& data) override {
        // Replaces the whole of the data, so the machine begins at the initial state.
        data = {{}, _initialState.State()};
    }

    // True by default, so the two afterlife states hold the actor no longer than their entry
    // takes. Override these to make it wait there.
    virtual bool DecideStartFromAfterlifeDeadToDead() { return true; }
    virtual bool DecideStartFromAfterlifeAliveToAlive() { return true; }
    virtual bool DecideInitialToStartFromAfterlifeAlive() = 0;
    virtual bool DecideInitialToStartFromAfterlifeDead() = 0;
    virtual bool DecideShouldDie() = 0;
    virtual bool DecideIsDyingFinished() = 0;
    virtual bool DecideShouldReviveFromDead() = 0;
    virtual bool DecideRevivalFinished() = 0;
    virtual bool DecideDeadToStartAfterlife() = 0;
    virtual bool DecideImmediateAliveAfterInitial() = 0;
    virtual bool DecideImmediateDeadAfterInitial() = 0;

private:
    StateField _initialState, _startFromAfterlifeAliveState, _startFromAfterlifeDeadState;
    StateField _aliveState, _dyingState, _deadState, _reviveState, _startAfterlifeState;
};

/// Decides by the five living flags of the actor.
class BasicHostileLivingStateMachineComponent : public BasicLivingStateMachineComponent {
public:
    static void Describe(TypeBuilder<BasicHostileLivingStateMachineComponent> type);

private:
    void OnVariableBlackboardReceivedAtEnter() override;

    // The four decisions out of the initial state split the combinations of _shouldDie and
    // _isAfterlife, so exactly one holds at a time. With _shouldDie true and _isAfterlife false,
    // for example, the actor goes to dead without passing through dying.
    bool DecideInitialToStartFromAfterlifeAlive() override {
        return !_shouldDie->Value() && _isAfterlife->Value();
    }
    bool DecideInitialToStartFromAfterlifeDead() override {
        return _shouldDie->Value() && _isAfterlife->Value();
    }
    bool DecideShouldDie() override { return _shouldDie->Value(); }
    // A lowered flag means finished, so a dying state that takes time has to raise it during its
    // entry. One that merely pulses it is done at the next check. Reviving works the same way.
    bool DecideIsDyingFinished() override { return !_isBusyDying->Value(); }
    // Lowering _shouldDie is what revives a dead actor; _isDead plays no part in it.
    bool DecideShouldReviveFromDead() override { return !_shouldDie->Value(); }
    bool DecideRevivalFinished() override { return !_isBusyReviving->Value(); }
    bool DecideDeadToStartAfterlife() override { return _isAfterlife->Value(); }
    bool DecideImmediateAliveAfterInitial() override {
        return !_shouldDie->Value() && !_isAfterlife->Value();
    }
    bool DecideImmediateDeadAfterInitial() override {
        return _shouldDie->Value() && !_isAfterlife->Value();
    }

    Ref<boolCVK> _shouldDieCVK, _isDeadCVK, _isBusyRevivingCVK, _isAfterlifeCVK, _isBusyDyingCVK;
    // Empty until the blackboard has been received.
    Var<bool> _shouldDie, _isDead, _isBusyReviving, _isAfterlife, _isBusyDying;
};

}  // namespace QZ::Game
