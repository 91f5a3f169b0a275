#include "vorlund-core/variables/GraphVariableAdapter.h"

namespace QZ::Vorlund::Core {

GraphVariableAdapter<>::GraphVariableAdapter(Shared<GraphVariable> variable)
    : _variable(std::move(variable)) {}

void GraphVariableAdapter<>::SetIsLocked(bool locked) {
    if (locked == IsLocked()) return;
    _variable->SetIsLocked(locked);
    _onVariableLockChanged.Raise(SharedFrom(this));
}

void GraphVariableAdapter<>::RegisterRelay() {
    // A listener is added only after this returns, so the relay watches from now on, and starts
    // passing changes on once it meets a typed listener, here or at the next change.
    IsRelaying();
    if (std::exchange(_isWatching, true)) return;
    _variable->onValueChanged.Add(this, &GraphVariableAdapter::Relay);
}

bool GraphVariableAdapter<>::IsRelaying() {
    if (!_wasRegistered && HasTypedListeners()) _wasRegistered = true;
    return _wasRegistered;
}

void GraphVariableAdapter<>::Relay() {
    if (!IsRelaying()) return;
    const Var<> self = SharedFrom(this);
    RaiseValueChanged();
    _onVariableChanged.Raise(self);
}

}  // namespace QZ::Vorlund::Core
