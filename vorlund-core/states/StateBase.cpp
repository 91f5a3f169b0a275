#include "vorlund-core/states/StateBase.h"

namespace QZ::Vorlund::Core {

void StateBase::CheckoutEnter(const Ref<IMainBehaviour>& actor) {
    if (_isRunning)
        return Log::Error("You cannot enter a state that you have already entered.", this);
    if (actor != _actor) _iActor = actor.As<IActor>();
    _actor = actor;
    _variableBlackboard = KeepsVariableBlackboard() ? BlackboardOfActor() : nullptr;
    _isRunning = true;
    _isFinished = false;
    OnEnter();
}

void StateBase::CheckoutExit() {
    if (!_isRunning)
        return Log::Error("You cannot exit a state that you haven't entered." + Name(), this);
    // Containers that hold each other would otherwise exit each other without end.
    if (_isExiting)
        return Log::Error("You cannot exit a state that is exiting already." + Name(), this);
    // One might expect a failing exit step to leave the state as it was. It would then stay
    // entered for good, and its owner would stop half-way through leaving it; so the failure is
    // logged and the state exits all the same. What the state subscribed is still heard while it
    // exits, so that its exit step comes before the unsubscribing.
    _isExiting = true;
    Guarded(dynamic_cast<Tracked*>(this), [&] { OnExit(); });
    StopListening();
    _isExiting = false;
    _isRunning = false;
}

Ref<IVariableBlackboard> StateBase::BlackboardOfActor() const {
    const Ref<IVariableBlackboardOwner> owner =
        _iActor ? _iActor : _actor.As<IVariableBlackboardOwner>();
    return owner ? owner->GetVariableBlackboard() : nullptr;
}

void StateBase::Finish() {
    if (!std::exchange(_isFinished, true)) _onStateFinish.Raise(this);
}

}  // namespace QZ::Vorlund::Core
