#include "vorlund-core/variables/GraphVariableAdapter.h"

namespace QZ::Vorlund::Core {

namespace {

/// Facts about types, which are the same for every world.
auto& AdapterMakers() {
    static OrderedMap<Type, Var<> (*)(const Shared<GraphVariable>&)> makers;
    return makers;
}

}  // namespace

GraphVariableAdapter<>::GraphVariableAdapter(Shared<GraphVariable> variable)
    : _variable(std::move(variable)) {}

void GraphVariableAdapter<>::SetIsLocked(bool locked) {
    if (locked == IsLocked()) return;
    _variable->SetIsLocked(locked);
    _onVariableLockChanged.Raise(SharedFrom(this));
}

void GraphVariableAdapter<>::RegisterRelay() {
    if (std::exchange(_wasRegistered, true)) return;
    _variable->onValueChanged.Add(this, &GraphVariableAdapter::Relay);
}

void GraphVariableAdapter<>::Relay() {
    const Var<> self = SharedFrom(this);
    RaiseValueChanged();
    _onVariableChanged.Raise(self);
}

Var<> AdaptGraphVariable(const Shared<GraphVariable>& variable) {
    const auto* make = AdapterMakers().Find(variable->ValueType());
    return make ? (*make)(variable) : GraphVariableAdapter<Any>::Make(variable);
}

void EnrolGraphVariableAdapter(Type valueType, Var<> (*make)(const Shared<GraphVariable>&)) {
    AdapterMakers()[valueType] = make;
}

}  // namespace QZ::Vorlund::Core
