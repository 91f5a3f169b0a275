/*
 * Builds the transition graph of a character's body and binds the variables by which the hostile
 * body decides. Initialize joins the slots that Describe exposes, using decision methods that a
 * derived class answers. HostileBody answers them from flags bound when the blackboard arrives, so
 * the graph is fixed at initialization while the answers follow the flags.
 */
#include "game/characters/machines/BodyStateMachines.h"

namespace QZ::Game {

using Body = BasicCharacterBodyStateMachineComponent;
using HostileBody = BasicHostileBodyStateMachineComponent;

void Body::Describe(TypeBuilder<Body> type) {
    type.Base<CodedStateMachineComponent>()
        .Field("_locomotionState", &Body::_locomotionState)
        .Field("_airborneState", &Body::_airborneState)
        .Field("_attackingState", &Body::_attackingState)
        .Field("_disabledState", &Body::_disabledState);
}

void Body::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    InitializeSubStates(scriptableObjectPool, _locomotionState, _airborneState, _attackingState,
                        _disabledState);
    Connect(_locomotionState, _airborneState, &Body::DecideIsNotOnGround);
    Connect(_airborneState, _locomotionState, &Body::DecideIsOnGround);
    // The nullptr source lets an attack start from any state, so it is MayAttack, not the graph,
    // that keeps a disabled character from attacking.
    Connect(nullptr, _attackingState, &Body::MayAttack);
    Connect(_attackingState, _locomotionState, &Body::DecideAttackingToLocomotion);
    Connect(_attackingState, _airborneState, &Body::DecideAttackingToAirborne);
    // With an empty slot no transition leads into or out of it, and a raised disabled flag then
    // changes nothing.
    if (_disabledState.State()) {
        Connect(nullptr, _disabledState, &Body::DecideIsDisabled);
        Connect(_disabledState, _locomotionState, &Body::DecideIsNotDisabled);
    }
    StateMachineComponent::Initialize(scriptableObjectPool);
}

void HostileBody::Describe(TypeBuilder<HostileBody> type) {
    type.Base<Body>()
        .Field("_isOnGroundCVK", &HostileBody::_isOnGroundCVK)
        .Field("_ableToAttackEnemyCVK", &HostileBody::_ableToAttackEnemyCVK)
        .Field("_isBusyAttackingCVK", &HostileBody::_isBusyAttackingCVK)
        .Field("_isDisabledOptCVK", &HostileBody::_isDisabledOptCVK);
}

void HostileBody::OnVariableBlackboardReceivedAtEnter() {
    _isOnGround = Bind(_isOnGroundCVK);
    _isBusyAttacking = Bind(_isBusyAttackingCVK);
    _ableToAttackEnemy = Bind(_ableToAttackEnemyCVK);
    // This variable may be missing, and DecideIsDisabled tests for that. The ground and attack
    // flags are read without a test.
    _isDisabledOpt = BindOptional(_isDisabledOptCVK);
}

}  // namespace QZ::Game
