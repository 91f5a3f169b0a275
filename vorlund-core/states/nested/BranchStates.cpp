#include "vorlund-core/states/nested/BranchStates.h"

#include "vorlund-core/states/nested/Companions.h"

namespace QZ::Vorlund::Core {

void BranchStates::Describe(TypeBuilder<BranchStates> type) {
    type.Base<MonoStateComponent>()
        .Field("booleanCVK", &BranchStates::booleanCVK)
        .Field("_trueState", &BranchStates::_trueState)
        .Field("_falseState", &BranchStates::_falseState);
}

void BranchStates::Initialize(const Ref<IScriptableObjectPool>& scriptableObjectPool) {
    _scriptableObjectPool = scriptableObjectPool;
    // Marked before its branches, where one might expect after them: two containers that hold each
    // other would otherwise initialize each other without end.
    _isInitialized = true;
    InitializeSubStates(scriptableObjectPool, _trueState, _falseState);
}

void BranchStates::OnEnter() {
    boolean = Bind(booleanCVK);
    OnChange(boolean, &BranchStates::ChooseBranch);
    ChooseBranch();
}

void BranchStates::ChooseBranch() {
    // One might expect every change of the flag to be heard. But one that the branch being left
    // makes as it exits would have a branch entered inside the switch, which the switch would then
    // overwrite, entered and owned by nobody; so, as at this state's own exit, it is not heard.
    if (_isLeaving) return;
    const StateRef branch = (boolean->Value() ? _trueState : _falseState).State();
    // A raise that was under way when this state exited still arrives.
    if (!branch || !IsRunning()) return;
    const StateRef instance = TakeInstance(_scriptableObjectPool, branch);
    LeaveBranch();
    // One might expect the chosen branch to be entered now. But a branch whose exit had this state
    // exited as well has left it nothing to run in, and the branch would be owned by nobody.
    if (!IsRunning()) return ReturnInstance(instance);
    _currentState = instance;
    Companions::EnterOne(instance, *this);
    // One might expect the branch just entered to be watched now. But one whose entry turned the
    // flag over has been left again for the other branch, which is watched instead, and what it
    // does after that is no longer this container's.
    if (_currentState != instance) return;
    if (instance->IsFinished()) return Finish();
    instance->onStateFinish().Add(this, &BranchStates::Finish);
}

// The flag is let go first, so that a branch that writes it as it exits does not have the other
// one entered behind it.
void BranchStates::OnExit() {
    StopListening();
    LeaveBranch();
}

// A branch that finishes as it exits is still heard.
void BranchStates::LeaveBranch() {
    const StateRef instance = std::exchange(_currentState, {});
    if (!instance) return;
    _isLeaving = true;
    instance->CheckoutExit();
    _isLeaving = false;
    instance->onStateFinish().Remove(this, &BranchStates::Finish);
    ReturnInstance(instance);
}

}  // namespace QZ::Vorlund::Core
