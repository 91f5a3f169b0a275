#pragma once

#include "vorlund-core/variables/GraphVariableAdapter.h"
#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Vorlund::Core {

/// The class that `PreconfiguredVariable` chooses, at run time, among the variable classes that the
/// current world's registry holds: a key class brings its own, and `RegisterValueTypes` those of
/// value types without one. Throws `std::invalid_argument` for a value type that none of them
/// holds.
Type SelectPreconfiguredType(Type valueType);
/// A new variable of that class, with the default value.
Shared<CustomVariable<>> CreateVariableOfType(Type valueType);
/// What `IVariable::VariableType` says of a variable of that class. Throws as the others do.
Type SelectVariableType(Type valueType);

/// A new adapter. It has a typed view when framework variables can hold the value type too.
Var<> AdaptGraphVariable(const Shared<GraphVariable>& variable);

/// Registers value types that have no key class, together with their variable classes.
template <class... Ts>
void RegisterValueTypes(TypeRegistry& types) {
    (types.Add<Ts, typename PreconfiguredVariable<Ts>::type>(), ...);
}

}  // namespace QZ::Vorlund::Core
