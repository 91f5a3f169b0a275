/*
 * Runs a store card as two nested state machines. The outer one moves between disabled and active
 * by the activated flag; the inner one, inside the active state, moves between the views by the
 * obtainable, obtained and selected flags. Initialization looks up the flags first, since the
 * conditions read them without a null test.
 */
#include "game/store/cards/StoreItemDisplayerActor.h"

namespace QZ::Game {

void StoreItemDisplayerActor::Describe(TypeBuilder<StoreItemDisplayerActor> type) {
    using Self = StoreItemDisplayerActor;
    type.Base<InterfaceActor>()
        .Field("_disabledState", &Self::_disabledState)
        .Field("_activateState", &Self::_activateState)
        .Field("_obtainedState", &Self::_obtainedState)
        .Field("_obtainableState", &Self::_obtainableState)
        .Field("_notObtainableState", &Self::_notObtainableState)
        .Field("_selectedState", &Self::_selectedState)
        .Field("_isObtainableCVK", &Self::_isObtainableCVK)
        .Field("_isObtainedCVK", &Self::_isObtainedCVK)
        .Field("_isActivatedCVK", &Self::_isActivatedCVK)
        .Field("_isSelectedCVK", &Self::_isSelectedCVK);
}

void StoreItemDisplayerActor::Begin() {
    Actor::Begin();
    DebugLine("Begin ");
    // The flag may be null if initialization found one missing. It is set before the state is
    // forced, because a false flag would meet the condition that leads from active straight back
    // to disabled.
    if (_isActivated) _isActivated->SetValue(true);
    ForceState(&_activeSubState);
    CheckoutBegin();
}

void StoreItemDisplayerActor::Stop() {
    Actor::Stop();
    DebugLine("Stop ");
    // Cleared before the state is forced, for the same reason the other way round: a true flag
    // would lead out of disabled again.
    if (_isActivated) _isActivated->SetValue(false);
    ForceState(_disabledState.State());
    CheckoutStop();
}

void StoreItemDisplayerActor::InitializeAction() {
    const Ref<IVariableBlackboard> blackboard = GetVariableBlackboard();
    _isObtained = _isObtainedCVK->Get(blackboard);
    _isObtainable = _isObtainableCVK->Get(blackboard);
    _isActivated = _isActivatedCVK->Get(blackboard);
    _isSelected = _isSelectedCVK->Get(blackboard);
    const auto pool = BindPool();
    // A missing flag has been reported by its lookup; the card then never starts.
    if (_isObtained && _isObtainable && _isActivated && _isSelected) InitializeWith(pool);
}

std::vector<ActorStateBinding> StoreItemDisplayerActor::PrepareBindings(
    const Ref<IScriptableObjectPool>& pool) {
    PrepareViews(pool);
    InitializeSubStates(pool, _initializeState, _disabledState);
    // A card goes to disabled when its initialize state finishes, even if it is already activated;
    // the transition on the flag then takes it to active.
    std::vector bindings{
        ActorStateBinding::OnFinish(_initializeState.State(), _disabledState.State())};
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

// Adds its transitions to the root machine directly and leaves the list alone. An override that
// does not call this one loses both ways between disabled and active.
void StoreItemDisplayerActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>&) {
    _rootStateMachine.AddCallbackTransition({_disabledState.State(),
                                             &_activeSubState,
                                             {this, [this] { return _isActivated->Value(); }}});
    _rootStateMachine.AddCallbackTransition({&_activeSubState,
                                             _disabledState.State(),
                                             {this, [this] { return !_isActivated->Value(); }}});
}

void StoreItemDisplayerActor::PrepareViews(const Ref<IScriptableObjectPool>& pool) {
    using Self = StoreItemDisplayerActor;
    InitializeSubStates(pool, _activateState, _obtainableState, _obtainedState, _notObtainableState,
                        _selectedState);
    // The conditions are pointers to virtual methods, so a subclass's override is the one that
    // runs.
    const auto add = [&](const StateField& from, const StateField& to, bool (Self::*condition)()) {
        Views().AddCallbackTransition(
            {from.State(), to.State(), {this, condition}, {this, &Self::OnTransition}});
    };
    add(_notObtainableState, _obtainableState, &Self::EvaluateNotObtainableToObtainable);
    // Shares the condition of the obtainable view. A purchase pays before it adds the item: at a
    // price of 5 out of 7, the 2 left can turn obtainable false while obtained is still false, and
    // the card then needs this way on from the not-obtainable view.
    add(_notObtainableState, _obtainedState, &Self::EvaluateObtainableToObtained);
    add(_obtainableState, _notObtainableState, &Self::EvaluateObtainableToNotObtainable);
    add(_obtainableState, _obtainedState, &Self::EvaluateObtainableToObtained);
    add(_obtainedState, _obtainableState, &Self::EvaluateObtainedToObtainable);
    add(_obtainedState, _selectedState, &Self::EvaluateObtainedToSelected);
    add(_selectedState, _obtainedState, &Self::EvaluateSelectedToObtained);
    _activeSubState.Initialize(pool, {});
    // No transition added above leaves this state. Something has to force the first view, as
    // ActivateStoreDisplayerState does through IObtainableActor.
    _activeSubState.InitialState = _activateState.State();
}

}  // namespace QZ::Game
