#pragma once

#include "engine/reflect/BoolList.h"
#include "vorlund-core/variables/VariableFactory.h"
#include "vorlund-weave/nodes/lists/UntypedList.h"

namespace QZ::Vorlund::Weave {

/// A generic node works on any registered type. This also lets content declare `List<T>` and
/// `CallbackedList<T>`, and lets blackboards show a variable of `T` as an `IVariable<T>`.
template <class T>
void RegisterNodeValueType(TypeRegistry& types) {
    RegisterValueTypes<T>(types);
    const std::string argument = "<" + TypeOf<T>().Name() + ">";
    types.Add(TypeOf<SharedList<T>>(), "List" + argument);
    types.Add(TypeOf<Shared<CallbackedList<T>>>(), "CallbackedList" + argument);
    UntypedList::Enrol<T>();
}

/// Those of the plain values, the engine's records and scene objects.
void RegisterNodeValueTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Weave
